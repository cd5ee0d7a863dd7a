/*
 * Checks how the spreadsheet engine turns addresses, indexes and names into cells, sheets and
 * workbooks, and which error number it raises when it can't. The first test calls the address
 * parser alone; the others go through the application object and the active first sheet that the
 * fixture sets up anew for each test. Failures are compared by number through errorOf, which gives
 * 0 when nothing is thrown.
 */
#include "automation/spreadsheet/worksheet_function.h"
#include "builtin/sheets/engine/a1_address.h"
#include "engine_fixture.h"

namespace partwright::builtin::sheets {
namespace {

TEST(A1Address, ParsesAnyCaseAnyCornerOrderAndWholeRowsColumns) {
  struct Case {
    const char* text;
    // Top, left, bottom, right, counted from 1. "a2:E1" gives {1, 1, 2, 5}: the corners are put in
    // order, whichever way they are written.
    CellRect rect;
    AddressKind kind;
  };
  const Case cases[] = {
      {"A1", {1, 1, 1, 1}, AddressKind::Cells},
      {"a2:E1", {1, 1, 2, 5}, AddressKind::Cells},
      {"$B$3:b3", {3, 2, 3, 2}, AddressKind::Cells},
      {"E1:A2", {1, 1, 2, 5}, AddressKind::Cells},
      {"a:h", {1, 1, 1048576, 8}, AddressKind::Columns},
      {"1:2", {1, 1, 2, 16384}, AddressKind::Rows},
      {"XFD1048576", {1048576, 16384, 1048576, 16384}, AddressKind::Cells},
      {"AA10", {10, 27, 10, 27}, AddressKind::Cells},
  };
  for (const Case& c : cases) {
    const auto parsed = parseA1(QString::fromUtf8(c.text));
    // Stops here on a failed parse, since the next lines read through the result.
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(parsed->rect, c.rect) << c.text;
    EXPECT_EQ(parsed->kind, c.kind) << c.text;
  }
  // XFE is column 16385 and 1048577 is a row, each one past the sheet's last. Lists and sheet
  // prefixes are refused too.
  for (const char* bad :
       {"", "A0", "XFE1", "A1048577", "A1:B2:C3", "A1,B2", "1A", "Sheet1!A1", "B"})
    EXPECT_FALSE(parseA1(QString::fromUtf8(bad))) << bad;
  // A lone column letter, refused just above, is accepted when the second argument is true.
  EXPECT_TRUE(parseA1("B", true));
  EXPECT_EQ(columnLetters(16384), "XFD");
}

using Addressing = EngineTest;

TEST_F(Addressing, CellsResizeOffsetAndBlockValues) {
  auto start = ws->cells(2, 1);
  ValueTable table(2, 3);
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 3; ++c) table.at(r, c) = QStringLiteral("r%1c%2").arg(r).arg(c);
  // A2 resized to 2 by 3 is A2:C3, so the table's last entry, r2c3, lands in C3.
  start->resize(table.rows(), table.columns())->setValue(table);
  EXPECT_EQ(at("C3"), Value("r2c3"));
  EXPECT_EQ(ws->range("A2")->offset(1, 2)->value(), Value("r2c3"));
  // Positions inside a range count from its own top left cell: row 2, column 1 of B2:C3 is B3. The
  // address "A2" in the next check is relative in the same way.
  EXPECT_EQ(ws->range("B2:C3")->cells(2, 1)->address(), "$B$3");
  EXPECT_EQ(ws->range("B2:C3")->range("A2")->address(), "$B$3");
  EXPECT_EQ(ws->range("B2")->entireRow()->address(), "$2:$2");
  EXPECT_EQ(ws->range("B2:C3")->entireColumn()->address(), "$B:$C");
  const ValueTable read = ws->range("a2:C3")->valueTable();
  EXPECT_EQ(read, table);
  // "a2:H" & 1 names rows 1 and 2.
  EXPECT_EQ(ws->range("a2:H1")->valueTable().rows(), 2);
  // One row above row 1 is off the sheet.
  EXPECT_EQ(errorOf([&] { ws->range("A1")->offset(-1, 0); }), 1004);
  EXPECT_EQ(errorOf([&] { ws->range("nonsense"); }), 1004);
}

TEST_F(Addressing, OneRowTableRepeatsAndMissingPositionsGetNA) {
  ValueTable header(1, 2);
  header.at(1, 1) = "x";
  header.at(1, 2) = "y";
  // The table is 1 by 2 and the target 2 by 3: its single row fills both rows, and column C, which
  // it doesn't have, gets #N/A.
  ws->range("A1:C2")->setValue(header);
  EXPECT_EQ(at("A2"), Value("x"));
  EXPECT_EQ(at("C1"), Value("#N/A"));
}

TEST_F(Addressing, SheetsByIndexAndNameAddDeleteMove) {
  auto sheets = app->sheets();
  EXPECT_EQ(sheets->count(), 3);
  EXPECT_EQ(sheets->item(1)->name(), "Sheet1");
  // Sheet names are found without regard to case, and for the same reason "special bom" below
  // clashes with "Special BOM".
  EXPECT_EQ(sheets->item("sheet3")->index(), 3);
  EXPECT_EQ(errorOf([&] { sheets->item(4); }), 9);
  EXPECT_EQ(errorOf([&] { sheets->item("nope"); }), 9);
  auto added = sheets->add({.after = sheets->item(1)});
  EXPECT_EQ(added->name(), "Sheet4");
  EXPECT_EQ(added->index(), 2);
  EXPECT_EQ(app->activeSheet()->name(), "Sheet4");
  auto front = sheets->add({.before = sheets->item(1)});
  EXPECT_EQ(front->index(), 1);
  front->setName("Special BOM");
  EXPECT_EQ(errorOf([&] { sheets->item(2)->setName("special bom"); }), 1004);
  EXPECT_EQ(errorOf([&] { sheets->item(2)->setName("a/b"); }), 1004);
  front->deleteSheet();
  // Three sheets, two added, one deleted.
  EXPECT_EQ(sheets->count(), 4);
  // The object outlives its sheet, but using it then raises an error.
  EXPECT_EQ(errorOf([&] { front->name(); }), 1004);
  // Move the first sheet after the second: it becomes sheet 2.
  auto first = sheets->item(1);
  first->select();
  first->move(nullptr, sheets->item(2));
  EXPECT_EQ(sheets->item(2)->name(), "Sheet1");
  EXPECT_EQ(sheets->item(1)->name(), "Sheet4");
  // Three of the four sheets go; the last one can't be deleted.
  for (int i = 0; i < 3; ++i) sheets->item(1)->deleteSheet();
  EXPECT_EQ(errorOf([&] { sheets->item(1)->deleteSheet(); }), 1004);
}

TEST_F(Addressing, WorkbooksAndActiveObjects) {
  EXPECT_EQ(app->workbooks()->count(), 1);
  auto second = app->workbooks()->add();
  EXPECT_EQ(second->name(), "Book2");
  EXPECT_EQ(app->activeWorkbook()->name(), "Book2");
  EXPECT_EQ(app->sheets()->count(), 3);
  app->setDisplayAlerts(false);
  second->close();
  EXPECT_EQ(app->activeWorkbook()->name(), "Book1");
  app->workbooks()->close();
  EXPECT_EQ(app->activeWorkbook(), nullptr);
  EXPECT_EQ(app->activeSheet(), nullptr);
  // With no workbook open, calls that need an active one give 91. An object whose own workbook has
  // closed gives 1004 instead.
  EXPECT_EQ(errorOf([&] { app->sheets(); }), 91);
  EXPECT_EQ(errorOf([&] { app->range("A1"); }), 91);
  EXPECT_EQ(errorOf([&] { ws->range("A1")->value(); }), 1004);  // its workbook is closed
  EXPECT_EQ(errorOf([&] { app->workbooks()->open("/nowhere/x.xlsx"); }), 1004);
}

TEST_F(Addressing, SelectNeedsTheActiveSheetAndSetsTheActiveCell) {
  auto other = app->sheets()->item(2);
  // The first sheet is active, so a range on the second can't be selected.
  EXPECT_EQ(errorOf([&] { other->range("A1")->select(); }), 1004);
  ws->range("B3")->select();
  EXPECT_EQ(app->activeCell()->address(), "$B$3");
  // B3 and C4 touch only at a corner, which is enough to join them into one region.
  put("B3", 1);
  put("C4", 2);
  EXPECT_EQ(app->activeCell()->currentRegion()->address(), "$B$3:$C$4");
}

TEST_F(Addressing, ColoursAndPalette) {
  ws->range("A1")->interior()->setColor(9478398);
  EXPECT_EQ(ws->range("A1")->interior()->color(), 9478398);
  ws->range("A2")->interior()->setColorIndex(3);
  // Colours keep red in the lowest byte, so pure red is 255.
  EXPECT_EQ(ws->range("A2")->interior()->color(), 255);  // red
  EXPECT_EQ(ws->range("A2")->interior()->colorIndex(), 3);
  EXPECT_EQ(ws->range("A3")->interior()->colorIndex(), automation::sheets::ColorIndexNone);
  EXPECT_EQ(errorOf([&] { ws->range("A3")->interior()->setColorIndex(57); }), 1004);
  ws->range("A1")->font()->setColor(0);
  EXPECT_EQ(ws->range("A1")->font()->colorIndex(), 1);
}

TEST_F(Addressing, WorksheetFunctionMaxAndTranspose) {
  auto wf = app->worksheetFunction();
  // The text "99" is skipped although it looks like a number; counted, it would be the maximum.
  EXPECT_DOUBLE_EQ(wf->max(std::vector<Value>{3, "99", 7.5, Value()}), 7.5);
  EXPECT_DOUBLE_EQ(wf->max(std::vector<Value>{}), 0);
  put("A1", 4);
  put("A2", "x");
  EXPECT_DOUBLE_EQ(wf->max(ws->range("A1:A3")), 4);
  // A plain list counts as one row, so transposing it gives three rows of one column.
  const ValueTable column = wf->transpose(std::vector<Value>{1, 2, 3});
  EXPECT_EQ(column.rows(), 3);
  EXPECT_EQ(column.columns(), 1);
  // No column count keeps the width of C2, so the block is C2:C4.
  ws->range("C2")->resize(3, std::nullopt)->setValue(column);
  EXPECT_EQ(at("C4"), Value(3.0));
}

TEST_F(Addressing, ApplicationStateAndSaveWithoutFileFormats) {
  EXPECT_FALSE(app->visible());
  app->setVisible(true);
  app->setWindowState(automation::sheets::WindowState::Minimized);
  EXPECT_EQ(static_cast<int>(app->windowState()), -4140);
  EXPECT_TRUE(app->screenUpdating());
  EXPECT_TRUE(app->displayAlerts());
  // The fixture creates the application with two null arguments; saving then raises an error,
  // while asking for a file name just returns nothing.
  EXPECT_EQ(errorOf([&] { app->activeWorkbook()->save(); }), 1004);
  EXPECT_EQ(errorOf([&] { app->activeWorkbook()->saveAs("/tmp/x.xlsx"); }), 1004);
  EXPECT_FALSE(app->getOpenFilename({.fileFilter = "Files,*.net", .title = "t"}));
}

}  // namespace
}  // namespace partwright::builtin::sheets
