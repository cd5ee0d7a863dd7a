/*
 * Drives runLogicMacro against the built-in Logic program, with a small schematic open and dialogs
 * answered from a script. The program's state shows which macros ran and with what bytes, the
 * prompts show what was reported, and the default file path is where the temporary macro file
 * would be left. Each test gets a fresh fixture, but the cases looped over inside one test share
 * it.
 */
#include "handover/run_logic_macro.h"
#include "automation/pads/pads.h"
#include "builtin/builtin_desktop.h"
#include "builtin/builtin_programs.h"
#include "builtin/pads/pads_application.h"
#include "ui/scripted_prompts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace partwright::handover {
namespace {

using automation::PadsProgram;

class RunLogicMacroTest : public ::testing::Test {
 protected:
  RunLogicMacroTest() : desktop_(builtin::builtinFactories(prompts_)) {
    app_ = desktop_.createPads(automation::padsClassName(PadsProgram::Logic));
    app_->openDocument(QStringLiteral(PARTWRIGHT_FIXTURES "/pads/small.sch"));
  }
  // Casting to a reference throws std::bad_cast if the desktop made another kind of program, so no
  // null check is needed.
  builtin::pads::PadsApplication& logic() {
    return dynamic_cast<builtin::pads::PadsApplication&>(*app_);
  }
  QStringList folderFiles() {
    return QDir(logic().defaultFilePath()).entryList(QDir::Files | QDir::Hidden);
  }

  // Declared before desktop_, whose factories are built from it.
  ui::ScriptedPrompts prompts_;
  builtin::BuiltinDesktop desktop_;
  std::shared_ptr<automation::pads::Application> app_;
};

// A line break would end the macro line early and run what follows as a line of its own.
TEST_F(RunLogicMacroTest, LineWithABreakIsRefusedAndTheOldFileStillGoes) {
  const QStringList broken[] = {{QStringLiteral("ObjectView1.ZoomToSelection()\nApp.Quit()")},
                                {QStringLiteral("a"), QStringLiteral("b\r")},
                                {QStringLiteral("\r\n")}};
  for (const QStringList& lines : broken) {
    SCOPED_TRACE(lines.join(QStringLiteral("|")).toStdString());
    QFile stale(QDir(logic().defaultFilePath()).filePath(QStringLiteral("temp.mcr")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("old\r\n");
    stale.close();
    logic().callLog().clear();
    // Dialogs pile up over the loop, so each case is measured against the count before it.
    const std::size_t asked = prompts_.dialogs().size();
    prompts_.queueAnswer(ui::Answer::Ok);

    runLogicMacro(*app_, prompts_, lines);

    EXPECT_FALSE(logic().callLog().callNames().contains(QStringLiteral("RunMacro")));
    EXPECT_TRUE(logic().state().ranMacros.empty());
    ASSERT_EQ(prompts_.dialogs().size(), asked + 1);
    EXPECT_EQ(prompts_.dialogs().back().text, QStringLiteral("宏命令不能含有换行符"));
    EXPECT_TRUE(folderFiles().isEmpty());
  }
}

TEST_F(RunLogicMacroTest, PlainLinesRunAndTheFileGoes) {
  runLogicMacro(*app_, prompts_, logicZoomMacro());
  ASSERT_EQ(logic().state().ranMacros.size(), 1u);
  // The line is given without an ending and reaches the file with CR LF.
  EXPECT_EQ(logic().state().ranMacros[0].bytes, QByteArray("ObjectView1.ZoomToSelection()\r\n"));
  EXPECT_TRUE(prompts_.dialogs().empty());
  EXPECT_TRUE(folderFiles().isEmpty());
}

}  // namespace
}  // namespace partwright::handover
