#pragma once

#include <memory>

namespace partwright::automation::sheets {
class Application;
}

namespace partwright::bomeditor {

// Switches the spreadsheet's DisplayAlerts off while it lives and on again on every way out, so
// that a command that stops early never leaves the spreadsheet silent.
class AlertsOff {
 public:
  explicit AlertsOff(std::shared_ptr<automation::sheets::Application> app);
  ~AlertsOff();
  AlertsOff(const AlertsOff&) = delete;
  AlertsOff& operator=(const AlertsOff&) = delete;

 private:
  std::shared_ptr<automation::sheets::Application> app_;
};

}  // namespace partwright::bomeditor
