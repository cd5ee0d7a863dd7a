/*
 * Runs the renumber and keyword-filter commands on the example schematic in the built-in logic
 * program. A renumber run leaves traces that are checked together: the part names, the text file
 * in the home folder, and the dialogs or opened viewer files. The home folder is a temporary one
 * and the clock is fixed, so the report can be compared character by character. Answers and inputs
 * are queued before the command runs.
 */
#include "padstools/renumber_commands.h"
#include "../common/map_settings.h"
#include "automation/pads/pads.h"
#include "builtin/builtin_desktop.h"
#include "builtin/builtin_programs.h"
#include "builtin/pads/pads_application.h"
#include "common/scoped_fixed_clock.h"
#include "ui/scripted_prompts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace partwright::padstools {
namespace {

namespace ap = automation::pads;

class RenumberCommands : public ::testing::Test {
 protected:
  RenumberCommands() : desktop_(builtin::builtinFactories(prompts_)) {
    // The report goes to the folder named here; home_ is a member, so its folder exists before
    // this body runs.
    qputenv("PARTWRIGHT_HOME", home_.path().toUtf8());
  }
  // Tests in one process share the environment, and home_ deletes its folder on destruction, so
  // the variable must not outlive the fixture.
  ~RenumberCommands() override { qunsetenv("PARTWRIGHT_HOME"); }

  std::shared_ptr<ap::Application> startLogic() {
    auto app = desktop_.createPads(QStringLiteral("PowerLogic.Application"));
    app->openDocument(QStringLiteral(PARTWRIGHT_SOURCE_DIR "/examples/demo.sch"));
    return app;
  }
  void select(ap::Application& app, const QStringList& names) {
    auto parts = app.activeDocument()->components();
    // Selection is a flag on the part, so the order of the names here has no bearing on the order
    // of handling.
    for (const QString& name : names) parts->item(name)->setSelected(true);
  }
  QStringList names(ap::Application& app) {
    QStringList result;
    for (const auto& part : app.activeDocument()->components()->items()) result << part->name();
    return result;
  }
  QStringList messages() const {
    QStringList texts;
    for (const auto& dialog : prompts_.dialogs()) texts << dialog.title + u'|' + dialog.text;
    return texts;
  }
  QString report() const {
    QFile file(QDir(home_.path()).filePath(QStringLiteral("temp.txt")));
    // A report that was never written reads as "(none)", which tells it apart from an empty file.
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("(none)");
    return QString::fromUtf8(file.readAll());
  }
  command::CommandContext ctx() { return {desktop_, prompts_, settings_}; }

