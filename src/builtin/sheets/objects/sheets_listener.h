#pragma once

namespace partwright::builtin::sheets {

class WorkbookModel;

// What the program's window hears from the engine. Cell changes are not announced one by one: the
// window compares SheetModel::revision() when it repaints.
class SheetsListener {
 public:
  virtual ~SheetsListener() = default;

  virtual void visibilityChanged(bool /*visible*/) {}
  virtual void windowStateChanged(int /*state*/) {}
  // A workbook was added, opened, closed or renamed, or sheets were added, removed, moved, renamed.
  virtual void workbooksChanged() {}
  // The active workbook or its active sheet changed.
  virtual void activeChanged() {}
};

}  // namespace partwright::builtin::sheets
