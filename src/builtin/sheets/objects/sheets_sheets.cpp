/*
 * Looks up and adds the sheets of one workbook, going through book() first so that a closed
 * workbook is refused. Results are wrapped by worksheetOf(), and add() also activates the workbook
 * and sends the notifications.
 */
#include "builtin/sheets/objects/sheets_sheets.h"

#include "automation/automation_error.h"
#include "builtin/sheets/objects/sheets_workbook.h"
#include "builtin/sheets/objects/sheets_worksheet.h"

namespace partwright::builtin::sheets {

using automation::AutomationError;
using automation::ErrorCode;

std::shared_ptr<WorkbookModel> SheetsSheets::book() const {
  auto book = book_.lock();
  // Both tests are needed: a closed workbook's model can still be alive if something else holds
  // it.
  if (!book || !isOpen(*app_, book.get())) refuse(QStringLiteral("The workbook is closed."));
  return book;
}

int SheetsSheets::count() { return book()->sheetCount(); }

std::shared_ptr<automation::sheets::Worksheet> SheetsSheets::item(int index) {
  auto b = book();
  if (index < 1 || index > b->sheetCount())
    throw AutomationError(ErrorCode::NoSuchItem, QStringLiteral("Subscript out of range"));
  // Callers count from 1, the model from 0.
  return worksheetOf(app_, b, b->sheet(index - 1));
}

std::shared_ptr<automation::sheets::Worksheet> SheetsSheets::item(const QString& name) {
  auto b = book();
  auto sheet = b->findSheet(name);
  if (!sheet)
    throw AutomationError(ErrorCode::NoSuchItem, QStringLiteral("Subscript out of range"));
  return worksheetOf(app_, b, sheet);
}

std::shared_ptr<automation::sheets::Worksheet> SheetsSheets::add(
    const automation::sheets::SheetAddArguments& arguments) {
  auto b = book();
  if (arguments.before && arguments.after)
    refuse(QStringLiteral("Sheets.Add takes before or after, not both."));
  // Without an anchor the new sheet takes the active sheet's position.
  int position = b->activeSheetIndex();
  if (const auto& anchor = arguments.before ? arguments.before : arguments.after) {
    auto* sheet = dynamic_cast<SheetsWorksheet*>(anchor.get());
    if (!sheet || sheet->handle().workbookPtr() != b)
      refuse(QStringLiteral("The sheet to add beside is not in this workbook."));
    position = b->indexOf(sheet->handle().sheetPtr().get()) + (arguments.after ? 1 : 0);
  }
  std::shared_ptr<SheetModel> added;
  // A count below 1 still adds one sheet.
  for (int i = 0; i < std::max(1, arguments.count); ++i) {
    added = b->addSheet(b->nextSheetName(), position);
    b->setActiveSheetIndex(position);
    // After an anchor at index 1, two sheets land at 2 and 3. Otherwise the position stays fixed,
    // so each later sheet is inserted ahead of the previous one.
    if (arguments.after) ++position;
  }
  activateBook(*app_, b);
  app_->notifyWorkbooksChanged();
  app_->notifyActiveChanged();
  return worksheetOf(app_, b, added);
}

}  // namespace partwright::builtin::sheets
