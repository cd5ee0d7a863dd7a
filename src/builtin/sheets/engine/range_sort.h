#pragma once

#include "builtin/sheets/engine/cell_rect.h"

#include <vector>

namespace partwright::builtin::sheets {

class SheetModel;

struct SortKey {
  int column = 1;  // sheet column
  bool descending = false;
};

// Sorts the rows of RECT (a header row already left out) by up to three keys, stably, in the order
// of SortKeyColumn; each row's cells (values and formats) move as one.
void sortRows(SheetModel& sheet, const CellRect& rect, const std::vector<SortKey>& keys);

}  // namespace partwright::builtin::sheets
