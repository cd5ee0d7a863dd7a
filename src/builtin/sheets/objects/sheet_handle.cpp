/*
 * Resolves a handle's weak pointers to live models on each call, raising the Refused error when
 * one is gone. The workbook is checked before the sheet.
 */
#include "builtin/sheets/objects/sheet_handle.h"

#include "automation/automation_error.h"

namespace partwright::builtin::sheets {

void refuse(const QString& description) {
  throw automation::AutomationError(automation::ErrorCode::Refused, description);
}

std::shared_ptr<WorkbookModel> SheetHandle::workbookPtr() const {
  auto book = workbook_.lock();
  if (!book) refuse(QStringLiteral("The workbook is closed."));
  return book;
}

std::shared_ptr<SheetModel> SheetHandle::sheetPtr() const {
  auto book = workbookPtr();
  auto sheet = sheet_.lock();
  // A deleted sheet may still be held alive elsewhere, so a successful lock is not enough: the
  // workbook must also still list it.
  if (!sheet || book->indexOf(sheet.get()) < 0) refuse(QStringLiteral("The sheet was deleted."));
  return sheet;
}

SheetModel& SheetHandle::sheet() const { return *sheetPtr(); }

bool SheetHandle::isActiveSheet() const {
  auto book = workbookPtr();
  const auto& books = app_->workbookModels();
  const int active = app_->activeWorkbookIndex();
  if (active < 0 || books[static_cast<size_t>(active)] != book) return false;
  return book->activeSheetIndex() == book->indexOf(sheet_.lock().get());
}

}  // namespace partwright::builtin::sheets
