#include "handover/locate_part.h"
#include "../common/map_settings.h"
#include "automation/pads/pads.h"
#include "builtin/builtin_desktop.h"
#include "builtin/builtin_programs.h"
#include "builtin/pads/pads_application.h"
#include "command/command_context.h"
#include "handover/run_logic_macro.h"
#include "ui/scripted_prompts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace partwright::handover {
namespace {

using automation::PadsProgram;
namespace pads = automation::pads;

QString fixture(const QString& name) { return QStringLiteral(PARTWRIGHT_FIXTURES "/pads/") + name; }

class LocatePartTest : public ::testing::Test {
 protected:
  LocatePartTest() : desktop_(builtin::builtinFactories(prompts_)) {}

  builtin::pads::PadsApplication& start(PadsProgram program, const QString& design) {
    auto app = desktop_.createPads(automation::padsClassName(program));
    app->openDocument(fixture(design));
    auto& builtin = dynamic_cast<builtin::pads::PadsApplication&>(*app);
    builtin.callLog().clear();
    return builtin;
  }
  QString locate(PadsProgram program, const QString& designator, const QString& ratio = {}) {
    command::CommandContext ctx{desktop_, prompts_, settings_};
    return LocatePart(ctx, program, designator, ratio);
  }
  static QStringList selected(builtin::pads::PadsApplication& app) {
    QStringList names;
    for (const auto& c : app.design()->components)
      if (app.design()->isSelected(*c)) names << c->name;
    return names;
  }

