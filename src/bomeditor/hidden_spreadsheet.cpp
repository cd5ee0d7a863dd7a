/*
 * Hides the spreadsheet on construction and sets its window state and visibility again on
 * destruction, so leaving the scope is what ends the hiding.
 */
#include "bomeditor/hidden_spreadsheet.h"

#include "automation/spreadsheet/application.h"
#include "command/skip_failed_step.h"

namespace partwright::bomeditor {

namespace sheets = automation::sheets;

HiddenSpreadsheet::HiddenSpreadsheet(std::shared_ptr<sheets::Application> app)
    : app_(std::move(app)) {
  // Both values are read before the hiding; a failed read leaves the member defaults, visible and
  // Normal.
  command::skipFailedStep([&] { visible_ = app_->visible(); });
  command::skipFailedStep([&] { state_ = app_->windowState(); });
  command::skipFailedStep([&] { app_->setVisible(false); });
}

HiddenSpreadsheet::~HiddenSpreadsheet() {
  const sheets::WindowState state = finished_ ? sheets::WindowState::Minimized : state_;
  const bool visible = finished_ ? true : visible_;
  command::skipFailedStep([&] { app_->setWindowState(state); });
  command::skipFailedStep([&] { app_->setVisible(visible); });
}

}  // namespace partwright::bomeditor
