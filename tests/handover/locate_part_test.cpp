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

  // Clears the log after opening the design, so the call lists compared later hold only what
  // locatePart did. The returned reference is used after the local handle is gone and therefore
  // relies on the desktop keeping the program alive.
  builtin::pads::PadsApplication& start(PadsProgram program, const QString& design) {
    auto app = desktop_.createPads(automation::padsClassName(program));
    app->openDocument(fixture(design));
    auto& builtin = dynamic_cast<builtin::pads::PadsApplication&>(*app);
    builtin.callLog().clear();
    return builtin;
  }
  // The BOM editor's location: quiet, the jumper of the name too.
  QString locate(PadsProgram program, const QString& designator, const QString& ratio = {}) {
    command::CommandContext ctx{desktop_, prompts_, settings_};
    LocateRequest request{.program = program,
                          .name = designator,
                          .layerShow = {},
                          .zoomPercent = ratio,
                          .quiet = true,
                          .withJumper = true};
    const LocateResult result = locatePart(ctx, request);
    EXPECT_TRUE(result.ranToEnd);
    return result.partLine;
  }
  // Lists components only, in the order of the design; a selected jumper does not show up here and
  // has to be checked through findJumper.
  static QStringList selected(builtin::pads::PadsApplication& app) {
    QStringList names;
    for (const auto& c : app.design()->components)
      if (app.design()->isSelected(*c)) names << c->name;
    return names;
  }

  // Must stay declared before the desktop: members are initialised in declaration order, and the
  // constructor passes the prompts to the factories that build the desktop.
  ui::ScriptedPrompts prompts_;
  MapSettings settings_;
  builtin::BuiltinDesktop desktop_;
};

TEST_F(LocatePartTest, LayoutSelectsZoomsAndScalesByTheRatio) {
  auto& layout = start(PadsProgram::Layout, QStringLiteral("small.pcb"));
  // The ratio is given with a trailing x and still counts as 100, which the scale of 50 below
  // confirms.
  EXPECT_EQ(locate(PadsProgram::Layout, QStringLiteral("R2"), QStringLiteral("100x")),
            QStringLiteral("R2  R0603  4.7K"));
  EXPECT_EQ(selected(layout), QStringList{QStringLiteral("R2")});
  const auto& view = layout.design()->view;
  // The fit around R2's centre, padded by 100 mils: a box 200 across, zoom 500.
  EXPECT_DOUBLE_EQ(view.zoom, 500);
  EXPECT_DOUBLE_EQ(view.scale, 50);  // zoom x 0.001 x 100
  // The selection has to be made before SetExtentsToSelection, which fits the view to it, and the
  // scale is set after that fit.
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
  // The sheet is activated before the component is selected, and the macro comes last because it
  // zooms to whatever is selected by then.
  EXPECT_EQ(logic.callLog().callNames(),
            (QStringList{"SelectObjects", "Sheet.Activate", "SetExtents", "Component.Selected",
                         "RunMacro", "ZoomToSelection"}));
  ASSERT_EQ(logic.state().ranMacros.size(), 1u);
  EXPECT_EQ(logic.state().ranMacros[0].file, QStringLiteral("<DefaultFilePath>\\temp.MCR"));
  EXPECT_EQ(logic.state().ranMacros[0].bytes, QByteArray("ObjectView1.ZoomToSelection()\r\n"));
  // The macro file is gone once the run is over; hidden files are listed too, so a leftover cannot
  // escape the check.
  EXPECT_TRUE(QDir(logic.defaultFilePath()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(LocatePartTest, MissingPartClearsTheSelectionAndStillZooms) {
  auto& logic = start(PadsProgram::Logic, QStringLiteral("small.sch"));
  EXPECT_EQ(locate(PadsProgram::Logic, QStringLiteral("R99")), QString());
  EXPECT_TRUE(selected(logic).isEmpty());
  // Without a part there is no sheet to activate and nothing to select, yet the macro still runs.
  EXPECT_EQ(logic.callLog().callNames(),
            (QStringList{"SelectObjects", "RunMacro", "ZoomToSelection"}));
  // Logic is still running on the same desktop here, so the request's program decides which of the
  // two is searched.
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

TEST_F(LocatePartTest, LogicWithoutADesignDoesNothingFurther) {
  // Skips the start helper because that would open a design. The log is not cleared either, so the
  // test looks only for the absence of RunMacro instead of comparing the whole list.
  auto app = desktop_.createPads(automation::padsClassName(PadsProgram::Logic));
  auto& logic = dynamic_cast<builtin::pads::PadsApplication&>(*app);
  EXPECT_EQ(locate(PadsProgram::Logic, QStringLiteral("R1")), QString());
  EXPECT_FALSE(logic.callLog().callNames().contains(QStringLiteral("RunMacro")));
  EXPECT_TRUE(prompts_.dialogs().empty());
}

}  // namespace
}  // namespace partwright::handover