  ui::ScriptedPrompts prompts_;
  MapSettings settings_;
  builtin::BuiltinDesktop desktop_;
};

TEST_F(LocatePartTest, LayoutSelectsZoomsAndScalesByTheRatio) {
  auto& layout = start(PadsProgram::Layout, QStringLiteral("small.pcb"));
  EXPECT_EQ(locate(PadsProgram::Layout, QStringLiteral("R2"), QStringLiteral(" 1 00x")),
            QStringLiteral("R2  R0603  4.7K"));
  EXPECT_EQ(selected(layout), QStringList{QStringLiteral("R2")});
  const auto& view = layout.design()->view;
  // The fit around R2's centre, padded by 100 mils: a box 200 across, zoom 500.
  EXPECT_DOUBLE_EQ(view.zoom, 500);
  EXPECT_DOUBLE_EQ(view.scale, 50);  // zoom x 0.001 x 100
  EXPECT_EQ(layout.callLog().callNames(),
            (QStringList{"SelectObjects", "Component.Selected", "SetExtentsToSelection", "SetScale",
                         "Refresh"}));
}

TEST_F(LocatePartTest, LayoutJumperIsSelectedWithoutALine) {
  auto& layout = start(PadsProgram::Layout, QStringLiteral("small.pcb"));
  EXPECT_EQ(locate(PadsProgram::Layout, QStringLiteral("JMP1"), QStringLiteral("abc")), QString());
  EXPECT_TRUE(layout.design()->findJumper(QStringLiteral("JMP1"))->selected);
  EXPECT_DOUBLE_EQ(layout.design()->view.scale, 0);  // a ratio that is no number
}

TEST_F(LocatePartTest, LogicShowsTheGateSheetSelectsAndRunsTheZoomMacro) {
  auto& logic = start(PadsProgram::Logic, QStringLiteral("small.sch"));
  EXPECT_EQ(locate(PadsProgram::Logic, QStringLiteral("C1")), QStringLiteral("C1  C0603  100NF"));
  EXPECT_EQ(selected(logic), QStringList{QStringLiteral("C1")});
  EXPECT_EQ(logic.design()->activeSheet, QStringLiteral("Power"));
  EXPECT_EQ(logic.callLog().callNames(),
            (QStringList{"SelectObjects", "Sheet.Activate", "SetExtents", "Component.Selected",
                         "RunMacro", "ZoomToSelection"}));
  ASSERT_EQ(logic.state().ranMacros.size(), 1u);
  EXPECT_EQ(logic.state().ranMacros[0].file, QStringLiteral("<DefaultFilePath>\\temp.MCR"));
  EXPECT_EQ(logic.state().ranMacros[0].bytes, QByteArray("ObjectView1.ZoomToSelection()\r\n"));
  EXPECT_TRUE(QDir(logic.defaultFilePath()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(LocatePartTest, MissingPartClearsTheSelectionAndStillZooms) {
  auto& logic = start(PadsProgram::Logic, QStringLiteral("small.sch"));
  EXPECT_EQ(locate(PadsProgram::Logic, QStringLiteral("R99")), QString());
  EXPECT_TRUE(selected(logic).isEmpty());
  EXPECT_EQ(logic.callLog().callNames(),
            (QStringList{"SelectObjects", "SetExtents", "RunMacro", "ZoomToSelection"}));
  auto& layout = start(PadsProgram::Layout, QStringLiteral("small.pcb"));
  EXPECT_EQ(locate(PadsProgram::Layout, QStringLiteral("R99"), QStringLiteral("100")), QString());
  EXPECT_TRUE(selected(layout).isEmpty());  // U1 was selected in the file
}

TEST_F(LocatePartTest, ProgramNotRunningDoesNothing) {
  EXPECT_EQ(locate(PadsProgram::Logic, QStringLiteral("R1")), QString());
  EXPECT_EQ(locate(PadsProgram::Layout, QStringLiteral("R1"), QStringLiteral("100")), QString());
  EXPECT_TRUE(prompts_.dialogs().empty());
}

TEST_F(LocatePartTest, PartWithoutValueShowsNothing) {
  start(PadsProgram::Layout, QStringLiteral("small.pcb"));
  EXPECT_EQ(locate(PadsProgram::Layout, QStringLiteral("U1"), QStringLiteral("100")),
            QStringLiteral("U1  SO8  Nothing"));
}

TEST(ZoomRatio, BlanksTabsAndLineFeedsAreLeftOutWhereverTheyStand) {
  EXPECT_DOUBLE_EQ(zoomRatio(QStringLiteral("100")), 100);
  EXPECT_DOUBLE_EQ(zoomRatio(QStringLiteral(" 1\t2\n5.5%")), 125.5);
  EXPECT_DOUBLE_EQ(zoomRatio(QStringLiteral("x100")), 0);
  EXPECT_DOUBLE_EQ(zoomRatio(QString()), 0);
}

class RunLogicMacroTest : public LocatePartTest {};

TEST_F(RunLogicMacroTest, UnwritableFolderStopsBeforeRunMacroWithAMessage) {
  auto& logic = start(PadsProgram::Logic, QStringLiteral("small.sch"));
  const QString folder = logic.defaultFilePath();
  // A folder where temp.mcr should be makes the write fail whoever runs the test.
  ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("temp.mcr")));
  prompts_.queueAnswer(ui::Answer::Ok);
  EXPECT_FALSE(RunLogicMacro(prompts_, logic, LogicZoomMacro()));
  EXPECT_FALSE(logic.callLog().callNames().contains(QStringLiteral("RunMacro")));
  ASSERT_EQ(prompts_.dialogs().size(), 1u);
  EXPECT_TRUE(prompts_.dialogs()[0].text.startsWith(
      QStringLiteral("无法写入宏文件 ") + QDir(folder).filePath(QStringLiteral("temp.mcr"))));
}

TEST_F(RunLogicMacroTest, RefusedMacroStillDeletesTheFileAndReplacesAnOlderOne) {
  auto& logic = start(PadsProgram::Logic, QStringLiteral("small.sch"));
  const QString path = QDir(logic.defaultFilePath()).filePath(QStringLiteral("temp.mcr"));
  {
    QFile older(path);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("old macro text that is longer\r\n");
  }
  EXPECT_FALSE(RunLogicMacro(prompts_, logic, {QStringLiteral("Application.Quit()")}));
  ASSERT_EQ(logic.state().ranMacros.size(), 1u);
  EXPECT_EQ(logic.state().ranMacros[0].bytes, QByteArray("Application.Quit()\r\n"));
  EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(RunLogicMacroTest, LineBreakInsideALineIsRefusedBeforeAnyFile) {
  auto& logic = start(PadsProgram::Logic, QStringLiteral("small.sch"));
  prompts_.queueAnswer(ui::Answer::Ok);
  EXPECT_FALSE(RunLogicMacro(
      prompts_, logic, {QStringLiteral("ObjectView1.ZoomToSelection()\r\nApplication.Quit()")}));
  EXPECT_TRUE(logic.callLog().records().empty());
  EXPECT_TRUE(QDir(logic.defaultFilePath()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(RunLogicMacroTest, FileCanBeRunSeveralTimesBeforeItGoes) {
  auto& logic = start(PadsProgram::Logic, QStringLiteral("small.sch"));
  QString path;
  {
    LogicMacroFile file(logic, LogicZoomMacro());
    path = file.path();
    file.run();
    file.run();
    EXPECT_TRUE(QFileInfo::exists(path));
  }
  EXPECT_EQ(logic.state().ranMacros.size(), 2u);
  EXPECT_FALSE(QFileInfo::exists(path));
}

}  // namespace
}  // namespace partwright::handover
