/*
 * Changes the shape of a sheet by inserting, deleting, merging, clearing, filtering and fitting,
 * and checks that contents, formats and merges follow. The tests act through the automation
 * interface and read back through it where they can. What it does not show, such as the number of
 * stored cells or merges, comes from the model behind the worksheet. Several tests run a chain of
 * edits in which each address depends on the edits before it, so a step cannot be moved or dropped
 * alone.
 */
#include "builtin/sheets/objects/sheets_worksheet.h"
#include "engine_fixture.h"

namespace partwright::builtin::sheets {
namespace {

using automation::sheets::Shift;
using Structure = EngineTest;

// The cast is to a reference, so a worksheet of another class throws std::bad_cast instead of
// giving a null pointer. The result refers to the live model and shows later edits too.
SheetModel& modelOf(automation::sheets::Worksheet& ws) {
  return dynamic_cast<SheetsWorksheet&>(ws).handle().sheet();
}

TEST_F(Structure, RowInsertShiftsContentsAndTakesTheFormatOfTheRowAbove) {
  put("A1", "head");
  ws->range("A1:E1")->font()->setBold(true);
  ws->range("A1:E1")->setNumberFormat("@");
  put("A2", "one");
  put("A3", "two");
  // The new row 2 takes bold and "@" from row 1 even in C2 and E2, where row 1 holds no value. The
  // old row 2 moves to row 3 with its own plain format.
  ws->rows(2)->insert();
  EXPECT_TRUE(at("A2").isEmpty());
  EXPECT_EQ(at("A3"), Value("one"));
  EXPECT_EQ(at("A4"), Value("two"));
  EXPECT_TRUE(ws->range("C2")->font()->bold());
  EXPECT_EQ(ws->range("E2")->numberFormat(), "@");
  EXPECT_FALSE(ws->range("A3")->font()->bold());
  put("B2", "0805");  // the inherited text format keeps it text
  EXPECT_EQ(at("B2"), Value("0805"));
}

TEST_F(Structure, RowFormatsAreInheritedOnInsertToo) {
  ws->rows(3)->interior()->setColorIndex(22);
  ws->rows(4)->insert();
  // Z4 was never written, so its colour can only come from the format of the row. Z5 belongs to
  // the old row 4, which had no colour.
  EXPECT_EQ(ws->range("Z4")->interior()->colorIndex(), 22);
  EXPECT_EQ(ws->range("Z5")->interior()->colorIndex(), automation::sheets::ColorIndexNone);
}

TEST_F(Structure, MergesMoveGrowAndShrinkWithRows) {
  ws->range("A2:A4")->merge();  // straddles row 3
  ws->range("C6:D7")->merge();  // below
  // The new row falls inside A2:A4, which grows to A2:A5, and above C6:D7, which moves down whole.
  ws->rows(3)->insert();
  EXPECT_EQ(ws->range("A2")->mergeArea()->address(), "$A$2:$A$5");
  EXPECT_EQ(ws->range("C7")->mergeArea()->address(), "$C$7:$D$8");
  // Both deleted rows lie inside A2:A5, so two of its four rows remain, while C7:D8 moves up by
  // two.
  ws->range("3:4")->deleteCells();
  EXPECT_EQ(ws->range("A2")->mergeArea()->address(), "$A$2:$A$3");
  EXPECT_EQ(ws->range("C5")->mergeArea()->address(), "$C$5:$D$6");
  // These rows are all that is left of the merge in column A, so it disappears. The one in C:D is
  // the single merge that remains.
  ws->range("2:3")->deleteCells();
  EXPECT_FALSE(ws->range("A2")->mergeCells());
  EXPECT_EQ(modelOf(*ws).merges().size(), 1u);
}

// Many merges, a tall one among them, one that replaces those it overlaps, then a column insert:
// every look-up must still find the block that holds the cell, wherever it now lies.
TEST_F(Structure, ManyMergesStayFoundThroughReplacementsAndMoves) {
  for (int row = 1; row <= 3000; ++row) ws->range(QStringLiteral("B%1:C%1").arg(row))->merge();
  ws->range("E10:E900")->merge();
  ws->range("A5:C7")->merge();  // takes the place of the merges of rows 5 to 7
  // 3000 row merges, less the three replaced in rows 5 to 7, plus the tall one and the new block:
  // 2999.
  EXPECT_EQ(modelOf(*ws).merges().size(), 2999u);
  EXPECT_EQ(ws->range("B6")->mergeArea()->address(), "$A$5:$C$7");
  EXPECT_EQ(ws->range("E500")->mergeArea()->address(), "$E$10:$E$900");
  EXPECT_EQ(ws->range("C2999")->mergeArea()->address(), "$B$2999:$C$2999");
  EXPECT_FALSE(ws->range("D2999")->mergeCells());
  // Each merge moves one column to the right: B8:C8 becomes C8:D8 and E10:E900 becomes F10:F900.
  // The large block now covers B5:D7, so B8 just below it is free.
  ws->columns(1)->insert();
  EXPECT_EQ(ws->range("D8")->mergeArea()->address(), "$C$8:$D$8");
  EXPECT_EQ(ws->range("F900")->mergeArea()->address(), "$F$10:$F$900");
  EXPECT_FALSE(ws->range("B8")->mergeCells());
  ws->range("C8:D8")->unMerge();
  EXPECT_FALSE(ws->range("C8")->mergeCells());
  EXPECT_EQ(ws->range("C9")->mergeArea()->address(), "$C$9:$D$9");
}

TEST_F(Structure, CellDeleteWithoutShiftFollowsTheShape) {
  // A row of 25 cells (A:Y) deleted without a shift moves the cells below up.
  for (int r = 1; r <= 4; ++r) ws->cells(r, 1)->setValue(r);
  put("Z3", "outside");
  ws->range(ws->cells(2, 1), ws->cells(2, 25))->deleteCells();
  EXPECT_EQ(at("A2"), Value(3.0));
  EXPECT_EQ(at("A3"), Value(4.0));
  EXPECT_TRUE(at("A4").isEmpty());
  EXPECT_EQ(at("Z3"), Value("outside"));  // column Z is outside the band
  // A column-shaped block shifts left.
  put("A1", "a");
  put("B1", "b");
  put("C1", "c");
  // Deleting A1 pulls "b" and "c" one column left; the insert at B1 then pushes "c" back to C1.
  ws->range("A1")->deleteCells(Shift::ToLeft);
  EXPECT_EQ(at("A1"), Value("b"));
  ws->range("B1")->insert(Shift::ToRight);
  EXPECT_TRUE(at("B1").isEmpty());
  EXPECT_EQ(at("C1"), Value("c"));
}

TEST_F(Structure, ShiftsThatCutAMergeAreRefused) {
  ws->range("B2:C3")->merge();
  // Moving column B alone would tear B2:C3 apart. B1:C1 spans the full width of the merge, so that
  // insert is allowed. The final address is just one row lower, which shows that the refused calls
  // moved nothing.
  EXPECT_EQ(errorOf([&] { ws->range("B1")->insert(Shift::Down); }), 1004);
  EXPECT_EQ(errorOf([&] { ws->range("B3")->deleteCells(Shift::Up); }), 1004);
  EXPECT_EQ(errorOf([&] { ws->range("B1:C1")->insert(Shift::Down); }), 0);
  EXPECT_EQ(ws->range("B3")->mergeArea()->address(), "$B$3:$C$4");
}

TEST_F(Structure, ColumnsInsertAndDelete) {
  put("A1", "a");
  put("B1", "b");
  ws->columns("A:A")->setColumnWidth(20);
  ws->columns(2)->insert();
  EXPECT_EQ(at("C1"), Value("b"));
  EXPECT_DOUBLE_EQ(ws->columns(2)->columnWidth(), 20);  // from the column to the left
  ws->columns("A:B")->deleteCells();
  EXPECT_EQ(at("A1"), Value("b"));
}

// A height reaches every row of the range, up to the sheet's own last row.
TEST_F(Structure, RowHeightCoversTheWholeSheet) {
  ws->range("A1:A1048576")->setRowHeight(21);
  EXPECT_DOUBLE_EQ(ws->rows(1048576)->rowHeight(), 21);
  EXPECT_DOUBLE_EQ(ws->rows(65537)->rowHeight(), 21);
  EXPECT_EQ(errorOf([&] { ws->rows("2:3")->setRowHeight(410); }), 1004);
}

TEST_F(Structure, ClearAndClearContents) {
  put("A1", "x");
  ws->range("A1")->interior()->setColor(255);
  // Clearing the contents leaves the fill in place. A full clear brings back white (16777215 is
  // 0xFFFFFF) and also removes the stored cell, so the count falls to zero.
  ws->range("A1")->clearContents();
  EXPECT_TRUE(at("A1").isEmpty());
  EXPECT_EQ(ws->range("A1")->interior()->color(), 255);
  ws->range("A1")->clear();
  EXPECT_EQ(ws->range("A1")->interior()->color(), 16777215);
  EXPECT_EQ(modelOf(*ws).cellCount(), 0);
}

TEST_F(Structure, MergeKeepsTheTopLeftValue) {
  put("A1", "keep");
  put("A2", "drop");
  ws->range("A1:A2")->merge();
  EXPECT_TRUE(ws->range("A2")->mergeCells());
  EXPECT_EQ(at("A1"), Value("keep"));
  EXPECT_TRUE(at("A2").isEmpty());
  ws->range("A1")->unMerge();
  EXPECT_FALSE(ws->range("A1")->mergeCells());
}

TEST_F(Structure, WholeSheetFormatsDoNotCreateACellPerPosition) {
  put("C3", "x");
  // Only C3 has a stored cell, yet Q999 and H70000 must report the new formats. Formats of the
  // whole sheet or of whole columns therefore have to be kept apart from the cells.
  ws->cells()->font()->setSize(9);
  ws->cells()->setWrapText(true);
  ws->columns("A:H")->setNumberFormatLocal("@");
  EXPECT_EQ(modelOf(*ws).cellCount(), 1);
  EXPECT_DOUBLE_EQ(ws->range("Q999")->font()->size(), 9);
  EXPECT_TRUE(ws->range("C3")->wrapText());
  EXPECT_EQ(ws->range("H70000")->numberFormat(), "@");
}

TEST_F(Structure, AutoFilterTogglesAndTakesTheListBelowAHeader) {
  put("A1", "h");
  put("A2", 1);
  put("A3", 2);
  // A single header row is extended down over the filled rows: the rectangle reads first row,
  // first column, last row, last column, so A1:E1 becomes rows 1 to 3 and columns 1 to 5.
  ws->range("A1:E1")->autoFilter();
  ASSERT_TRUE(modelOf(*ws).autoFilter());
  EXPECT_EQ(*modelOf(*ws).autoFilter(), (CellRect{1, 1, 3, 5}));
  EXPECT_TRUE(ws->autoFilterMode());
  // With a filter already on, the call only switches it off, whatever range it is given. The next
  // call sets a new one and takes its two rows as they are, although row 3 holds data.
  ws->columns("A:H")->autoFilter();
  EXPECT_FALSE(ws->autoFilterMode());
  ws->range("A1:M2")->autoFilter();
  EXPECT_EQ(*modelOf(*ws).autoFilter(), (CellRect{1, 1, 2, 13}));
}

TEST_F(Structure, AutoFitUsesTextLengths) {
  put("A1", "short");
  put("A2", "a much longer text");
  put("B1", "电阻电容");
  ws->cells()->entireColumn()->autoFit();
  EXPECT_GT(ws->columns(1)->columnWidth(), ws->columns(2)->columnWidth());
  EXPECT_GT(ws->columns(2)->columnWidth(), 8);  // four wide characters count eight
  // Fitting works on entire columns or rows; a plain block is refused.
  EXPECT_EQ(errorOf([&] { ws->range("A1:B2")->autoFit(); }), 1004);
  ws->range("A1")->setWrapText(true);
  put("A1", QStringLiteral("line\nline\nline"));
  ws->cells()->entireRow()->autoFit();
  EXPECT_GT(ws->rows(1)->rowHeight(), ws->rows(2)->rowHeight());
}

TEST_F(Structure, BordersAndOutline) {
  // The first call puts thin lines on all edges, and the outline then replaces only the outer
  // ones. The bottom of A1 is an inside edge and keeps style 1.
  ws->range("A1:B2")->borders()->setWeight(2);
  ws->range("A1:B2")->borderAround({.lineStyle = 9, .colorIndex = 1});
  const SheetModel& sheet = modelOf(*ws);
  EXPECT_EQ(sheet.format(1, 1).borders.top.lineStyle, 9);
  EXPECT_EQ(sheet.format(1, 1).borders.bottom.lineStyle, 1);  // inside line stays thin
  EXPECT_EQ(sheet.format(2, 2).borders.right.lineStyle, 9);
  EXPECT_EQ(sheet.format(2, 2).borders.right.weight, 2);
}

}  // namespace
}  // namespace partwright::builtin::sheets
