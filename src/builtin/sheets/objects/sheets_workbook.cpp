#include "builtin/sheets/objects/sheets_workbook.h"

#include "automation/automation_error.h"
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

namespace {

bool isOpen(const SheetsApplication& app, const WorkbookModel* book) {
  for (const auto& open : app.workbookModels())
    if (open.get() == book) return true;
  return false;
}

}  // namespace

std::shared_ptr<WorkbookModel> SheetsWorkbook::book() const {
  auto book = book_.lock();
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
  if (b->fullPath().isEmpty())
    refuse(QStringLiteral("\"%1\" was never saved: use SaveAs.").arg(b->name()));
  app_->saveWorkbook(*b, b->fullPath());
}

void SheetsWorkbook::saveAs(const QString& path) { app_->saveWorkbook(*book(), path); }

void SheetsWorkbook::close(std::optional<bool> saveChanges) {
  app_->closeWorkbook(book(), saveChanges);
}

bool SheetsWorkbook::saved() { return !book()->changed(); }
void SheetsWorkbook::setSaved(bool saved) { book()->setChanged(!saved); }

std::shared_ptr<WorkbookModel> SheetsSheets::book() const {
  auto book = book_.lock();
  if (!book || !isOpen(*app_, book.get())) refuse(QStringLiteral("The workbook is closed."));
  return book;
}

int SheetsSheets::count() { return book()->sheetCount(); }

std::shared_ptr<automation::sheets::Worksheet> SheetsSheets::item(int index) {
  auto b = book();
  if (index < 1 || index > b->sheetCount())
    throw AutomationError(ErrorCode::NoSuchItem, QStringLiteral("Subscript out of range"));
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
  int position = b->activeSheetIndex();
  if (const auto& anchor = arguments.before ? arguments.before : arguments.after) {
    auto* sheet = dynamic_cast<SheetsWorksheet*>(anchor.get());
    if (!sheet || sheet->handle().workbookPtr() != b)
      refuse(QStringLiteral("The sheet to add beside is not in this workbook."));
    position = b->indexOf(sheet->handle().sheetPtr().get()) + (arguments.after ? 1 : 0);
  }
  std::shared_ptr<SheetModel> added;
  for (int i = 0; i < std::max(1, arguments.count); ++i) {
    added = b->addSheet(b->nextSheetName(), position);
    b->setActiveSheetIndex(position);
    if (arguments.after) ++position;
  }
  activateBook(*app_, b);
  app_->notifyWorkbooksChanged();
  app_->notifyActiveChanged();
  return worksheetOf(app_, b, added);
}

int SheetsWorkbooks::count() { return static_cast<int>(app_->workbookModels().size()); }

std::shared_ptr<automation::sheets::Workbook> SheetsWorkbooks::item(int index) {
  const auto& books = app_->workbookModels();
  if (index < 1 || index > static_cast<int>(books.size()))
    throw AutomationError(ErrorCode::NoSuchItem, QStringLiteral("Subscript out of range"));
  return std::make_shared<SheetsWorkbook>(app_, books[static_cast<size_t>(index - 1)]);
}

std::shared_ptr<automation::sheets::Workbook> SheetsWorkbooks::item(const QString& name) {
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
  const auto books = app_->workbookModels();
  for (const auto& book : books) app_->closeWorkbook(book, std::nullopt);
}

void activateBook(SheetsApplication& app, const std::shared_ptr<WorkbookModel>& book) {
  const auto& books = app.workbookModels();
  for (size_t i = 0; i < books.size(); ++i)
    if (books[i] == book) app.setActiveWorkbookIndex(static_cast<int>(i));
}

}  // namespace partwright::builtin::sheets
