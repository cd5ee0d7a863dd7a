#pragma once

#include "builtin/sheets/engine/cell_rect.h"

#include <QString>

namespace partwright::builtin::sheets {

class SheetModel;

// Width of a text in units of the standard font's digits: a wide (CJK) character counts 2, the
// wide letters m, w, M, W 1.5, others 1; bold text 1.1 times that; scaled by FONTSIZE / 11; the
// longest line counts.
double textWidth(const QString& text, double fontSize, bool bold = false);

// Columns RECT.left..right fitted to the texts of their cells in rows RECT.top..bottom (merged
// cells do not count); a column without text keeps its width.
void autoFitColumns(SheetModel& sheet, const CellRect& rect);
// Rows fitted to their cells' lines (wrapped at the column width when wrap is on); a row without
// text gets the height of one line of its largest font.
void autoFitRows(SheetModel& sheet, const CellRect& rect);

}  // namespace partwright::builtin::sheets
