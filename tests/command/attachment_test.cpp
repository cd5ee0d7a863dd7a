/*
 * Checks how commands get hold of the spreadsheet and the design programs. attachSpreadsheet and
 * attachPadsForCreate run against three fakes passed in a CommandContext: FakeDesktop plays the
 * program registry and records lookups and starts, ScriptedPrompts gives queued answers and
 * records the dialogs, and MapSettings holds the settings. Answers must be queued before the call
 * that asks for them. The path under test is lookup first, then start, then, for a design program
 * without an open design, the file dialog and the opening.
 */
#include "command/pads_attachment.h"
#include "command/spreadsheet_attachment.h"
#include "ui/program_exit.h"
#include "ui/scripted_prompts.h"

#include "../common/map_settings.h"
#include "fake_desktop.h"

#include <gtest/gtest.h>

namespace partwright::command {
namespace {

using namespace partwright::ui;
using partwright::MapSettings;
using testing::FakeDesktop;
using testing::spreadsheetHandle;

struct AttachFixture : ::testing::Test {
  FakeDesktop desktop;
  ScriptedPrompts prompts;
  MapSettings settings;
  // Declared last because members are built in order, and this one is made from the three above.
  CommandContext ctx{desktop, prompts, settings};
};

struct SpreadsheetCase {
  const char* program;
  AttachMode mode;
  bool running;
  // Expected: "ends" (message then ProgramExit), "attached", "started" or "none".
  const char* outcome;
  // The registry class expected in the calls; empty for "ends", where no class is chosen.
  const char* className;
};

// Five setting texts, each with both modes and the program running or not. The text must match
// exactly: another case or a trailing space ends the program even when a spreadsheet is running.
TEST_F(AttachFixture, SpreadsheetProgramSettingChoosesTheClassOrEndsTheProgram) {
  using enum AttachMode;
  const SpreadsheetCase cases[] = {
      {"Excel", CreateIfMissing, true, "attached", "Excel.Application"},
      {"Excel", CreateIfMissing, false, "started", "Excel.Application"},
      {"Excel", RunningOnly, true, "attached", "Excel.Application"},
      {"Excel", RunningOnly, false, "none", "Excel.Application"},
      {"WPS", CreateIfMissing, true, "attached", "ET.Application"},
      {"WPS", CreateIfMissing, false, "started", "ET.Application"},
      {"WPS", RunningOnly, true, "attached", "ET.Application"},
      {"WPS", RunningOnly, false, "none", "ET.Application"},
      {"excel", CreateIfMissing, true, "ends", ""},
      {"excel", CreateIfMissing, false, "ends", ""},
      {"excel", RunningOnly, true, "ends", ""},
      {"excel", RunningOnly, false, "ends", ""},
      {"Excel ", CreateIfMissing, true, "ends", ""},
      {"Excel ", CreateIfMissing, false, "ends", ""},
      {"Excel ", RunningOnly, true, "ends", ""},
      {"Excel ", RunningOnly, false, "ends", ""},
      {"", CreateIfMissing, true, "ends", ""},
      {"", CreateIfMissing, false, "ends", ""},
      {"", RunningOnly, true, "ends", ""},
      {"", RunningOnly, false, "ends", ""},
  };
  for (const SpreadsheetCase& c : cases) {
    const QString label = QStringLiteral("\"%1\" mode %2 running %3")
                              .arg(QString::fromUtf8(c.program))
                              .arg(static_cast<int>(c.mode))
                              .arg(c.running);
    SCOPED_TRACE(label.toStdString());
    // Fresh fakes for each case, so calls and dialogs of one do not count in the next.
    FakeDesktop desk;
    ScriptedPrompts answers;
    MapSettings live;
    live.values[Setting::SpreadsheetProgram] = QString::fromUtf8(c.program);
    if (c.running) desk.runningSpreadsheet = spreadsheetHandle();
    // Queued for all cases, but only those that end the program show a dialog to use it.
    answers.queueAnswer(Answer::Ok);
    CommandContext context{desk, answers, live};

    const std::string outcome = c.outcome;
    if (outcome == "ends") {
      EXPECT_THROW(attachSpreadsheet(context, c.mode), ProgramExit);
      ASSERT_EQ(answers.dialogs().size(), 1u);
      EXPECT_EQ(answers.dialogs()[0].text, QStringLiteral("请在设置中选择BOM输出软件"));
      EXPECT_EQ(answers.dialogs()[0].title, QStringLiteral("Partwright"));
      EXPECT_EQ(answers.dialogs()[0].buttons, Buttons::OK);
      // The setting is judged before the registry is asked.
      EXPECT_TRUE(desk.getCalls.isEmpty());
      EXPECT_TRUE(desk.createCalls.isEmpty());
      continue;
    }
    const auto attached = attachSpreadsheet(context, c.mode);
    EXPECT_TRUE(answers.dialogs().empty());
    // One lookup comes first in both modes; only CreateIfMissing goes on to a start.
    EXPECT_EQ(desk.getCalls, QStringList{QString::fromUtf8(c.className)});
    if (outcome == "none") {
      EXPECT_EQ(attached, nullptr);
      EXPECT_TRUE(desk.createCalls.isEmpty());
    } else {
      ASSERT_NE(attached, nullptr);
      // Holds for a started program too: FakeDesktop stores the handle it creates in
      // runningSpreadsheet.
      EXPECT_EQ(attached, desk.runningSpreadsheet);
      const QStringList created =
          outcome == "started" ? QStringList{QString::fromUtf8(c.className)} : QStringList{};
      EXPECT_EQ(desk.createCalls, created);
    }
  }
}

// A setting changed to a bad value between the attach and the start also ends the program.
class ChangingSettings final : public Settings {
 public:
  // The first read is valid and later ones are not. The counter is mutable because text is const.
  QString text(Setting) const override { return reads++ == 0 ? "Excel" : "Excel2"; }
  mutable int reads = 0;
};

TEST_F(AttachFixture, TheStartChoosesTheClassAgain) {
  ChangingSettings changing;
  CommandContext context{desktop, prompts, changing};
  prompts.queueAnswer(Answer::Ok);
  EXPECT_THROW(attachSpreadsheet(context, AttachMode::CreateIfMissing), ProgramExit);
  // One read for the lookup, which finds nothing running, and one for the start, where "Excel2" is
  // refused before createSpreadsheet is called.
  EXPECT_EQ(changing.reads, 2);
  EXPECT_TRUE(desktop.createCalls.isEmpty());
}

TEST_F(AttachFixture, ASpreadsheetThatCannotStartIsReportedAndGivesNothing) {
  settings.values[Setting::SpreadsheetProgram] = "WPS";
  // Makes createSpreadsheet throw; attachSpreadsheet turns that into a dialog naming the class and
  // a null result.
  desktop.canStart = false;
  prompts.queueAnswer(Answer::Ok);
  EXPECT_EQ(attachSpreadsheet(ctx, AttachMode::CreateIfMissing), nullptr);
  ASSERT_EQ(prompts.dialogs().size(), 1u);
  EXPECT_TRUE(prompts.dialogs()[0].text.contains(QStringLiteral("ET.Application")));
}

TEST_F(AttachFixture, PadsRunningIsUsedWithoutADialog) {
  auto running = std::make_shared<testing::FakePads>();
  running->hasDesign = true;
  // The key is lower case because FakeDesktop looks names up by toLower.
  desktop.runningPads["powerlogic.application"] = running;
  const PadsAttachment attached = attachPadsForCreate(ctx, automation::PadsProgram::Logic);
  EXPECT_EQ(attached.app, running);
  EXPECT_FALSE(attached.started);
  EXPECT_FALSE(attached.cancelled);
  EXPECT_TRUE(prompts.dialogs().empty());
  EXPECT_TRUE(desktop.createCalls.isEmpty());
}

// As after a run whose dialog was cancelled: the program runs, hidden, with nothing open.
TEST_F(AttachFixture, PadsRunningWithoutADesignAsksForOneAndOpensItThere) {
  auto running = std::make_shared<testing::FakePads>();
  desktop.runningPads["powerpcb.application"] = running;
  prompts.queueFile(QStringLiteral("board.pcb"), QStringLiteral("/designs/board.pcb"));
  const PadsAttachment attached = attachPadsForCreate(ctx, automation::PadsProgram::Layout);
  EXPECT_EQ(attached.app, running);
  EXPECT_FALSE(attached.started);
  EXPECT_FALSE(attached.cancelled);
  EXPECT_TRUE(desktop.createCalls.isEmpty());
  ASSERT_EQ(prompts.dialogs().size(), 1u);
  EXPECT_EQ(prompts.dialogs()[0].title, QStringLiteral("请选择将要打开的pcb文件"));
  // A new FakePads is hidden, so the attachment itself made it visible.
  EXPECT_TRUE(running->visible());
  EXPECT_EQ(running->opened, QStringList{"/designs/board.pcb"});
}

// No program is in runningPads, so the lookup fails and the start follows.
TEST_F(AttachFixture, PadsNotRunningIsStartedAndOpensTheChosenDesign) {
  prompts.queueFile(QStringLiteral("board.pcb"), QStringLiteral("/designs/board.pcb"));
  const PadsAttachment attached = attachPadsForCreate(ctx, automation::PadsProgram::Layout);
  ASSERT_TRUE(attached.app);
  EXPECT_TRUE(attached.started);
  EXPECT_FALSE(attached.cancelled);
  EXPECT_EQ(desktop.createCalls, QStringList{"Powerpcb.Application"});
  ASSERT_EQ(prompts.dialogs().size(), 1u);
  EXPECT_EQ(prompts.dialogs()[0].title, QStringLiteral("请选择将要打开的pcb文件"));
  EXPECT_EQ(prompts.dialogs()[0].filter, QStringLiteral("文件类型(*.pcb)|*.pcb"));
  EXPECT_TRUE(desktop.started->visible());
  EXPECT_EQ(desktop.started->opened, QStringList{"/designs/board.pcb"});
  EXPECT_EQ(attached.designPath, QStringLiteral("/designs/board.pcb"));
}

TEST_F(AttachFixture, PadsDialogCancelledLeavesTheStartedProgramHiddenAndNoPath) {
  // No file stands for a cancelled dialog. The program is started before the dialog opens, so it
  // is left running but hidden, with cancelled set.
  prompts.queueFile(std::nullopt);
  const PadsAttachment attached = attachPadsForCreate(ctx, automation::PadsProgram::Logic);
  EXPECT_TRUE(attached.cancelled);
  EXPECT_TRUE(attached.designPath.isEmpty());
  ASSERT_TRUE(desktop.started);
  EXPECT_FALSE(desktop.started->visible());
  EXPECT_TRUE(desktop.started->opened.isEmpty());
  EXPECT_EQ(prompts.dialogs()[0].title, QStringLiteral("请选择将要打开的sch文件"));
}

TEST_F(AttachFixture, PadsFailuresAreSkipped) {
  desktop.canStart = false;
  prompts.queueFile(QStringLiteral("a.sch"), QStringLiteral("/a.sch"));
  const PadsAttachment unstarted = attachPadsForCreate(ctx, automation::PadsProgram::Logic);
  // A failed start gives no program, yet does not count as cancelled, so the two outcomes can be
  // told apart.
  EXPECT_EQ(unstarted.app, nullptr);
  EXPECT_FALSE(unstarted.cancelled);

  desktop.canStart = true;
  // createPads copies this into failOpen, so openDocument throws before it records the path, and
  // opened stays empty.
  desktop.startedRefusesFiles = true;
  prompts.queueFile(QStringLiteral("bad.sch"), QStringLiteral("/bad.sch"));
  // The program refuses the file: the reader gets the program, with no design open.
  PadsAttachment refused;
  EXPECT_NO_THROW(refused = attachPadsForCreate(ctx, automation::PadsProgram::Logic));
  ASSERT_TRUE(refused.app);
  EXPECT_TRUE(desktop.started->visible());
  EXPECT_TRUE(desktop.started->opened.isEmpty());
}

TEST_F(AttachFixture, ChooseFileGivesTheEmptyTextOnCancel) {
  prompts.queueFile(QStringLiteral("x.net"), QStringLiteral("/x.net"));
  // Queued answers are used in order: a path for the first call, a cancel for the second.
  prompts.queueFile(std::nullopt);
  EXPECT_EQ(chooseFile(ctx, "f|*.net", "t"), QStringLiteral("/x.net"));
  EXPECT_EQ(chooseFile(ctx, "f|*.net", "t"), QString());
}

}  // namespace
}  // namespace partwright::command
