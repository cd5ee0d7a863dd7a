/*
 * Checks how a part label gets its offset and its angle, by plain function calls with no PADS
 * program started. Offsets are table rows run through one test body, so a wrong row fails by
 * itself under its own case. Angles are direct expectations in a single test, which goes on after
 * a mismatch.
 */
#include "padstools/label_alignment_placement.h"

#include <gtest/gtest.h>

namespace partwright::padstools {
namespace {

struct OffsetCase {
  bool top;
  double orientation;
  int pins;
  LabelOffset offset;
};

class LabelOffsetTable : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(LabelOffsetTable, TakesTheFirstRuleThatHolds) {
  const OffsetCase& c = GetParam();
  EXPECT_EQ(labelOffset(c.top, c.orientation, c.pins), c.offset)
      << (c.top ? "top " : "bottom ") << c.orientation << " deg, " << c.pins << " pins";
}

// Angles outside 0 to 360 are not folded back: -90 and 400 with two pins give {-3, 0}, the offset
// a one-pin part has at 180, while 360 gives the same as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelOffsetTable,
    ::testing::Values(OffsetCase{true, 0, 2, {5, 2.5}}, OffsetCase{true, 180, 2, {5, 2.5}},
                      OffsetCase{true, 180, 8, {-6, -2}}, OffsetCase{true, 180, 1, {-3, 0}},
                      OffsetCase{true, 270, 2, {-2.5, 5}}, OffsetCase{true, 270, 3, {2, -6}},
                      OffsetCase{true, 90, 2, {-2.5, 5}}, OffsetCase{true, 360, 2, {5, 2.5}},
                      OffsetCase{true, 30, 2, {1.5, 5}}, OffsetCase{true, 100, 2, {-5, 1}},
                      OffsetCase{true, 200, 2, {-1.5, -5}}, OffsetCase{true, 300, 2, {4.5, -1.5}},
                      OffsetCase{false, 45, 2, {1, -4}}, OffsetCase{false, 100, 2, {-4, -1}},
                      OffsetCase{false, 200, 2, {-2, 5}}, OffsetCase{false, 300, 2, {5, 1}},
                      OffsetCase{false, 0, 2, {-5, 2.5}}, OffsetCase{false, 90, 2, {-2.5, -5}},
                      OffsetCase{false, 180, 2, {-5, 2.5}}, OffsetCase{false, 270, 2, {-2.5, -5}},
                      OffsetCase{false, 360, 2, {-5, 2.5}}, OffsetCase{false, 180, 4, {6.5, -2}},
                      OffsetCase{false, 270, 4, {2, 3}}, OffsetCase{false, 270, 1, {-3, 0}},
                      OffsetCase{true, -90, 2, {-3, 0}}, OffsetCase{true, 400, 2, {-3, 0}}));

TEST(LabelOrientation, PinLinesFirstThenTheSideRules) {
  EXPECT_EQ(labelOrientation(true, true, true, 0), 90);  // one-pin parts too
  EXPECT_EQ(labelOrientation(false, true, true, 0), 0);
  // With the third argument false the angle is mirrored: 45 gives 180 - 45 = 135, and past 180 it
  // is taken from 540, so 200 gives 340.
  EXPECT_EQ(labelOrientation(false, false, false, 45), 135);
  EXPECT_EQ(labelOrientation(false, false, false, 120), 60);
  EXPECT_EQ(labelOrientation(false, false, false, 200), 340);
  EXPECT_EQ(labelOrientation(false, false, false, 300), 240);
  EXPECT_EQ(labelOrientation(false, false, true, 30), 30);
  // Exactly 180 stays as it is; either subtraction would turn it into 0 or 360.
  EXPECT_EQ(labelOrientation(false, false, false, 180), 180);
  // A part whose pins cannot be read: the first test holds.
  EXPECT_EQ(labelOrientation(std::nullopt, std::nullopt, true, 30), 90);
}

}  // namespace
}  // namespace partwright::padstools
