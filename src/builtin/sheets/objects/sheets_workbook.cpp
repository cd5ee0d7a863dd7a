/*
 * Presents one workbook model as an automation object and passes saving, closing and activation on
 * to the application. The object holds the model weakly, so its methods go through book(), which
 * turns the weak pointer into a live one or refuses. The free functions do the same kind of lookup
 * for callers that already hold a model.
 */
#include "builtin/sheets/objects/sheets_workbook.h"

#include "automation/automation_error.h"
#include "builtin/sheets/objects/sheets_sheets.h"
#include "builtin/sheets/objects/sheets_worksheet.h"

#include <QFileInfo>

namespace partwright::builtin::sheets {

using automation::AutomationError;
using automation::ErrorCode;

std::shared_ptr<automation::sheets::Worksheet> worksheetOf(
    const std::shared_ptr<SheetsApplication>& app, const std::shared_ptr<WorkbookModel>& book,
    const std::shared_ptr<SheetModel>& sheet) {
  return std::make_shared<SheetsWorksheet>(SheetHandle(app, book, sheet));
}

bool isOpen(const SheetsApplication& app, const WorkbookModel* book) {
  for (const auto& open : app.workbookModels())
    if (open.get() == book) return true;
  return false;
}

std::shared_ptr<WorkbookModel> SheetsWorkbook::book() const {
  auto book = book_.lock();
  // A model can outlive its closing while something else holds it, so a live pointer is not
  // enough: the model must also still be in the application's list.
  if (!book || !isOpen(*app_, book.get())) refuse(QStringLiteral("The workbook is closed."));
  return book;
}

QString SheetsWorkbook::name() { return book()->name(); }
QString SheetsWorkbook::fullName() {
  auto b = book();
  return b->fullPath().isEmpty() ? b->name() : b->fullPath();
}
QString SheetsWorkbook::path() {
  auto b = book();
  return b->fullPath().isEmpty() ? QString() : QFileInfo(b->fullPath()).absolutePath();
}

std::shared_ptr<automation::sheets::Sheets> SheetsWorkbook::sheets() {
  return std::make_shared<SheetsSheets>(app_, book());
}

std::shared_ptr<automation::sheets::Worksheet> SheetsWorkbook::activeSheet() {
  auto b = book();
  // A workbook without sheets gives null instead of asking for a sheet at an index that does not
  // exist.
  if (b->sheetCount() == 0) return nullptr;
  return worksheetOf(app_, b, b->sheet(b->activeSheetIndex()));
}

void SheetsWorkbook::activate() {
  auto b = book();
  const auto& books = app_->workbookModels();
  for (size_t i = 0; i < books.size(); ++i)
    if (books[i] == b) app_->setActiveWorkbookIndex(static_cast<int>(i));
}

void SheetsWorkbook::save() {
  auto b = book();
  // An empty full path means there is no file to write back to.
  if (b->fullPath().isEmpty())
    refuse(QStringLiteral("\"%1\" was never saved: use SaveAs.").arg(b->name()));
  app_->saveWorkbook(*b, b->fullPath());
}

void SheetsWorkbook::saveAs(const QString& path) { app_->saveWorkbook(*book(), path); }

void SheetsWorkbook::close(std::optional<bool> saveChanges) {
  app_->closeWorkbook(book(), saveChanges);
}

bool SheetsWorkbook::saved() { return !book()->changed(); }
// The flag is stored the other way round: setSaved(true) marks the model as unchanged without
// calling saveWorkbook.
void SheetsWorkbook::setSaved(bool saved) { book()->setChanged(!saved); }

void activateBook(SheetsApplication& app, const std::shared_ptr<WorkbookModel>& book) {
  const auto& books = app.workbookModels();
  for (size_t i = 0; i < books.size(); ++i)
    if (books[i] == book) app.setActiveWorkbookIndex(static_cast<int>(i));
}

}  // namespace partwright::builtin::sheets
