/*
 * Keeps the sheet order and the active position in step, so the index goes on naming the same
 * sheet while that sheet exists. Changes to the list also mark the workbook changed. Callers of
 * removeSheet and moveSheet must pass valid positions; only addSheet turns an out-of-range one
 * into the end.
 */
#include "builtin/sheets/engine/workbook_model.h"

#include <stdexcept>

namespace partwright::builtin::sheets {

WorkbookModel::WorkbookModel(const QString& name) : name_(name) {}

int WorkbookModel::indexOf(const SheetModel* sheet) const {
  for (int i = 0; i < sheetCount(); ++i)
    if (sheets_[i].get() == sheet) return i;
  return -1;
}

std::shared_ptr<SheetModel> WorkbookModel::findSheet(const QString& name) const {
  for (const auto& sheet : sheets_)
    if (sheet->name().compare(name, Qt::CaseInsensitive) == 0) return sheet;
  return nullptr;
}

std::shared_ptr<SheetModel> WorkbookModel::addSheet(const QString& name, int position) {
  auto sheet = std::make_shared<SheetModel>(*this, name);
  if (position < 0 || position > sheetCount()) position = sheetCount();
  sheets_.insert(sheets_.begin() + position, sheet);
  // The count test keeps the first sheet at index 0; later, inserting at 1 while 1 is active gives
  // 2.
  if (position <= activeSheet_ && sheetCount() > 1) ++activeSheet_;
  markChanged();
  return sheet;
}

void WorkbookModel::removeSheet(int index) {
  sheets_.erase(sheets_.begin() + index);
  // Removing the active last sheet of three leaves index 2 past the end, so it becomes 1.
  if (activeSheet_ > index || activeSheet_ >= sheetCount()) --activeSheet_;
  if (activeSheet_ < 0) activeSheet_ = 0;
  markChanged();
}

void WorkbookModel::moveSheet(int from, int to) {
  if (from == to) return;
  const auto active = sheets_[activeSheet_];
  auto sheet = sheets_[from];
  sheets_.erase(sheets_.begin() + from);
  // TO counts positions after the removal.
  sheets_.insert(sheets_.begin() + to, sheet);
  activeSheet_ = indexOf(active.get());
  markChanged();
}

QString WorkbookModel::nextSheetName() {
  for (;;) {
    const QString name = QStringLiteral("Sheet%1").arg(++sheetCounter_);
    if (!findSheet(name)) return name;
  }
}

}  // namespace partwright::builtin::sheets
