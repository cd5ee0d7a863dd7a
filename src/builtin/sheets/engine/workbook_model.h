#pragma once

#include "builtin/sheets/engine/format_table.h"
#include "builtin/sheets/engine/sheet_model.h"

#include <QString>

#include <memory>
#include <vector>

namespace partwright::builtin::sheets {

// One workbook: its sheets in order, the format table they share, its name and file, and whether
// it changed since it was last saved or opened. Sheet positions here are 0-based.
class WorkbookModel {
 public:
  explicit WorkbookModel(const QString& name);
  WorkbookModel(const WorkbookModel&) = delete;
  WorkbookModel& operator=(const WorkbookModel&) = delete;

  // "Book1" before the first save, else the file name with extension.
  const QString& name() const { return name_; }
  void setName(const QString& name) { name_ = name; }
  // The absolute path of the workbook's file; empty before the first save.
  const QString& fullPath() const { return fullPath_; }
  void setFullPath(const QString& path) { fullPath_ = path; }
  // True after any change; loaders and savers set it to false.
  bool changed() const { return changed_; }
  void setChanged(bool changed) { changed_ = changed; }
  void markChanged() { changed_ = true; }

  FormatTable& formats() { return formats_; }
  const FormatTable& formats() const { return formats_; }

  int sheetCount() const { return static_cast<int>(sheets_.size()); }
  const std::vector<std::shared_ptr<SheetModel>>& sheets() const { return sheets_; }
  const std::shared_ptr<SheetModel>& sheet(int index) const { return sheets_.at(index); }
  // -1 when the sheet is not in this workbook.
  int indexOf(const SheetModel* sheet) const;
  // By name, without case; null when none.
  std::shared_ptr<SheetModel> findSheet(const QString& name) const;
  // Inserts a new empty sheet at POSITION (the end when -1).
  std::shared_ptr<SheetModel> addSheet(const QString& name, int position = -1);
  void removeSheet(int index);
  void moveSheet(int from, int to);
  // "Sheet<n>" with the next number no sheet of this workbook uses.
  QString nextSheetName();

  int activeSheetIndex() const { return activeSheet_; }
  void setActiveSheetIndex(int index) { activeSheet_ = index; }

 private:
  QString name_;
  QString fullPath_;
  bool changed_ = false;
  FormatTable formats_;
  std::vector<std::shared_ptr<SheetModel>> sheets_;
  int activeSheet_ = 0;
  int sheetCounter_ = 0;
};

}  // namespace partwright::builtin::sheets
