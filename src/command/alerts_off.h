#pragma once

#include "automation/spreadsheet/application.h"

#include <memory>

namespace partwright::command {

// Turns the spreadsheet's alerts off for its lifetime and on again at every way out. A failure
// to switch them is passed over, as the command's other guarded steps are.
class AlertsOff final {
 public:
  explicit AlertsOff(std::shared_ptr<automation::sheets::Application> app);
  ~AlertsOff();
  AlertsOff(const AlertsOff&) = delete;
  AlertsOff& operator=(const AlertsOff&) = delete;

 private:
  std::shared_ptr<automation::sheets::Application> app_;
};

}  // namespace partwright::command
