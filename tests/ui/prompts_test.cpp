/*
 * Covers the dialog layer: the conversion of file filters to Qt's form, Qt's Chinese texts, and
 * the scripted prompts that stand in for a user. Answers are queued before a dialog is opened,
 * each kind of dialog takes from its own queue, and each answered dialog is recorded in the order
 * shown. The save dialog is built from several such steps, so its test counts the records as well
 * as checking the result.
 */
#include "ui/qt_prompts.h"
#include "ui/qt_translation.h"
#include "ui/scripted_prompts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <vector>

namespace partwright::ui {
namespace {

// A name that already shows its pattern in brackets is kept, and one without gets it appended.
// Semicolons between patterns become spaces, and the name and pattern pairs are joined with ";;".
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

TEST(QtTranslation, QtsOwnDialogTextsSpeakChinese) {
  if (!installChineseQtTexts(*QCoreApplication::instance())) {
    GTEST_SKIP() << "Qt's Chinese translation (qt6-translations-l10n) is not installed";
  }
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("是(&Y)"));
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("查找范围："));
  // The overwrite question the program asks itself is the one Qt's file dialog would ask.
  EXPECT_EQ(
      QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
          .arg(QStringLiteral("a.xlsx")),
      overwriteQuestion(QStringLiteral("a.xlsx")));
}

TEST(ScriptedPrompts, AnswersEachKindFromItsOwnQueueAndRecordsInOrder) {
  ScriptedPrompts prompts;
  // The first text is what the record keeps as the answer, the second is the path handed to the
  // caller; the checks below tell them apart.
  prompts.queueFile(QStringLiteral("a.net"), QStringLiteral("/abs/a.net"));
  // An absent value stands for a cancelled box, which differs from an empty text.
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
  // Ok is no button of a Yes/No box, so the first answer fails. The second would suit the later
  // plain message, which shows that the failure itself blocks it and not an empty queue.
  prompts.queueAnswer(Answer::Ok);
  prompts.queueAnswer(Answer::Ok);
  EXPECT_THROW(prompts.message({.text = "Save?", .buttons = Buttons::YesNo}), UnansweredDialog);
  ASSERT_TRUE(prompts.failure());
  EXPECT_TRUE(prompts.failure()->contains(QStringLiteral("Save?")));
  // A command that swallowed the first failure cannot go on with the answers left.
  EXPECT_THROW(prompts.message({.text = "next"}), UnansweredDialog);
  // Dialogs that failed are not recorded.
  EXPECT_TRUE(prompts.dialogs().empty());
}

TEST(ScriptedPrompts, ADialogWithNothingQueuedFails) {
  ScriptedPrompts prompts;
  EXPECT_THROW(prompts.chooseFile({.filter = "f|*.sch", .title = "pick"}), UnansweredDialog);
  EXPECT_TRUE(prompts.failure()->contains(QStringLiteral("file dialog")));
}

// The save dialog adds the suffix and asks before it replaces a file; No shows the dialog again.
TEST(SaveFileDialog, AddsTheSuffixAndAsksBeforeReplacingAFile) {
  QTemporaryDir dir;
  const QString existing = dir.filePath(QStringLiteral("book.xlsx"));
  QFile file(existing);
  // The file has to exist on disk, because that is what sets off the overwrite question.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const SaveFileRequest request{.filter = "Book|*.xlsx", .title = "另存为", .suffix = "xlsx"};
  const struct {
    std::vector<std::optional<QString>> files;  // as chosen, in order
    std::vector<Answer> answers;                // to the overwrite questions
    std::optional<QString> saved;
    size_t dialogs;
  } cases[] = {
      {{dir.filePath("new")}, {}, dir.filePath("new.xlsx"), 1},
      {{dir.filePath("new.XLSX")}, {}, dir.filePath("new.XLSX"), 1},
      {{dir.filePath("list.csv")}, {}, dir.filePath("list.csv.xlsx"), 1},
      {{dir.filePath("book")}, {Answer::Yes}, existing, 2},
      {{existing, dir.filePath("other")}, {Answer::No}, dir.filePath("other.xlsx"), 3},
      {{existing, std::nullopt}, {Answer::No}, std::nullopt, 3},
      {{std::nullopt}, {}, std::nullopt, 1},
  };
  // The suffix is added before the check for an existing file: "book" becomes "book.xlsx", which
  // exists, so two dialogs are recorded. Choosing the existing file, answering No and then
  // choosing "other" makes three: file, question, file. "new.XLSX" counts as having its suffix,
  // while "list.csv" gets a second one.
  for (const auto& c : cases) {
    ScriptedPrompts prompts;
    // A cancelled dialog has no path, so the empty text only fills the second argument.
    for (const auto& chosen : c.files) prompts.queueFile(chosen, chosen.value_or(QString()));
    for (Answer answer : c.answers) prompts.queueAnswer(answer);
    EXPECT_EQ(prompts.chooseSaveFile(request), c.saved);
    ASSERT_EQ(prompts.dialogs().size(), c.dialogs);
    EXPECT_TRUE(prompts.dialogs()[0].save);
    // Leftover answers would mean that a dialog expected by the case was never opened.
    EXPECT_FALSE(prompts.hasQueuedAnswers());
    if (c.dialogs > 1) {
      const DialogRecord& question = prompts.dialogs()[1];
      EXPECT_EQ(question.text, QStringLiteral("book.xlsx 已存在。\n您想要替换它吗？"));
      EXPECT_EQ(question.title, QStringLiteral("另存为"));
      EXPECT_EQ(question.buttons, Buttons::YesNo);
      // Buttons count from 1, so the default here is No and a careless Enter does not replace the
      // file.
      EXPECT_EQ(question.defaultButton, 2);
    }
  }
}

}  // namespace
}  // namespace partwright::ui
