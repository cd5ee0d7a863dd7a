/*
 * Feeds BOM and design rows to alignByDesignator and checks the reordered BOM side, the cell marks
 * and the counters. The design order rules: BOM rows move beside their designators, gaps become
 * empty rows, and BOM rows without a partner follow at the end. A mark holds a sheet row, a first
 * column and a last column; list index 0 is row 2, the BOM fills columns 2 to 4 and the design 6
 * to 8. Repeated designators on either side stop the alignment and yield duplicate marks instead.
 */
#include "compare/alignment.h"

#include <gtest/gtest.h>

namespace partwright::compare {
namespace {

// Footprint and value have defaults, so two rows of the same designator differ only in what a case
// spells out.
CompareRow row(const char* designator, const char* footprint = "0603", const char* value = "10K") {
  return {Value(designator), Value(footprint), Value(value)};
}

using Rows = std::vector<CompareRow>;
using Marks = std::vector<CellMark>;

// With BOM rows R0, R1, R9 and the design row R1, R1 takes row 2, and R0 and R9 are appended as
// rows 3 and 4, each marked over columns 2 to 4. Where only one cell differs, it is marked on both
// sides, the design side first.
TEST(AlignmentTest, LinesUpTheBomOnTheDesignRows) {
  struct Case {
    const char* name;
    Rows bom;
    Rows design;
    Rows aligned;
    Marks marks;
  };
  const std::vector<Case> cases = {
      {"equal sides", {row("R1"), row("R2")}, {row("R1"), row("R2")}, {row("R1"), row("R2")}, {}},
      {"other order", {row("R2"), row("R1")}, {row("R1"), row("R2")}, {row("R1"), row("R2")}, {}},
      {"design only at the start",
       {row("R2"), row("R3")},
       {row("R1"), row("R2"), row("R3")},
       {{}, row("R2"), row("R3")},
       {{2, 6, 8}}},
      {"design only in the middle",
       {row("R1"), row("R3")},
       {row("R1"), row("R2"), row("R3")},
       {row("R1"), {}, row("R3")},
       {{3, 6, 8}}},
      {"BOM only at the start and the end, appended in BOM order",
       {row("R0"), row("R1"), row("R9")},
       {row("R1")},
       {row("R1"), row("R0"), row("R9")},
       {{3, 2, 4}, {4, 2, 4}}},
      {"footprint differs",
       {row("R1", "0805")},
       {row("R1")},
       {row("R1", "0805")},
       {{2, 7, 7}, {2, 3, 3}}},
      {"value differs",
       {row("R1", "0603", "10k")},
       {row("R1")},
       {row("R1", "0603", "10k")},
       {{2, 8, 8}, {2, 4, 4}}},
      {"letter case and a trailing blank make other designators",
       {row("r1"), row("R2 ")},
       {row("R1"), row("R2")},
       {{}, {}, row("r1"), row("R2 ")},
       {{2, 6, 8}, {3, 6, 8}, {4, 2, 4}, {5, 2, 4}}},
      {"empty BOM side", {}, {row("R1")}, {{}}, {{2, 6, 8}}},
      {"empty design side", {row("R1")}, {}, {row("R1")}, {{2, 2, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Alignment result = alignByDesignator(c.bom, c.design);
    ASSERT_TRUE(result.aligned);
    EXPECT_EQ(result.alignedBom, c.aligned);
    EXPECT_EQ(result.differenceMarks, c.marks);
    EXPECT_EQ(result.differences() > 0, !c.marks.empty());
  }
}

// R1 differs in footprint and value, R2 is equal and adds nothing, R3 exists only in the design
// and R9 only in the BOM.
TEST(AlignmentTest, CountsEachKindOfDifference) {
  const Alignment result = alignByDesignator({row("R1", "0805", "1K"), row("R2"), row("R9")},
                                             {row("R1"), row("R2"), row("R3")});
  EXPECT_EQ(result.designDifferences, 2);
  EXPECT_EQ(result.bomDifferences, 2);
  EXPECT_EQ(result.designOnly, 1);
  EXPECT_EQ(result.bomOnly, 1);
}

TEST(AlignmentTest, CellsCompareAsTheyHoldTheirValues) {
  // An empty cell is the empty text; a number is no text.
  const Alignment result = alignByDesignator(
      {{Value("R1"), Value(), Value(805)}, {Value(1), Value(""), Value("")}, {Value(), "", ""}},
      {{Value("R1"), Value(""), Value("805")}, {Value("1"), Value(), Value()}, {"", "", ""}});
  // The text "1" in design row 3 finds no partner in the number 1, which is appended after the
  // three design rows as row 5. The number 805 differs from the text "805" in row 2. The row with
  // an empty designator pairs with the one holding empty text.
  EXPECT_EQ(result.differenceMarks, (Marks{{2, 8, 8}, {3, 6, 8}, {2, 4, 4}, {5, 2, 4}}));
}

// Pairs are counted, not extra rows: n equal designators make n(n-1)/2, so two give 1 and three
// give 3. As nothing was moved, the marks refer to each side's own row order, BOM marks first.
TEST(AlignmentTest, RepeatedDesignatorsStopTheAlignment) {
  struct Case {
    const char* name;
    Rows bom;
    Rows design;
    long long bomPairs;
    long long designPairs;
    Marks marks;
  };
  const std::vector<Case> cases = {
      {"BOM side", {row("R1"), row("R2"), row("R1")}, {row("R1")}, 1, 0, {{2, 2, 4}, {4, 2, 4}}},
      {"design side", {row("R1")}, {row("C1"), row("C1")}, 0, 1, {{2, 6, 8}, {3, 6, 8}}},
      {"both sides",
       {row("R1"), row("R1")},
       {row("C1"), row("C1")},
       1,
       1,
       {{2, 2, 4}, {3, 2, 4}, {2, 6, 8}, {3, 6, 8}}},
      {"three equal designators are three pairs",
       {row("R1"), row("R1"), row("R1")},
       {},
       3,
       0,
       {{2, 2, 4}, {3, 2, 4}, {4, 2, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Alignment result = alignByDesignator(c.bom, c.design);
    EXPECT_FALSE(result.aligned);
    EXPECT_EQ(result.bomPairs, c.bomPairs);
    EXPECT_EQ(result.designPairs, c.designPairs);
    EXPECT_EQ(result.duplicateMarks, c.marks);
    EXPECT_TRUE(result.alignedBom.empty());
  }
}

}  // namespace
}  // namespace partwright::compare
