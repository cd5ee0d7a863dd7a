/*
 * Runs LayoutFormatBOM against a built-in PADS Layout with a fixture board open and reads the
 * finished list back from the spreadsheet. A test opens the board, queues the answers in the order
 * the questions come, runs the command, then checks the cells together with what was left in the
 * ToolState.
 */
#include "readers/layout_format_bom.h"

#include "../common/running_spreadsheet_test.h"

#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/workbooks.h"
#include "automation/spreadsheet/worksheet.h"
#include "builtin/builtin_desktop.h"
#include "builtin/pads/pads_program.h"
#include "builtin/sheets/sheets_program.h"
#include "ui/scripted_prompts.h"

#include <gtest/gtest.h>

namespace partwright::readers {
namespace {

namespace sheets = automation::sheets;

class LayoutFormatBom : public RunningSpreadsheetTest {
 protected:
  // The design is opened before the program is registered as running, so the command finds a PADS
  // Layout that already has its board. The file is relative to the fixtures folder.
  void openBoard(const char* file) {
    auto layout = builtin::pads::startPadsProgram(automation::PadsProgram::Layout);
    builtin::pads::openDesignFile(*layout, QStringLiteral(PARTWRIGHT_FIXTURES "/") + file);
    desktop_.setRunningPads(automation::PadsProgram::Layout, layout);
  }

  // Looks up the active workbook at each call, so it is of use only after a run that made one.
  std::shared_ptr<sheets::Worksheet> list() { return app_->activeWorkbook()->sheets()->item(2); }
  Value cell(const char* address) { return list()->range(QString::fromLatin1(address))->value(); }

  handover::ToolState tool_;
};

// The first answer is for split mode, the second for keeping the part type: a No is stored as
// "NO", a Yes to the second leaves its field empty. Nine parts below one header row make the last
// row 10.
TEST_F(LayoutFormatBom, ComponentsThenJumpersWithTheirClasses) {
  openBoard("convert/format_board.pcb");
  prompts_.queueAnswer(ui::Answer::No);
  prompts_.queueAnswer(ui::Answer::Yes);
  ASSERT_TRUE(LayoutFormatBOM(ctx_, tool_));
  EXPECT_EQ(tool_.splitModeAnswer, QStringLiteral("NO"));
  EXPECT_TRUE(tool_.keepPartTypeAnswer.isEmpty());
  EXPECT_EQ(tool_.partCount, 9);
  EXPECT_EQ(tool_.lastRow, 10);
  EXPECT_TRUE(app_->visible());

  EXPECT_EQ(cell("M1"), Value("Glued"));
  EXPECT_TRUE(cell("N1").isEmpty());
  // No "Value" attribute reads as NC; no class rule holds for K1.
  EXPECT_EQ(cell("B9"), Value("NC"));
  EXPECT_TRUE(cell("F9").isEmpty());
  EXPECT_EQ(cell("D9"), Value("1"));
  EXPECT_EQ(cell("H9"), Value("Bottom"));
  EXPECT_EQ(cell("G7"), Value(8));
  // Without an earlier Create from PADS Layout no bottom X is mirrored.
  EXPECT_EQ(cell("J4"), Value(1200.25));
  // The jumper row.
  EXPECT_EQ(cell("A10"), Value(9));
  // A component's quantity is the text "1", as in D9, but a jumper's is the number 1.
  EXPECT_EQ(cell("C10"), Value(300));
  EXPECT_EQ(cell("D10"), Value(1));
  EXPECT_EQ(cell("F10"), Value("Jumper"));
  EXPECT_EQ(cell("H10"), Value("Top"));
  EXPECT_EQ(cell("I10"), Value(90));
  EXPECT_TRUE(cell("J10").isEmpty());
  EXPECT_EQ(cell("L10"), Value("No"));
  EXPECT_TRUE(cell("M10").isEmpty());
}

// The flag is set before the run, as an earlier Create would leave it. J4 belongs to a bottom part
// and changes sign, from 1200.25 to -1200.25; J2 keeps 1000.
TEST_F(LayoutFormatBom, BottomXIsMirroredAfterAYesToTheCreateQuestion) {
  openBoard("convert/format_board.pcb");
  tool_.mirrorBottomX = true;
  prompts_.queueAnswer(ui::Answer::Yes);
  prompts_.queueAnswer(ui::Answer::No);
  ASSERT_TRUE(LayoutFormatBOM(ctx_, tool_));
  EXPECT_EQ(tool_.keepPartTypeAnswer, QStringLiteral("NO"));
  EXPECT_EQ(cell("J4"), Value(-1200.25));
  EXPECT_EQ(cell("J2"), Value(1000));
}

// The only answer queued is the Ok for the message.
TEST_F(LayoutFormatBom, ABoardWithoutComponentsIsNamedAndNothingIsWritten) {
  openBoard("pads/empty.pcb");
  prompts_.queueAnswer(ui::Answer::Ok);
  EXPECT_FALSE(LayoutFormatBOM(ctx_, tool_));
  EXPECT_EQ(prompts_.dialogs().back().text, QStringLiteral("empty.pcb\nNo Components Export!!!"));
  EXPECT_TRUE(tool_.conversionSkipped());
  EXPECT_EQ(app_->workbooks()->count(), 0);
}

}  // namespace
}  // namespace partwright::readers