  QTemporaryDir home_;
  ScopedFixedClock clock_{QDateTime(QDate(2026, 12, 31), QTime(9, 0))};
  ui::ScriptedPrompts prompts_;
  MapSettings settings_;
  builtin::BuiltinDesktop desktop_;
};

TEST_F(RenumberCommands, RenamesInCollectionOrderAndReportsARefusal) {
  auto app = startLogic();
  // Handled in collection order (R9, R10, C3), each new name held by another part.
  select(*app, {QStringLiteral("C3"), QStringLiteral("R10"), QStringLiteral("R9")});
  prompts_.queueAnswer(ui::Answer::Ok);
  auto c = ctx();
  // The count goes on after a refusal: R9 is offered R1, R10 is offered R2, and C3 starts again at
  // C1 because the prefix changes.
  renumberSelectedParts(c, QString(), QStringLiteral("1"));
  const QStringList now = names(*app);
  EXPECT_TRUE(now.contains(QStringLiteral("R9")));  // R1 is held: refused
  EXPECT_TRUE(now.contains(QStringLiteral("R10")));
  EXPECT_TRUE(now.contains(QStringLiteral("C3")));
  EXPECT_EQ(report(),
            QStringLiteral("Part Number Changes for demo.sch on 2026-12-31\r\n"
                           "R9\tRES-0603\t ***Not Changed ***  Part Number: R1 Already In Use.\r\n"
                           "R10\tRES-0603\t ***Not Changed ***  Part Number: R2 Already In Use.\r\n"
                           "C3\tCAP-0603\t ***Not Changed ***  Part Number: C1 Already In Use.\r\n"
                           "Total part numbers changed:  0 \r\n"));
  EXPECT_EQ(messages(),
            QStringList{QStringLiteral("Partwright| All Part Numbers Are Already In Use.")});
  EXPECT_TRUE(desktop_.viewerFiles().isEmpty());
}

TEST_F(RenumberCommands, AGivenPrefixRenamesAndShowsTheReport) {
  auto app = startLogic();
  select(*app, {QStringLiteral("R1"), QStringLiteral("C1"), QStringLiteral("U1")});
  auto c = ctx();
  renumberSelectedParts(c, QStringLiteral("X"), QStringLiteral("5"));
  const QStringList now = names(*app);
  // Positions do not move on a rename: R1, C1 and U1 stand at 0, 10 and 25 in the collection, and
  // the given prefix counts through all three without starting again.
  EXPECT_EQ(now[0], QStringLiteral("X5"));
  EXPECT_EQ(now[10], QStringLiteral("X6"));
  EXPECT_EQ(now[25], QStringLiteral("X7"));
  EXPECT_TRUE(report().endsWith(QStringLiteral("Total part numbers changed:  3 \r\n")));
  ASSERT_EQ(desktop_.viewerFiles().size(), 1);
  EXPECT_TRUE(desktop_.viewerFiles()[0].endsWith(QStringLiteral("/temp.txt")));
  EXPECT_TRUE(prompts_.dialogs().empty());
}

TEST_F(RenumberCommands, NothingSelectedOrNoLogicSaysSoWithoutAReport) {
  prompts_.queueAnswer(ui::Answer::Ok);
  prompts_.queueAnswer(ui::Answer::Ok);
  auto c = ctx();
  // No program runs yet at this call; the second has one with nothing selected, and both end in
  // the same message.
  renumberSelectedParts(c, QString(), QStringLiteral("1"));
  startLogic();
  renumberSelectedParts(c, QString(), QStringLiteral("1"));
  EXPECT_EQ(messages(), (QStringList{QStringLiteral("PartwrightTool|没有选择元件"),
                                     QStringLiteral("PartwrightTool|没有选择元件")}));
  EXPECT_EQ(report(), QStringLiteral("(none)"));
}

TEST_F(RenumberCommands, AFailedPartTypeReadAbandonsTheRunKeepingTheLinesSoFar) {
  auto app = startLogic();
  select(*app, {QStringLiteral("R1"), QStringLiteral("R2")});
  auto& builtinApp = dynamic_cast<builtin::pads::PadsApplication&>(*app);
  // Only the read on R2 fails, so R1 is already renamed and reported when the run breaks off.
  builtinApp.callLog().failCallOn(QStringLiteral("Component.PartType"), QStringLiteral("R2"), 91);
  prompts_.queueAnswer(ui::Answer::Ok);
  auto c = ctx();
  renumberSelectedParts(c, QStringLiteral("Z"), QStringLiteral("1"));
  EXPECT_EQ(names(*app)[0], QStringLiteral("Z1"));
  EXPECT_EQ(names(*app)[1], QStringLiteral("R2"));
  // No total line follows, and the closing message is the one used when nothing was changed.
  EXPECT_EQ(report(), QStringLiteral("Part Number Changes for demo.sch on 2026-12-31\r\n"
                                     "R1\tRES-0603\tChanged to: Z1\r\n"));
  EXPECT_EQ(messages(),
            QStringList{QStringLiteral("Partwright| All Part Numbers Are Already In Use.")});
  EXPECT_TRUE(desktop_.viewerFiles().isEmpty());
}

TEST_F(RenumberCommands, FilterSelectsNamesHoldingTheKeywordInAnyCase) {
  auto app = startLogic();
  // C1 is selected beforehand to show that the filter replaces the selection: it is missing from
  // the result.
  select(*app, {QStringLiteral("C1")});
  prompts_.queueInput(QStringLiteral("r1"));
  prompts_.queueAnswer(ui::Answer::Ok);
  auto c = ctx();
  selectPartsByKeyword(c);
  QStringList selected;
  for (const auto& part : app->activeDocument()->components()->items()) {
    if (part->selected()) selected << part->name();
  }
  EXPECT_EQ(selected, (QStringList{QStringLiteral("R1"), QStringLiteral("R10")}));
  EXPECT_EQ(app->statusBarText(), QStringLiteral("Loading Date,Please Wait!!!"));
  EXPECT_EQ(messages().last(), QStringLiteral("Partwright|     Okay!"));
}

TEST_F(RenumberCommands, FilterWithAnUnclosedBracketSelectsNothing) {
  auto app = startLogic();
  prompts_.queueInput(QStringLiteral("R[1"));
  prompts_.queueAnswer(ui::Answer::Ok);
  auto c = ctx();
  // An exception thrown over the bad pattern would fail this test too, before the count is read.
  selectPartsByKeyword(c);
  EXPECT_EQ(
      app->activeDocument()->getObjects(ap::ObjectType::Component, std::nullopt, true)->count(), 0);
}

TEST_F(RenumberCommands, FilterStopsOnAnEmptyAnswerAndQuietlyWithoutLogic) {
  // The first call takes the missing input and stops; the second gets a keyword but finds no
  // program to apply it to.
  prompts_.queueInput(std::nullopt);
  prompts_.queueInput(QStringLiteral("R"));
  auto c = ctx();
  selectPartsByKeyword(c);
  selectPartsByKeyword(c);
  EXPECT_EQ(prompts_.dialogs().size(), 2u);  // the two input boxes, nothing more
}

}  // namespace
}  // namespace partwright::padstools
