/*
 * Operates the router panel as a user would and reads the calls recorded by the built-in router
 * program. Clicks and box changes reach the run callback, which executes a command at once against
 * the fixture's desktop and prompts. The zoom percentage comes from a second callback, read when
 * needed, so a test can change it between two clicks.
 */
#include "padstools/panel_controls.h"
#include "padstools/router_panel_window.h"

#include "../common/map_settings.h"
#include "automation/pads/pads.h"
#include "builtin/builtin_desktop.h"
#include "builtin/builtin_programs.h"
#include "builtin/pads/pads_application.h"
#include "ui/scripted_prompts.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

#include <algorithm>

namespace partwright::padstools {
namespace {

class RouterPanel : public ::testing::Test {
 protected:
  RouterPanel()
      : desktop_(builtin::builtinFactories(prompts_)),
        panel_(PanelServices{.run =
                                 [this](const PanelServices::Command& command) {
                                   command::CommandContext ctx{desktop_, prompts_, settings_};
                                   command(ctx);
                                 },
                             .showOpener = {},
                             .ending = {}},
               [this] { return zoomPercent_; }) {}

  builtin::pads::CallLog& startRouter() {
    app_ = desktop_.createPads(QStringLiteral("BlazeRouter.Application"));
    app_->openDocument(QStringLiteral(PARTWRIGHT_SOURCE_DIR "/examples/demo.pcb"));
    return dynamic_cast<builtin::pads::PadsApplication&>(*app_).callLog();
  }
  // Emitting the signal runs the panel's handlers without a mouse event; it does not make the row
  // current in the list.
  void click(QListWidget* list, int row) { emit list->clicked(list->model()->index(row, 0)); }

  ui::ScriptedPrompts prompts_;
  MapSettings settings_;
  builtin::BuiltinDesktop desktop_;
  QString zoomPercent_ = QStringLiteral("100");
  std::shared_ptr<automation::pads::Application> app_;
  Router panel_;
};

TEST_F(RouterPanel, AWorkListClickScalesByTheScaleBoxReadAsItsLeadingNumber) {
  auto& log = startRouter();
  panel_.Check6->setChecked(true);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  // A QLabel has no clicked signal, so the panel is reached by a mouse release sent straight to
  // the label.
  QCoreApplication::sendEvent(panel_.Label2, &release);  // "Loading Net"
  ASSERT_EQ(panel_.List1->count(), 11);
  EXPECT_EQ(panel_.Label5->text(), QStringLiteral("11"));
  click(panel_.List1, 0);
  // "abc" has no leading number and reads as 0, hence the scale of 0.0 expected below.
  zoomPercent_ = QStringLiteral("abc");
  log.clear();
  click(panel_.List2, 0);
  EXPECT_TRUE(panel_.Check5->isChecked());
  const auto scale = std::find_if(log.records().begin(), log.records().end(),
                                  [](const auto& r) { return r.call == "SetScale"; });
  // Checked before scale is used, since the end iterator must not be dereferenced.
  ASSERT_NE(scale, log.records().end());
  EXPECT_EQ(scale->args, QJsonArray{0.0});
}

TEST_F(RouterPanel, AnEmptyWorkListLeavesPadsRouterUntouchedBySelectRouting) {
  auto& log = startRouter();
  // Drops anything logged while the board was opened, so the log shows the panel's own calls.
  log.clear();
  panel_.Check7->setChecked(true);
  EXPECT_FALSE(panel_.Check7->isChecked());
  EXPECT_TRUE(log.records().empty());
  panel_.Check2->setChecked(true);  // "Route Optimize" clears the selection, twice, and stops
  EXPECT_FALSE(panel_.Check2->isChecked());
  EXPECT_EQ(log.callNames(),
            (QStringList{QStringLiteral("SelectObjects"), QStringLiteral("SelectObjects")}));
}

}  // namespace
}  // namespace partwright::padstools
