/*
 * Runs formatBomCommand against the built-in spreadsheet and layout programs, with one layout call
 * made to fail and the dialogs answered from a queue.
 */
#include "app/format_bom_command.h"

#include "../common/map_settings.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/workbooks.h"
#include "builtin/builtin_desktop.h"
#include "builtin/pads/pads_application.h"
#include "builtin/pads/pads_program.h"
#include "builtin/sheets/sheets_program.h"
#include "ui/scripted_prompts.h"

#include <gtest/gtest.h>

namespace partwright::app {
namespace {

// A failure in a step that is not guarded stops the command with one message naming the step;
// no conversion runs on a half-written list.
TEST(FormatBomCommand, AFailingUnguardedStepIsNamed) {
  ui::ScriptedPrompts prompts;
  MapSettings settings;
  // The factory lambda holds prompts by reference, so prompts is declared before the desktop and
  // outlives it.
  builtin::BuiltinDesktop desktop(builtin::BuiltinDesktop::Factories{
      [&] { return builtin::sheets::startSheetsProgram(prompts); }, nullptr, nullptr});
  const auto sheets = builtin::sheets::startSheetsProgram(prompts);
  desktop.setRunningSpreadsheet(sheets);
  const auto layout = builtin::pads::startPadsProgram(automation::PadsProgram::Layout);
  builtin::pads::openDesignFile(*layout,
                                QStringLiteral(PARTWRIGHT_FIXTURES "/convert/format_board.pcb"));
  // The cast to a reference throws std::bad_cast if layout is some other kind of object, so the
  // test cannot go on without its planted failure.
  dynamic_cast<builtin::pads::PadsApplication&>(*layout).callLog().failCall(
      QStringLiteral("Component.Decal"), 1004);
  desktop.setRunningPads(automation::PadsProgram::Layout, layout);

  command::CommandContext ctx{desktop, prompts, settings};
  handover::ToolState tool;
  tool.source = QStringLiteral("Layout");
  // Two Yes answers carry the command through its questions, and the Ok closes the failure
  // message.
  prompts.queueAnswer(ui::Answer::Yes);
  prompts.queueAnswer(ui::Answer::Yes);
  prompts.queueAnswer(ui::Answer::Ok);
  formatBomCommand(ctx, tool, [](const QString&) {});

  // This check must be fatal, since back() on an empty list is undefined.
  ASSERT_EQ(prompts.dialogs().size(), 3U);
  EXPECT_TRUE(
      prompts.dialogs().back().text.startsWith(QStringLiteral("读取PADS Layout元件清单失败\n")))
      << prompts.dialogs().back().text.toStdString();
  EXPECT_EQ(prompts.dialogs().back().buttons, ui::Buttons::OK);
  EXPECT_EQ(sheets->workbooks()->count(), 0);
}

}  // namespace
}  // namespace partwright::app
