#pragma once

#include "automation/spreadsheet/sheet_constants.h"
#include "builtin/sheets/engine/cell_rect.h"

namespace partwright::builtin::sheets {

class SheetModel;

struct CellPosition {
  int row = 1;
  int column = 1;
  friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

// Where Ctrl+arrow goes from FROM: inside a run of filled cells to the run's last cell; from a
// filled cell before a gap, or from an empty cell, to the next filled cell; with none, to the
// sheet's edge. Only values count; formats do not.
CellPosition endOf(const SheetModel& sheet, CellPosition from, automation::sheets::Direction dir);

// The block around RECT bounded by empty rows and columns (diagonal neighbours join it).
CellRect currentRegionOf(const SheetModel& sheet, const CellRect& rect);

// True when a cell of the row (or column) between FIRST and LAST holds a value.
bool rowHasValue(const SheetModel& sheet, int row, int first, int last);
bool columnHasValue(const SheetModel& sheet, int column, int first, int last);

}  // namespace partwright::builtin::sheets
