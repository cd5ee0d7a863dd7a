/*
 * Drives the visibility panel by ticking its boxes and checks which calls reach the built-in
 * layout program through its call log. A box change passes a command to the run callback, which
 * makes a context and executes it at once. The fixture plays the panel's host, so it also counts
 * the requests to show the opener. A separate test covers the text for unit numbers.
 */
#include "padstools/layout_visibility_commands.h"
#include "padstools/layout_visibility_window.h"

#include "../common/map_settings.h"
#include "automation/pads/pads.h"
#include "builtin/builtin_desktop.h"
#include "builtin/builtin_programs.h"
#include "builtin/pads/pads_application.h"
#include "ui/scripted_prompts.h"

#include <gtest/gtest.h>

#include <QCheckBox>

namespace partwright::padstools {
namespace {

class LayoutVisibilityPanel : public ::testing::Test {
 protected:
  LayoutVisibilityPanel()
      : desktop_(builtin::builtinFactories(prompts_)),
        panel_(PanelServices{.run =
                                 [this](const PanelServices::Command& command) {
                                   command::CommandContext ctx{desktop_, prompts_, settings_};
                                   command(ctx);
                                 },
                             .showOpener = [this] { ++openerShown_; },
                             .ending = {}}) {}

  builtin::pads::CallLog& startLayout() {
    auto app = desktop_.createPads(QStringLiteral("PowerPCB.Application"));
    app->openDocument(QStringLiteral(PARTWRIGHT_SOURCE_DIR "/examples/demo.pcb"));
    app_ = app;
    return dynamic_cast<builtin::pads::PadsApplication&>(*app).callLog();
  }

  ui::ScriptedPrompts prompts_;
  MapSettings settings_;
  builtin::BuiltinDesktop desktop_;
  int openerShown_ = 0;
  std::shared_ptr<automation::pads::Application> app_;
  // Stays last: its callbacks use the desktop, prompts, settings and counter above, which must be
  // built before it and destroyed after it.
  可视工具条 panel_;
};

TEST_F(LayoutVisibilityPanel, AllSendsOnlyTheBoxesThatChangeInBoxOrder) {
  auto& log = startLayout();
  panel_.A[2]->setChecked(false);  // Layer_3: the board has no layer 3
  panel_.A[6]->setChecked(false);  // Solder_Top
  // Drops the calls made so far, those of the two boxes above included, so the counts below belong
  // to AN alone.
  log.clear();
  panel_.AN->setChecked(false);
  // Eleven boxes change; the board has no layer 4 either, so ten layers are hidden.
  ASSERT_EQ(log.records().size(), 10u);
  EXPECT_EQ(log.records().front().args, (QJsonArray{QStringLiteral("Top"), false}));
  EXPECT_EQ(log.records()[4].args, (QJsonArray{QStringLiteral("Solder Mask Bottom"), false}));
  log.clear();
  panel_.BN->setChecked(true);  // already ticked, as every member
  EXPECT_TRUE(log.records().empty());
  // The box's index is the first argument of the call, so box 13 sends 13, with 0 for unticked.
  panel_.B[13]->setChecked(false);
  EXPECT_EQ(log.records().back().call, QStringLiteral("SetVisibility"));
  EXPECT_EQ(log.records().back().args, (QJsonArray{13, 0}));
}

TEST_F(LayoutVisibilityPanel, WithoutLayoutOnlyTheBoxChangesAndCloseOnlyHides) {
  panel_.show();
  panel_.B[0]->setChecked(false);
  EXPECT_FALSE(panel_.B[0]->isChecked());
  // close() returns false because the close is refused; the panel hides itself and asks for the
  // opener instead.
  EXPECT_FALSE(panel_.close());
  EXPECT_FALSE(panel_.isVisible());
  EXPECT_EQ(openerShown_, 1);
  EXPECT_TRUE(prompts_.dialogs().empty());
}

TEST(UnitName, NamesTheFiveUnitsAndWritesAnyOtherNumber) {
  EXPECT_EQ(unitName(0), QStringLiteral("Current"));
  EXPECT_EQ(unitName(2), QStringLiteral("Mil"));
  EXPECT_EQ(unitName(4), QStringLiteral("MM"));
  EXPECT_EQ(unitName(7), QStringLiteral("7"));
}

}  // namespace
}  // namespace partwright::padstools
