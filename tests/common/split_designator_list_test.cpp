/*
 * Runs a table of text and separator pairs through splitDesignatorList: empty pieces stay wherever
 * they fall, the separator matches as a whole and by letter case, and an empty separator gives the
 * text back as one piece.
 */
#include "common/split_designator_list.h"

#include <gtest/gtest.h>

namespace partwright {
namespace {

TEST(SplitDesignatorList, AppendsSplitsAndDropsTheLastPiece) {
  const struct {
    const char* text;
    const char* separator;
    QStringList expected;
  } cases[] = {
      {"R1,R2", ",", {"R1", "R2"}},
      {"R1,R2,", ",", {"R1", "R2", ""}},
      {"R1,,R2", ",", {"R1", "", "R2"}},
      {",R1", ",", {"", "R1"}},
      {"R1", ",", {"R1"}},
      {"", ",", {""}},
      {"R1 R2", " ", {"R1", "R2"}},
      {"R1、R2", "、", {"R1", "R2"}},
      {"R1--R2-R3", "--", {"R1", "R2-R3"}},
      {"R1,R2", ";", {"R1,R2"}},
      {"r1XR2xR3", "x", {"r1XR2", "R3"}},
      {"R1,R2", "", {"R1,R2"}},
      {"", "", {""}},
  };
  for (const auto& c : cases) {
    // Both strings are decoded as UTF-8 because one row has a non-ASCII separator.
    EXPECT_EQ(splitDesignatorList(QString::fromUtf8(c.text), QString::fromUtf8(c.separator)),
              c.expected)
        << c.text << " on " << c.separator;
  }
}

}  // namespace
}  // namespace partwright
