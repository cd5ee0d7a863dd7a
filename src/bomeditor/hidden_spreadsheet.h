#pragma once

#include "automation/spreadsheet/sheet_constants.h"

#include <memory>

namespace partwright::automation::sheets {
class Application;
}

namespace partwright::bomeditor {

// Hides the spreadsheet program while a database workbook is read or rebuilt. A finished run
// leaves it minimised and visible; any other way out gives it back its former Visible and
// WindowState.
class HiddenSpreadsheet {
 public:
  explicit HiddenSpreadsheet(std::shared_ptr<automation::sheets::Application> app);
  ~HiddenSpreadsheet();
  HiddenSpreadsheet(const HiddenSpreadsheet&) = delete;
  HiddenSpreadsheet& operator=(const HiddenSpreadsheet&) = delete;

  void finished() { finished_ = true; }

 private:
  std::shared_ptr<automation::sheets::Application> app_;
  bool visible_ = true;
  automation::sheets::WindowState state_ = automation::sheets::WindowState::Normal;
  bool finished_ = false;
};

}  // namespace partwright::bomeditor
