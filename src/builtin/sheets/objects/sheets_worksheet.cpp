/*
 * Carries out automation calls on one sheet: naming it, building ranges, activating, deleting,
 * moving and switching off its filter. The SheetHandle leads to the application, the workbook and
 * the sheet model. Ranges are built from that handle and a rectangle whose rows and columns count
 * from 1, while the workbook model counts its sheets from 0. A new name, a deletion or a move ends
 * with notifyWorkbooksChanged, a change of the active sheet with notifyActiveChanged.
 */
#include "builtin/sheets/objects/sheets_worksheet.h"

#include "automation/spreadsheet/sheet_constants.h"
#include "builtin/sheets/objects/sheets_range.h"
#include "builtin/sheets/objects/sheets_workbook.h"

namespace partwright::builtin::sheets {

using automation::sheets::MaxColumns;
using automation::sheets::MaxRows;

// Tests the form of the name first, then whether another sheet bears it. RENAMED is the sheet that
// is to get the name, so that it does not clash with itself when it is given its present name;
// with null, every sheet found counts as a clash.
void requireSheetName(const WorkbookModel& workbook, const SheetModel* renamed,
                      const QString& name) {
  static const QString forbidden = QStringLiteral(":\\/?*[]");
  bool bad = name.isEmpty() || name.size() > 31 || name.startsWith(u'\'') || name.endsWith(u'\'');
  for (QChar c : name) bad = bad || forbidden.contains(c);
  if (bad) refuse(QStringLiteral("\"%1\" cannot be a sheet name.").arg(name));
  const auto other = workbook.findSheet(name);
  if (other && other.get() != renamed)
    refuse(QStringLiteral("A sheet named \"%1\" already exists.").arg(name));
}

QString SheetsWorksheet::name() { return handle_.sheet().name(); }

void SheetsWorksheet::setName(const QString& name) {
  SheetModel& sheet = handle_.sheet();
  // Checked before the model is touched, so a refused name leaves the sheet as it was.
  requireSheetName(*handle_.workbookPtr(), &sheet, name);
  sheet.setName(name);
  handle_.app().notifyWorkbooksChanged();
}

int SheetsWorksheet::index() {
  // The model's position 0 is index 1 here.
  return handle_.workbookPtr()->indexOf(handle_.sheetPtr().get()) + 1;
}

std::shared_ptr<automation::sheets::Workbook> SheetsWorksheet::workbook() {
  return std::make_shared<SheetsWorkbook>(handle_.appPtr(), handle_.workbookPtr());
}

std::shared_ptr<automation::sheets::Range> SheetsWorksheet::range(const QString& address) {
  handle_.sheet();
  const auto parsed = parseA1(address);
  if (!parsed) refuse(QStringLiteral("Bad address \"%1\".").arg(address));
  // The kind goes along with the rectangle, so that an address of whole rows or columns keeps that
  // meaning.
  return std::make_shared<SheetsRange>(handle_, parsed->rect, parsed->kind);
}

std::shared_ptr<automation::sheets::Range> SheetsWorksheet::range(
    const std::shared_ptr<automation::sheets::Range>& cell1,
    const std::shared_ptr<automation::sheets::Range>& cell2) {
  // The cast gives null both for a null pointer and for a range of another implementation, so one
  // test covers the two.
  auto* first = dynamic_cast<SheetsRange*>(cell1.get());
  auto* second = dynamic_cast<SheetsRange*>(cell2.get());
  if (!first || !second) refuse(QStringLiteral("Range needs two cells of this program."));
  // Sheets are compared by the address of their model, as separate handles can lead to the same
  // sheet.
  if (&first->handle().sheet() != &handle_.sheet() || &second->handle().sheet() != &handle_.sheet())
    refuse(QStringLiteral("The cells lie on another sheet."));
  // Both arguments may span several cells; their whole rectangles are joined, not just their first
  // cells.
  return std::make_shared<SheetsRange>(handle_, first->rect().united(second->rect()));
}

std::shared_ptr<automation::sheets::Range> SheetsWorksheet::cells() {
  handle_.sheet();
  // The rectangle lists top, left, bottom and right, with the last row and column included.
  return std::make_shared<SheetsRange>(handle_, CellRect{1, 1, MaxRows, MaxColumns});
}

std::shared_ptr<automation::sheets::Range> SheetsWorksheet::cells(int row, int column) {
  handle_.sheet();
  return std::make_shared<SheetsRange>(handle_, CellRect{row, column, row, column});
}

std::shared_ptr<automation::sheets::Range> SheetsWorksheet::rows() {
  handle_.sheet();
  // The same rectangle as cells(); only the kind tells the range that it is made of rows.
  return std::make_shared<SheetsRange>(handle_, CellRect{1, 1, MaxRows, MaxColumns},
                                       AddressKind::Rows);
}

std::shared_ptr<automation::sheets::Range> SheetsWorksheet::rows(int row) {
  handle_.sheet();
  return std::make_shared<SheetsRange>(handle_, CellRect{row, 1, row, MaxColumns},
                                       AddressKind::Rows);
}

std::shared_ptr<automation::sheets::Range> SheetsWorksheet::rows(const QString& address) {
  handle_.sheet();
  const auto parsed = parseA1(address, true);
  // An address that parses but names something other than rows, such as columns, is refused too.
  if (!parsed || parsed->kind != AddressKind::Rows)
    refuse(QStringLiteral("Bad rows \"%1\".").arg(address));
  return std::make_shared<SheetsRange>(handle_, parsed->rect, AddressKind::Rows);
}

std::shared_ptr<automation::sheets::Range> SheetsWorksheet::columns() {
  handle_.sheet();
  return std::make_shared<SheetsRange>(handle_, CellRect{1, 1, MaxRows, MaxColumns},
                                       AddressKind::Columns);
}

std::shared_ptr<automation::sheets::Range> SheetsWorksheet::columns(int column) {
  handle_.sheet();
  return std::make_shared<SheetsRange>(handle_, CellRect{1, column, MaxRows, column},
                                       AddressKind::Columns);
}

std::shared_ptr<automation::sheets::Range> SheetsWorksheet::columns(const QString& address) {
  handle_.sheet();
  const auto parsed = parseA1(address, true);
  if (!parsed || parsed->kind != AddressKind::Columns)
    refuse(QStringLiteral("Bad columns \"%1\".").arg(address));
  return std::make_shared<SheetsRange>(handle_, parsed->rect, AddressKind::Columns);
}

std::shared_ptr<automation::sheets::Range> SheetsWorksheet::usedRange() {
  // A sheet without a used rectangle still gives a range object, built on a default CellRect.
  const auto used = handle_.sheet().usedRect();
  return std::make_shared<SheetsRange>(handle_, used.value_or(CellRect{}));
}

void SheetsWorksheet::select() {
  auto book = handle_.workbookPtr();
  const int index = book->indexOf(handle_.sheetPtr().get());
  SheetsApplication& app = handle_.app();
  const auto& books = app.workbookModels();
  for (size_t i = 0; i < books.size(); ++i)
    if (books[i] == book) app.setActiveWorkbookIndex(static_cast<int>(i));
  // The sheet is set after its workbook, and the notice goes out last, when both are in place.
  book->setActiveSheetIndex(index);
  app.notifyActiveChanged();
}

void SheetsWorksheet::activate() { select(); }

void SheetsWorksheet::deleteSheet() {
  auto book = handle_.workbookPtr();
  const int index = book->indexOf(handle_.sheetPtr().get());
  // Tested before the removal, so that the last sheet is never taken out here.
  if (book->sheetCount() == 1) refuse(QStringLiteral("A workbook must keep at least one sheet."));
  book->removeSheet(index);
  handle_.app().notifyWorkbooksChanged();
}

void SheetsWorksheet::move(const std::shared_ptr<automation::sheets::Worksheet>& before,
                           const std::shared_ptr<automation::sheets::Worksheet>& after) {
  auto book = handle_.workbookPtr();
  // Takes before if it is given, otherwise after. With neither, or with a worksheet of another
  // implementation, the cast gives null and the test below refuses.
  const auto* target = dynamic_cast<SheetsWorksheet*>((before ? before : after).get());
  if (!target || (before && after))
    refuse(QStringLiteral("Move needs one sheet to go before or after."));
  if (target->handle_.workbookPtr() != book)
    refuse(QStringLiteral("Sheets move only within their workbook."));
  const int from = book->indexOf(handle_.sheetPtr().get());
  int to = book->indexOf(target->handle_.sheetPtr().get());
  // The target position is the one the sheet has once it is taken out of its old place. To go
  // after a sheet at 3, to becomes 4; coming from 1, the removal shifts the later sheets down by
  // one, so to goes back to 3. Coming from 5, it stays 4. A sheet moved after itself ends with to
  // equal to from.
  if (after) ++to;
  if (from < to) --to;
  book->moveSheet(from, to);
  handle_.app().notifyWorkbooksChanged();
}

bool SheetsWorksheet::autoFilterMode() { return handle_.sheet().autoFilter().has_value(); }

void SheetsWorksheet::setAutoFilterMode(bool on) {
  // True is refused even while a filter is on; false drops the filter.
  if (on) refuse(QStringLiteral("AutoFilterMode can only be switched off."));
  handle_.sheet().setAutoFilter(std::nullopt);
}

}  // namespace partwright::builtin::sheets
