/*
 * Checks how layoutSpecialBom spreads a line's designator list over sheet rows of a given width.
 * The table cases build a one-line input with designators and lineOf, lay it out, and read it back
 * with rowDesignators. The later tests cover several lines in one layout and separators other than
 * a plain comma. Sheet rows are counted one higher than rows of the layout's cells, so the first
 * line stands in sheet row 2.
 */
#include "handover/special_bom_layout.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

namespace partwright::handover {
namespace {

// Joins consecutive names: a count of 3 gives "R1,R2,R3", and a count of 0 gives an empty string.
QString designators(int count, int first = 1) {
  QStringList names;
  for (int i = 0; i < count; ++i) names << QStringLiteral("R%1").arg(first + i);
  return names.join(u',');
}

// The quantity is the number of commas plus one, so "R1,R2" gives "2" and an empty list gives "1".
// For an empty list the fifth cell is never set.
ValueTable lineOf(const Value& number, const QString& list) {
  ValueTable input(1, 5);
  input.at(1, 1) = number;
  input.at(1, 2) = Value("10K");
  input.at(1, 3) = Value("R-0603");
  input.at(1, 4) = Value(QString::number(std::max<qsizetype>(1, list.count(u',') + 1)));
  if (!list.isEmpty()) input.at(1, 5) = Value(list);
  return input;
}

// The designator cells of one layout row, empty cells as "".
QStringList rowDesignators(const SpecialBomLayout& layout, int sheetRow) {
  QStringList row;
  for (int c = 5; c <= layout.lastColumn(); ++c) {
    const Value& cell = layout.cells.at(sheetRow - 1, c);
    row << (cell.isText() ? cell.text() : QString());
  }
  while (!row.isEmpty() && row.back().isEmpty()) row.removeLast();
  return row;
}

// Row numbers in highlighted are sheet rows, while rows is a plain count.
struct LayoutCase {
  int perRow;
  QString list;
  int rows;             // sheet rows the line takes
  QStringList lastRow;  // designator cells of its last row, trailing empties dropped
  std::vector<int> highlighted;
};

class SpecialBomLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SpecialBomLayoutTable, SpreadsTheListOverRowsOfN) {
  const LayoutCase& c = GetParam();
  const SpecialBomLayout layout = layoutSpecialBom(lineOf(Value("3"), c.list), c.perRow, ",");
  // Four item columns come before the designator columns, so 5 per row makes 9 columns.
  EXPECT_EQ(layout.cells.columns(), c.perRow + 4);
  ASSERT_EQ(layout.cells.rows(), c.rows);
  ASSERT_EQ(layout.lines.size(), 1U);
  EXPECT_EQ(layout.lines[0].firstRow, 2);
  EXPECT_EQ(layout.lines[0].lastRow, c.rows + 1);
  EXPECT_EQ(rowDesignators(layout, c.rows + 1), c.lastRow);
  EXPECT_EQ(layout.highlighted, c.highlighted);
  // Item cells stand in the first row only: the rows below are merged under them.
  EXPECT_EQ(layout.cells.at(1, 1), Value("3"));
  EXPECT_EQ(layout.cells.at(1, 3), Value("R-0603"));
  for (int r = 2; r <= c.rows; ++r) {
    for (int col = 1; col <= 4; ++col) EXPECT_TRUE(layout.cells.at(r, col).isEmpty()) << r;
  }
}

// With 5 per row, 16 names fill three rows and leave R16 alone in a fourth. "R1,R2," has an empty
// third piece, which rowDesignators trims, and its row is not highlighted because the first
// designator cell is filled.
INSTANTIATE_TEST_SUITE_P(
    Lines, SpecialBomLayoutTable,
    ::testing::Values(LayoutCase{5, designators(5), 1, {"R1", "R2", "R3", "R4", "R5"}, {}},
                      LayoutCase{5, designators(6), 2, {"R6"}, {}},
                      LayoutCase{5, designators(16), 4, {"R16"}, {}},
                      LayoutCase{20, designators(20), 1, QString(designators(20)).split(u','), {}},
                      LayoutCase{20, designators(21), 2, {"R21"}, {}},
                      LayoutCase{20, designators(61), 4, {"R61"}, {}},
                      LayoutCase{5, QString(), 1, {}, {2}},
                      // A list already ending in the separator has one empty piece more.
                      LayoutCase{5, designators(5) + ",", 2, {}, {3}},
                      LayoutCase{5, "R1,R2,", 1, {"R1", "R2"}, {}},
                      // An empty piece moves the next ones on; in E it marks the row.
                      LayoutCase{5, "R1,R2,R3,R4,R5,,R6", 2, {"", "R6"}, {3}}));

// Twelve names at 5 per row take three rows, sheet rows 3 to 5, which pushes the total to sheet
// row 6. Rows 2 and 6 have no designators and are highlighted.
TEST(SpecialBomLayout, LinesFollowEachOtherAndTitleRowsAreHighlighted) {
  ValueTable input(3, 5);
  input.at(1, 1) = Value("Resister");
  input.at(1, 4) = Value("57");
  input.at(2, 1) = Value("1");
  input.at(2, 5) = Value(designators(12));
  input.at(3, 1) = Value("Total:");
  input.at(3, 4) = Value(12);
  const SpecialBomLayout layout = layoutSpecialBom(input, 5, ",");
  ASSERT_EQ(layout.lastRow(), 6);
  EXPECT_EQ(layout.highlighted, (std::vector<int>{2, 6}));
  EXPECT_EQ(layout.lines[1].firstRow, 3);
  EXPECT_EQ(layout.lines[1].lastRow, 5);
  EXPECT_EQ(rowDesignators(layout, 4), QString("R6,R7,R8,R9,R10").split(u','));
  EXPECT_EQ(layout.cells.at(5, 4), Value(12));
}

// The separator is matched as a whole string: ", " splits "R1, R2" without leaving a blank before
// R2.
TEST(SpecialBomLayout, AnotherSeparatorLeavesTheWholeListInTheFirstCell) {
  const SpecialBomLayout layout = layoutSpecialBom(lineOf(Value(1), "R1;R2;R3"), 5, ",");
  EXPECT_EQ(rowDesignators(layout, 2), QStringList{"R1;R2;R3"});
  const SpecialBomLayout longer = layoutSpecialBom(lineOf(Value(1), "R1, R2"), 5, ", ");
  EXPECT_EQ(rowDesignators(longer, 2), (QStringList{"R1", "R2"}));
}

}  // namespace
}  // namespace partwright::handover
