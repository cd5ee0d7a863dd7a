#pragma once

#include <QString>

#include <memory>

namespace partwright::automation::sheets {
class Application;
class Worksheet;
}  // namespace partwright::automation::sheets

namespace partwright::bomeditor {

// The active sheet of APP when a workbook is open and that sheet holds anything; null otherwise
// (no workbook, no sheets, a blank sheet, or any of it unreadable).
std::shared_ptr<automation::sheets::Worksheet> filledActiveSheet(
    automation::sheets::Application& app);

// Whether SHEET holds nothing: its used range is one empty cell.
bool isBlankSheet(automation::sheets::Worksheet& sheet);

// The last row with a value in COLUMN of SHEET, found upward from the sheet's bottom row.
int lastRowOf(automation::sheets::Worksheet& sheet, int column);

}  // namespace partwright::bomeditor
