/*
 * Checks what becomes of an exception that leaves a command. ProgramExit calls the end callback
 * once and shows nothing, other failures turn into a dialog, and a dialog without a queued answer
 * stays recorded as the failure of the scripted prompts.
 */
#include "ui/command_runner.h"

#include "automation/automation_error.h"
#include "ui/program_exit.h"
#include "ui/scripted_prompts.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace partwright::ui {
namespace {

struct RunnerFixture : ::testing::Test {
  ScriptedPrompts prompts;
  int ends = 0;
  // The runner is declared last because members are initialised in order and it takes the prompts;
  // the callback only counts, so a test can go on after the "end".
  CommandRunner runner{prompts, [this] { ++ends; }};
};

TEST_F(RunnerFixture, ProgramExitEndsTheProgramWithoutAMessage) {
  runner.run([] { throw ProgramExit(); });
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(prompts.dialogs().empty());
}

TEST_F(RunnerFixture, OtherFailuresAreShownAndTheProgramGoesOn) {
  // Each failure shown uses up one answer; with none queued the dialog would fail and not be
  // recorded.
  prompts.queueAnswer(Answer::Ok);
  prompts.queueAnswer(Answer::Ok);
  runner.run([] {
    throw automation::AutomationError(automation::ErrorCode::ObjectNotSet, QStringLiteral("gone"));
  });
  runner.run([] { throw std::runtime_error("broken"); });
  EXPECT_EQ(ends, 0);
  ASSERT_EQ(prompts.dialogs().size(), 2u);
  EXPECT_EQ(prompts.dialogs()[0].icon, Icon::Critical);
  EXPECT_TRUE(prompts.dialogs()[0].text.contains(QStringLiteral("91")));
  EXPECT_TRUE(prompts.dialogs()[0].text.contains(QStringLiteral("gone")));
  EXPECT_TRUE(prompts.dialogs()[1].text.contains(QStringLiteral("broken")));
}

TEST_F(RunnerFixture, AnUnansweredDialogIsLeftToTheSession) {
  runner.run([this] { prompts.inform(QStringLiteral("hello")); });
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(prompts.failure());
}

}  // namespace
}  // namespace partwright::ui
