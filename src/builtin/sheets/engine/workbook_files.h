#pragma once

#include <QString>

#include <memory>

namespace partwright::builtin::sheets {

class WorkbookModel;

// The file formats behind Workbooks.Open, Workbook.Save and SaveAs, kept apart from the engine so
// the engine works (without files) before and without them. Both calls throw
// automation::AutomationError 1004 with a description naming the file when they fail.
class WorkbookFiles {
 public:
  virtual ~WorkbookFiles() = default;

  // Reads a .xlsx, .xls or .csv file into a new workbook (name = file name, fullPath = PATH,
  // changed = false); the active sheet is the file's, or the first.
  virtual std::unique_ptr<WorkbookModel> load(const QString& path) = 0;
  // Writes WORKBOOK to PATH in the format of its extension (.xlsx; others refused).
  virtual void save(const WorkbookModel& workbook, const QString& path) = 0;
};

}  // namespace partwright::builtin::sheets
