#include "ui/qt_prompts.h"
#include "ui/scripted_prompts.h"

#include <gtest/gtest.h>

namespace partwright::ui {
namespace {

TEST(QtFileFilter, ConvertsTheProgramsFilterForm) {
  const struct {
    const char* filter;
    const char* qt;
  } cases[] = {
      {"文件类型(*.sch)|*.sch", "文件类型(*.sch)"},
      {"Netlist|*.net", "Netlist (*.net)"},
      {"Files|*.net;*.txt|所有文件(*.*)|*.*", "Files (*.net *.txt);;所有文件(*.*)"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(qtFileFilter(QString::fromUtf8(c.filter)), QString::fromUtf8(c.qt)) << c.filter;
  }
}

TEST(ScriptedPrompts, AnswersEachKindFromItsOwnQueueAndRecordsInOrder) {
  ScriptedPrompts prompts;
  prompts.queueFile(QStringLiteral("a.net"), QStringLiteral("/abs/a.net"));
  prompts.queueInput(std::nullopt);
  prompts.queueAnswer(Answer::No);

  EXPECT_EQ(prompts.message({.text = "Q?", .buttons = Buttons::YesNo}), Answer::No);
  InputBoxRequest question;
  question.prompt = QStringLiteral("n");
  EXPECT_EQ(prompts.input(question), std::nullopt);
  EXPECT_EQ(prompts.chooseFile({.filter = "f|*.net", .title = "t"}), QStringLiteral("/abs/a.net"));

  ASSERT_EQ(prompts.dialogs().size(), 3u);
  EXPECT_EQ(prompts.dialogs()[0].kind, DialogRecord::Kind::Message);
  EXPECT_EQ(prompts.dialogs()[0].messageAnswer, Answer::No);
  EXPECT_EQ(prompts.dialogs()[1].answer, std::nullopt);
  EXPECT_EQ(prompts.dialogs()[2].answer, QStringLiteral("a.net"));
  EXPECT_FALSE(prompts.failure());
}

TEST(ScriptedPrompts, AnAnswerThatDoesNotFitTheBoxFailsForGood) {
  ScriptedPrompts prompts;
  prompts.queueAnswer(Answer::Ok);
  prompts.queueAnswer(Answer::Ok);
  EXPECT_THROW(prompts.message({.text = "Save?", .buttons = Buttons::YesNo}), UnansweredDialog);
  ASSERT_TRUE(prompts.failure());
  EXPECT_TRUE(prompts.failure()->contains(QStringLiteral("Save?")));
  // A command that swallowed the first failure cannot go on with the answers left.
  EXPECT_THROW(prompts.message({.text = "next"}), UnansweredDialog);
  EXPECT_TRUE(prompts.dialogs().empty());
}

TEST(ScriptedPrompts, ADialogWithNothingQueuedFails) {
  ScriptedPrompts prompts;
  EXPECT_THROW(prompts.chooseFile({.filter = "f|*.sch", .title = "pick"}), UnansweredDialog);
  EXPECT_TRUE(prompts.failure()->contains(QStringLiteral("file dialog")));
}

}  // namespace
}  // namespace partwright::ui
