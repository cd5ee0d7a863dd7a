#include "readers/layout_rows.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

namespace partwright::readers {
namespace {

LayoutPart part(const char* name, const char* layer, double x, double y) {
  LayoutPart p;
  p.value = QStringLiteral("10K");
  p.decal = QStringLiteral("R0603");
  p.name = QLatin1String(name);
  p.exported = QStringLiteral("RES");
  p.pins = 2;
  p.layerName = QLatin1String(layer);
  p.orientation = 90;
  p.x = x;
  p.y = y;
  p.smd = true;
  return p;
}

// Cells J and K of one part under each mirroring answer: only a layer named exactly "Bottom" is
// mirrored, and the mirrored X is a number that keeps no fixed decimals.
TEST(LayoutRows, CoordinatesAndMirroring) {
  struct Case {
    const char* layer;
    double x;
    double y;
    bool mirror;
    Value j;
    Value k;
  };
  const Case cases[] = {
      {"Top", 12.5, 3, true, "12.500", "3.000"},
      {"Bottom", 12.5, 3, true, -12.5, "3.000"},
      {"Bottom", 12.5, 3, false, "12.500", "3.000"},
      {"BOTTOM", 12.5, 3, true, "12.500", "3.000"},
      {"Bottom", -7.25, -0.0004, true, 7.25, "0.000"},
      {"Bottom", 0, 1234.5678, true, 0.0, "1234.568"},
      {"Bottom", 1.23456, 0, true, -1.235, "0.000"},
  };
  for (const Case& c : cases) {
    const LayoutRows rows = buildLayoutRows({part("R1", c.layer, c.x, c.y)}, {}, c.mirror);
    EXPECT_EQ(rows.components.at(1, 10), c.j) << c.layer << " " << c.x;
    EXPECT_EQ(rows.components.at(1, 11), c.k) << c.layer << " " << c.y;
    if (c.j == Value(0.0)) {
      EXPECT_FALSE(std::signbit(rows.components.at(1, 10).number()));
    }
  }
}

TEST(LayoutRows, PartRowsThenJumpersNumberedAfterThem) {
  LayoutPart bare = part("TP1", "Bottom", 1, 2);
  bare.value.reset();
  bare.exported.reset();
  bare.smd = false;
  bare.glued = true;
  bare.pins = 1;
  const LayoutRows rows = buildLayoutRows(
      {part("R1", "Top", 1000, 2000), bare},
      {{300, QStringLiteral("JMP1"), 0}, {412.5, QStringLiteral("JMP2"), 90}}, false);

  ASSERT_EQ(rows.components.rows(), 2);
  ASSERT_EQ(rows.components.columns(), 13);
  const Value r1[] = {1,     "10K", "R0603",    "1",        "R1",  "RES", 2,
                      "Top", 90,    "1000.000", "2000.000", "Yes", "No"};
  const Value tp1[] = {2,        "NC", "R0603", "1",     "TP1", "",   1,
                       "Bottom", 90,   "1.000", "2.000", "No",  "Yes"};
  for (int c = 1; c <= 13; ++c) {
    EXPECT_EQ(rows.components.at(1, c), r1[c - 1]) << "R1 column " << c;
    EXPECT_EQ(rows.components.at(2, c), tp1[c - 1]) << "TP1 column " << c;
  }
  ASSERT_EQ(rows.jumpers.rows(), 2);
  const Value jmp2[] = {4, 412.5, 412.5, 1, "JMP2", Value(), 2, "Top", 90, "", "", "No", Value()};
  for (int c = 1; c <= 13; ++c) EXPECT_EQ(rows.jumpers.at(2, c), jmp2[c - 1]) << "column " << c;
  EXPECT_EQ(rows.jumpers.at(1, 1), Value(3));
}

// The width counts the part cells as built (a number by its text), never the jumpers.
TEST(LayoutRows, WidestCellCountsPartCellsOnly) {
  LayoutPart longName = part("R1", "Bottom", -12.5, 0);
  longName.decal = QStringLiteral("R0603");
  const std::vector<LayoutJumper> jumper{{300, QStringLiteral("A-VERY-LONG-JUMPER-NAME"), 0}};
  // "-12.500" is the longest; mirrored, X is the number 12.5 and "Bottom" the longest.
  EXPECT_EQ(buildLayoutRows({longName}, jumper, false).widestCell, 7);
  EXPECT_EQ(buildLayoutRows({longName}, jumper, true).widestCell, 6);
  longName.orientation = -22.5;  // "-22.5"
  longName.pins = 12345678;
  EXPECT_EQ(buildLayoutRows({longName}, jumper, true).widestCell, 8);
  longName.exported = QStringLiteral("RES-0603-10K-1%");
  EXPECT_EQ(buildLayoutRows({longName}, jumper, true).widestCell, 15);
}

// A board long enough to be built in chunks gives, row by row, what each part gives alone, and
// the widest cell of all of them, wherever in the list it is.
TEST(LayoutRows, ALongBoardBuiltInChunksEqualsItsPartsBuiltOneByOne) {
  constexpr int kParts = 30000;
  std::vector<LayoutPart> parts;
  for (int i = 0; i < kParts; ++i) {
    LayoutPart p = part(qPrintable(QStringLiteral("R%1").arg(i + 1)), i % 3 ? "Top" : "Bottom",
                        i * 0.37 - 4000, -i * 1.0005);
    if (i % 7 == 0) p.value.reset();
    p.glued = i % 2 == 0;
    parts.push_back(p);
  }
  parts[kParts - 2].exported = QStringLiteral("THE-LONGEST-CELL-OF-THE-BOARD");
  const LayoutRows rows = buildLayoutRows(parts, {{300, QStringLiteral("JMP1"), 0}}, true);

  ASSERT_EQ(rows.components.rows(), kParts);
  EXPECT_EQ(rows.widestCell, 29);
  int widestAlone = 0;
  for (int i = 0; i < kParts; ++i) {
    const LayoutRows alone = buildLayoutRows({parts[static_cast<std::size_t>(i)]}, {}, true);
    widestAlone = std::max(widestAlone, alone.widestCell);
    EXPECT_EQ(rows.components.at(i + 1, 1), Value(i + 1));
    for (int c = 2; c <= 13; ++c) {
      ASSERT_EQ(rows.components.at(i + 1, c), alone.components.at(1, c)) << i << " " << c;
    }
  }
  EXPECT_EQ(widestAlone, rows.widestCell);
  EXPECT_EQ(rows.jumpers.at(1, 1), Value(kParts + 1));
}

}  // namespace
}  // namespace partwright::readers
