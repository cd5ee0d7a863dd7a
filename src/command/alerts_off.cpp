/*
 * Switches display alerts off on construction and on in the destructor, which sets true whatever
 * the setting was before.
 */
#include "command/alerts_off.h"

#include "command/skip_failed_step.h"

namespace partwright::command {

AlertsOff::AlertsOff(std::shared_ptr<automation::sheets::Application> app) : app_(std::move(app)) {
  command::skipFailedStep([&] { app_->setDisplayAlerts(false); });
}

AlertsOff::~AlertsOff() {
  command::skipFailedStep([&] { app_->setDisplayAlerts(true); });
}

}  // namespace partwright::command
