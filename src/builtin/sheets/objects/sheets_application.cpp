/*
 * Keeps the list of open workbooks and the index of the active one, and answers the automation
 * interface from them. newWorkbook() and openWorkbook() enter a workbook through adoptWorkbook();
 * closeWorkbook() settles unsaved changes and then calls removeWorkbook(). The range shortcuts
 * forward to the active sheet. Changes to the list, the active index, visibility and window state
 * reach the listener, when one is set, after the state is updated.
 */
#include "builtin/sheets/objects/sheets_application.h"

#include "automation/automation_error.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/worksheet.h"
#include "builtin/sheets/objects/sheets_listener.h"
#include "builtin/sheets/objects/sheets_range.h"
#include "builtin/sheets/objects/sheets_sheets.h"
#include "builtin/sheets/objects/sheets_workbook.h"
#include "builtin/sheets/objects/sheets_workbooks.h"
#include "builtin/sheets/objects/sheets_worksheet.h"
#include "builtin/sheets/objects/sheets_worksheet_function.h"
#include "ui/prompts.h"

#include <QDir>
#include <QFileInfo>

namespace partwright::builtin::sheets {

using automation::AutomationError;
using automation::ErrorCode;

std::shared_ptr<SheetsApplication> SheetsApplication::create(ui::Prompts* prompts,
                                                             std::shared_ptr<WorkbookFiles> files) {
  // The constructor is private, so std::make_shared cannot reach it. A shared_ptr must own the
  // object because workbooks() and other getters call shared_from_this().
  return std::shared_ptr<SheetsApplication>(new SheetsApplication(prompts, std::move(files)));
}

SheetsApplication::SheetsApplication(ui::Prompts* prompts, std::shared_ptr<WorkbookFiles> files)
    : prompts_(prompts), files_(std::move(files)) {}

void SheetsApplication::setVisible(bool visible) {
  visible_ = visible;
  if (listener_) listener_->visibilityChanged(visible);
}

void SheetsApplication::setWindowState(automation::sheets::WindowState state) {
  windowState_ = state;
  if (listener_) listener_->windowStateChanged(static_cast<int>(state));
}

void SheetsApplication::setActiveWorkbookIndex(int index) {
  // An unchanged index sends no notification. The index is stored as given, so it must be -1 or a
  // valid position in the list: the getters use it as a subscript after testing only for negative
  // values.
  if (index == activeWorkbook_) return;
  activeWorkbook_ = index;
  notifyActiveChanged();
}

void SheetsApplication::notifyWorkbooksChanged() {
  if (listener_) listener_->workbooksChanged();
}

void SheetsApplication::notifyActiveChanged() {
  if (listener_) listener_->activeChanged();
}

void SheetsApplication::adoptWorkbook(std::shared_ptr<WorkbookModel> workbook) {
  workbooks_.push_back(std::move(workbook));
  // The list and the index both change before either notification, so a listener that reads them
  // back finds the new workbook already active.
  activeWorkbook_ = static_cast<int>(workbooks_.size()) - 1;
  notifyWorkbooksChanged();
  notifyActiveChanged();
}

void SheetsApplication::removeWorkbook(const WorkbookModel* workbook) {
  for (size_t i = 0; i < workbooks_.size(); ++i) {
    if (workbooks_[i].get() != workbook) continue;
    workbooks_.erase(workbooks_.begin() + static_cast<std::ptrdiff_t>(i));
    const int removed = static_cast<int>(i);
    // Keeps the index valid after the erase. With three books and index 2 active, removing 0 gives
    // 1 because the active book moved down, and removing 2 gives 1 because that position is gone.
    // Removing the only book turns 0 into -1.
    if (activeWorkbook_ > removed || activeWorkbook_ >= static_cast<int>(workbooks_.size()))
      --activeWorkbook_;
    notifyWorkbooksChanged();
    // Sent even when the index kept its value, since the same index may now mean another workbook.
    notifyActiveChanged();
    return;
  }
}

std::shared_ptr<WorkbookModel> SheetsApplication::newWorkbook() {
  // The counter only grows, so closing Book1 does not free its name and the next new workbook is
  // Book2.
  auto book = std::make_shared<WorkbookModel>(QStringLiteral("Book%1").arg(++bookCounter_));
  for (int i = 0; i < 3; ++i) book->addSheet(book->nextSheetName());
  book->setActiveSheetIndex(0);
  // Cleared after the sheets are added, so that closing an untouched new workbook neither asks nor
  // saves.
  book->setChanged(false);
  adoptWorkbook(book);
  return book;
}

std::shared_ptr<WorkbookModel> SheetsApplication::openWorkbook(const QString& path) {
  const QString full = QFileInfo(path).absoluteFilePath();
  // A file that is already open is activated and returned, not loaded again, so unsaved edits in
  // it stay. Paths are compared in absolute form and without case; workbooks with no path are
  // skipped.
  for (const auto& book : workbooks_)
    if (!book->fullPath().isEmpty() &&
        QFileInfo(book->fullPath()).absoluteFilePath().compare(full, Qt::CaseInsensitive) == 0) {
      activateBook(*this, book);
      return book;
    }
  if (!files_) refuse(QStringLiteral("\"%1\" cannot be opened: no file formats.").arg(path));
  std::shared_ptr<WorkbookModel> book = files_->load(full);
  if (!book || book->sheetCount() == 0) refuse(QStringLiteral("\"%1\" holds no sheet.").arg(path));
  if (book->fullPath().isEmpty()) book->setFullPath(full);
  if (book->name().isEmpty()) book->setName(QFileInfo(full).fileName());
  book->setChanged(false);
  adoptWorkbook(book);
  return book;
}

void SheetsApplication::saveWorkbook(WorkbookModel& workbook, const QString& path) {
  if (!files_) refuse(QStringLiteral("\"%1\" cannot be saved: no file formats.").arg(path));
  const QString full = QFileInfo(path).absoluteFilePath();
  files_->save(workbook, full);
  // The path and name change only after the save call returns, so a save that throws leaves the
  // model with its old path.
  workbook.setFullPath(full);
  workbook.setName(QFileInfo(full).fileName());
  workbook.setChanged(false);
  notifyWorkbooksChanged();
}

void SheetsApplication::closeWorkbook(const std::shared_ptr<WorkbookModel>& workbook,
                                      std::optional<bool> saveChanges) {
  // With no explicit choice and no prompt, changes are discarded: that is the case when alerts are
  // off or there is no prompts object.
  bool save = saveChanges.value_or(false);
  if (!saveChanges && workbook->changed() && displayAlerts_ && prompts_) {
    const ui::Answer answer =
        prompts_->message({.text = QStringLiteral("是否保存对“%1”的更改？").arg(workbook->name()),
                           .title = QStringLiteral("Partwright"),
                           .buttons = ui::Buttons::YesNoCancel,
                           .icon = ui::Icon::Exclamation});
    // The refusal is thrown before removeWorkbook(), so the workbook stays open. An answer other
    // than Yes or Cancel closes without saving.
    if (answer == ui::Answer::Cancel)
      refuse(QStringLiteral("Closing \"%1\" was cancelled.").arg(workbook->name()));
    save = answer == ui::Answer::Yes;
  }
  if (save && workbook->changed()) {
    if (workbook->fullPath().isEmpty())
      refuse(QStringLiteral("\"%1\" was never saved: use SaveAs.").arg(workbook->name()));
    saveWorkbook(*workbook, workbook->fullPath());
  }
  removeWorkbook(workbook.get());
}

std::shared_ptr<automation::sheets::Workbooks> SheetsApplication::workbooks() {
  return std::make_shared<SheetsWorkbooks>(shared_from_this());
}

std::shared_ptr<automation::sheets::Workbook> SheetsApplication::activeWorkbook() {
  if (activeWorkbook_ < 0) return nullptr;
  return std::make_shared<SheetsWorkbook>(shared_from_this(),
                                          workbooks_[static_cast<size_t>(activeWorkbook_)]);
}

std::shared_ptr<automation::sheets::Worksheet> SheetsApplication::activeSheet() {
  if (activeWorkbook_ < 0) return nullptr;
  const auto& book = workbooks_[static_cast<size_t>(activeWorkbook_)];
  if (book->sheetCount() == 0) return nullptr;
  return worksheetOf(shared_from_this(), book, book->sheet(book->activeSheetIndex()));
}

// Turns the null of activeSheet() into an ObjectNotSet error, so range(), cells(), rows() and
// columns() may dereference the result unchecked.
std::shared_ptr<automation::sheets::Worksheet> SheetsApplication::requireActiveSheet() {
  auto sheet = activeSheet();
  if (!sheet)
    throw AutomationError(ErrorCode::ObjectNotSet, QStringLiteral("No workbook is open."));
  return sheet;
}

std::shared_ptr<automation::sheets::Range> SheetsApplication::activeCell() {
  auto sheet = activeSheet();
  if (!sheet) return nullptr;
  // The downcast is unchecked and relies on worksheetOf() in activeSheet() returning a
  // SheetsWorksheet.
  const auto& model = static_cast<SheetsWorksheet&>(*sheet).handle().sheet();
  return sheet->cells(model.activeRow(), model.activeColumn());
}

std::shared_ptr<automation::sheets::Sheets> SheetsApplication::sheets() {
  if (activeWorkbook_ < 0)
    throw AutomationError(ErrorCode::ObjectNotSet, QStringLiteral("No workbook is open."));
  return std::make_shared<SheetsSheets>(shared_from_this(),
                                        workbooks_[static_cast<size_t>(activeWorkbook_)]);
}

std::shared_ptr<automation::sheets::Range> SheetsApplication::range(const QString& address) {
  return requireActiveSheet()->range(address);
}
std::shared_ptr<automation::sheets::Range> SheetsApplication::cells() {
  return requireActiveSheet()->cells();
}
std::shared_ptr<automation::sheets::Range> SheetsApplication::cells(int row, int column) {
  return requireActiveSheet()->cells(row, column);
}
std::shared_ptr<automation::sheets::Range> SheetsApplication::rows() {
  return requireActiveSheet()->rows();
}
std::shared_ptr<automation::sheets::Range> SheetsApplication::rows(int row) {
  return requireActiveSheet()->rows(row);
}
std::shared_ptr<automation::sheets::Range> SheetsApplication::rows(const QString& address) {
  return requireActiveSheet()->rows(address);
}
std::shared_ptr<automation::sheets::Range> SheetsApplication::columns() {
  return requireActiveSheet()->columns();
}
std::shared_ptr<automation::sheets::Range> SheetsApplication::columns(int column) {
  return requireActiveSheet()->columns(column);
}
std::shared_ptr<automation::sheets::Range> SheetsApplication::columns(const QString& address) {
  return requireActiveSheet()->columns(address);
}

std::shared_ptr<automation::sheets::WorksheetFunction> SheetsApplication::worksheetFunction() {
  return std::make_shared<SheetsWorksheetFunction>();
}

std::optional<QString> SheetsApplication::getOpenFilename(
    const automation::sheets::GetOpenFilenameArguments& arguments) {
  if (!prompts_) return std::nullopt;
  // The spreadsheet separates descriptions and patterns with commas; the dialog takes bars.
  QString filter = arguments.fileFilter;
  // For example "Text (*.txt),*.txt" becomes "Text (*.txt)|*.txt".
  filter.replace(u',', u'|');
  return prompts_->chooseFile({.filter = filter, .title = arguments.title});
}

}  // namespace partwright::builtin::sheets
