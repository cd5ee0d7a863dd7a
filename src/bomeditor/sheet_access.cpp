/*
 * Answers which sheet is active and filled, and how far a column reaches; filledActiveSheet turns
 * automation errors into null, while the other two let them through.
 */
#include "bomeditor/sheet_access.h"

#include "automation/automation_error.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/worksheet.h"

namespace partwright::bomeditor {

namespace sheets = automation::sheets;

// The count is tested first, so the value is read only for a single cell.
bool isBlankSheet(sheets::Worksheet& sheet) {
  const std::shared_ptr<sheets::Range> used = sheet.usedRange();
  return used->count() == 1 && used->value().isEmpty();
}

std::shared_ptr<sheets::Worksheet> filledActiveSheet(sheets::Application& app) {
  try {
    if (app.sheets()->count() == 0) return nullptr;
    std::shared_ptr<sheets::Worksheet> sheet = app.activeSheet();
    if (!sheet || isBlankSheet(*sheet)) return nullptr;
    return sheet;
  } catch (const automation::AutomationError&) {
    return nullptr;
  }
}

// An empty column gives row 1, the same as one holding just a header, so callers treat results
// below 2 as no lines.
int lastRowOf(sheets::Worksheet& sheet, int column) {
  return sheet.cells(sheets::MaxRows, column)->end(sheets::Direction::Up)->row();
}

}  // namespace partwright::bomeditor
