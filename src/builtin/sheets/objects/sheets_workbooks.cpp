/*
 * Counts, finds, creates, opens and closes workbooks on the application's own list of models, and
 * wraps each workbook it returns in a new SheetsWorkbook. Two lookups of one workbook therefore
 * give different objects on the same model.
 */
#include "builtin/sheets/objects/sheets_workbooks.h"

#include "automation/automation_error.h"
#include "builtin/sheets/objects/sheets_workbook.h"
#include "builtin/sheets/objects/sheets_worksheet.h"

namespace partwright::builtin::sheets {

using automation::AutomationError;
using automation::ErrorCode;

int SheetsWorkbooks::count() { return static_cast<int>(app_->workbookModels().size()); }

std::shared_ptr<automation::sheets::Workbook> SheetsWorkbooks::item(int index) {
  const auto& books = app_->workbookModels();
  // Indexes start at 1: with three workbooks open, 3 reads books[2], while 0 and 4 throw.
  if (index < 1 || index > static_cast<int>(books.size()))
    throw AutomationError(ErrorCode::NoSuchItem, QStringLiteral("Subscript out of range"));
  return std::make_shared<SheetsWorkbook>(app_, books[static_cast<size_t>(index - 1)]);
}

std::shared_ptr<automation::sheets::Workbook> SheetsWorkbooks::item(const QString& name) {
  // The first name that matches without regard to case wins.
  for (const auto& book : app_->workbookModels())
    if (book->name().compare(name, Qt::CaseInsensitive) == 0)
      return std::make_shared<SheetsWorkbook>(app_, book);
  throw AutomationError(ErrorCode::NoSuchItem, QStringLiteral("Subscript out of range"));
}

std::shared_ptr<automation::sheets::Workbook> SheetsWorkbooks::add() {
  return std::make_shared<SheetsWorkbook>(app_, app_->newWorkbook());
}

std::shared_ptr<automation::sheets::Workbook> SheetsWorkbooks::open(const QString& path) {
  return std::make_shared<SheetsWorkbook>(app_, app_->openWorkbook(path));
}

void SheetsWorkbooks::close() {
  // Copied, not referenced, because closing a workbook can change the application's list while the
  // loop runs.
  const auto books = app_->workbookModels();
  for (const auto& book : books) app_->closeWorkbook(book, std::nullopt);
}

}  // namespace partwright::builtin::sheets
