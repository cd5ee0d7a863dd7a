#pragma once

#include "builtin/sheets/engine/cell_format.h"
#include "builtin/sheets/engine/cell_rect.h"

#include <functional>

namespace partwright::builtin::sheets {

class SheetModel;

using FormatChange = std::function<void(CellFormat&)>;

// Applies CHANGE to the format of every position of RECT. Whole rows, whole columns and the whole
// sheet change the row and column formats (and the cells that exist), not one cell per position;
// where a formatted row meets a formatted column a cell takes the result, as in the spreadsheet.
void paintFormat(SheetModel& sheet, const CellRect& rect, const FormatChange& change);

// Applies CHANGE only to the given edge cells (for outlines): a row or a column of RECT.
void paintCells(SheetModel& sheet, const CellRect& rect, const FormatChange& change);

}  // namespace partwright::builtin::sheets
