#include "engine_fixture.h"

#include "builtin/sheets/engine/sheet_model.h"
#include "builtin/sheets/engine/workbook_model.h"

namespace partwright::builtin::sheets {
namespace {

using automation::sheets::Direction;
using Navigation = EngineTest;

QString endAddress(automation::sheets::Worksheet& ws, const QString& from, Direction dir) {
  return ws.range(from)->end(dir)->address();
}

TEST_F(Navigation, EndOnAnEmptySheetGoesToTheEdges) {
  EXPECT_EQ(endAddress(*ws, "A1", Direction::Down), "$A$1048576");
  EXPECT_EQ(endAddress(*ws, "A1", Direction::ToRight), "$XFD$1");
  EXPECT_EQ(endAddress(*ws, "C5", Direction::Up), "$C$1");
  EXPECT_EQ(endAddress(*ws, "C5", Direction::ToLeft), "$A$5");
  EXPECT_EQ(ws->cells(ws->rows()->count(), 1)->end(Direction::Up)->row(), 1);
}

TEST_F(Navigation, EndWalksRunsAndJumpsGaps) {
  for (const char* a : {"A1", "A2", "A3", "A6", "A7", "A10"}) put(a, "x");
  EXPECT_EQ(endAddress(*ws, "A1", Direction::Down), "$A$3");  // end of the run
  EXPECT_EQ(endAddress(*ws, "A3", Direction::Down), "$A$6");  // next filled after a gap
  EXPECT_EQ(endAddress(*ws, "A4", Direction::Down), "$A$6");  // from an empty cell
  EXPECT_EQ(endAddress(*ws, "A10", Direction::Down), "$A$1048576");
  EXPECT_EQ(endAddress(*ws, "A7", Direction::Up), "$A$6");
  EXPECT_EQ(endAddress(*ws, "A6", Direction::Up), "$A$3");
  EXPECT_EQ(ws->cells(ws->rows()->count(), 1)->end(Direction::Up)->row(), 10);
  // A filled last row is its own end going up only when the cell above is empty.
  put("A1048576", "z");
  EXPECT_EQ(ws->cells(1048576, 1)->end(Direction::Up)->row(), 10);
}

TEST_F(Navigation, EndIgnoresFormatsAndAcceptsOldDirectionCodes) {
  put("B2", 1);
  ws->range("B3:B9")->interior()->setColor(255);
  EXPECT_EQ(ws->cells(1048576, 2)->end(Direction::Up)->row(), 2);
  const auto down = automation::sheets::directionFromCode(4);
  ASSERT_TRUE(down);
  EXPECT_EQ(endAddress(*ws, "B1", *down), "$B$2");
  EXPECT_FALSE(automation::sheets::directionFromCode(7));
}

TEST_F(Navigation, UsedRangeCases) {
  EXPECT_EQ(ws->usedRange()->address(), "$A$1");
  EXPECT_TRUE(ws->usedRange()->value().isEmpty());
  put("C4", "x");
  EXPECT_EQ(ws->usedRange()->address(), "$C$4");
  put("E2", 1);
  EXPECT_EQ(ws->usedRange()->address(), "$C$2:$E$4");
  ws->range("G9")->font()->setBold(true);  // a formatted cell counts
  EXPECT_EQ(ws->usedRange()->address(), "$C$2:$G$9");
  EXPECT_EQ(ws->usedRange()->rows()->count(), 8);
  ws->range("C2:G9")->clear();
  EXPECT_EQ(ws->usedRange()->address(), "$A$1");
  // Whole-column formats do not make a used range.
  ws->columns("A:H")->setNumberFormat("@");
  EXPECT_EQ(ws->usedRange()->address(), "$A$1");
}

TEST_F(Navigation, CurrentRegionJoinsDiagonalsAndStopsAtEmptyRowsAndColumns) {
  put("B2", 1);
  put("C3", 2);  // diagonal neighbour
  put("C4", 3);
  put("F4", 4);  // beyond an empty column
  EXPECT_EQ(ws->range("B2")->currentRegion()->address(), "$B$2:$C$4");
  EXPECT_EQ(ws->range("F4")->currentRegion()->address(), "$F$4");
  EXPECT_EQ(ws->range("H8")->currentRegion()->address(), "$H$8");
  EXPECT_EQ(ws->range("A1")->currentRegion()->address(), "$A$1:$C$4");
}

// A merged block the region meets joins it whole, and the region grows on from there; the merge
// holds its value in its first cell only, the rest of it is empty.
TEST_F(Navigation, CurrentRegionTakesInTheMergedBlocksItMeets) {
  const struct {
    const char* what;
    std::vector<const char*> filled;
    std::vector<const char*> merged;
    const char* from;
    const char* region;
  } cases[] = {
      {"a header merged beyond the last filled column",
       {"A1", "B1", "C1", "D1", "E1", "A2", "B2", "C2", "D2", "E2", "F2", "G2"},
       {"E1:I1"},
       "A1",
       "$A$1:$I$2"},
      {"a merge at the region's edge, reaching below it",
       {"A1", "B1", "B2"},
       {"B2:B5"},
       "A1",
       "$A$1:$B$5"},
      {"the grown region meets filled cells beyond the merge",
       {"A1", "B1", "J2"},
       {"B1:I1"},
       "A1",
       "$A$1:$J$2"},
      {"a merge beyond an empty column stays out",
       {"A1", "B1", "D1"},
       {"D1:F1"},
       "A1",
       "$A$1:$B$1"},
      {"from the empty end of a merge", {"B2"}, {"B2:F2"}, "F2", "$B$2:$F$2"},
      {"no merge",
       {"A1", "B1", "C1", "D1", "E1", "A2", "B2", "C2", "D2", "E2", "F2", "G2"},
       {},
       "A1",
       "$A$1:$G$2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ws->cells()->unMerge();
    ws->cells()->clear();
    for (const char* cell : c.filled) put(cell, "x");
    for (const char* merge : c.merged) ws->range(merge)->merge();
    EXPECT_EQ(ws->range(c.from)->currentRegion()->address(), c.region);
  }
}

TEST_F(Navigation, RowsCountAndSheetSize) {
  EXPECT_EQ(ws->rows()->count(), 1048576);
  EXPECT_EQ(ws->columns()->count(), 16384);
  EXPECT_EQ(app->rows()->count(), 1048576);
  EXPECT_EQ(ws->range("A1:E3")->rows()->count(), 3);
  EXPECT_EQ(ws->range("A1:E3")->columns()->count(), 5);
  EXPECT_EQ(ws->range("A1:E3")->count(), 15);
}

// Writing a block of empty values stores no row: an empty stored row once made the used range
// read the first cell of a row without cells.
TEST_F(Navigation, EmptyBlockWritesLeaveNoRowBehind) {
  put("C4", "x");
  ValueTable empties(2, 3);
  ws->range("B7:D8")->setValue(empties);
  ws->range("F2:F3")->setValue(empties);
  const SheetModel& sheet = *app->workbookModels().front()->sheet(0);
  for (const SheetRow& row : sheet.rows()) EXPECT_FALSE(row.cells.empty()) << row.row;
  EXPECT_EQ(ws->usedRange()->address(), "$C$4");
}

}  // namespace
}  // namespace partwright::builtin::sheets
