#pragma once

#include "builtin/sheets/engine/sheet_model.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace partwright::builtin::sheets {

inline bool cellLess(const Cell& cell, int column) { return cell.column < column; }

// The first cell of CELLS (sorted by column) at or right of COLUMN.
inline std::vector<Cell>::iterator findColumn(std::vector<Cell>& cells, int column) {
  // Columns mostly run on without a gap from the row's first cell: where that puts COLUMN is
  // tried first, which touches one cell instead of a search's several.
  if (!cells.empty()) {
    const std::ptrdiff_t guess = column - cells.front().column;
    if (guess >= 0 && guess < std::ssize(cells) &&
        cells[static_cast<std::size_t>(guess)].column == column)
      return cells.begin() + guess;
  }
  return std::lower_bound(cells.begin(), cells.end(), column, cellLess);
}

// The first cell of [FIRST, END) (sorted by column) right of column RIGHT.
inline std::vector<Cell>::iterator findColumnAfter(std::vector<Cell>::iterator first,
                                                   std::vector<Cell>::iterator end, int right) {
  if (first == end || first->column > right) return first;
  // Where a run without gaps from FIRST reaches RIGHT is tried first, as in findColumn.
  const std::ptrdiff_t reach = right - first->column;
  if (reach < end - first && (first + reach)->column == right) return first + reach + 1;
  return std::lower_bound(first, end, right + 1, cellLess);
}

// How far ahead a walk down the rows asks for the cells it will need: each row's cells lie in a
// block of memory of their own, and waiting for each in turn costs more than the work on it.
inline constexpr std::ptrdiff_t kRowsAhead = 8;

// Asks the processor to fetch the cell of ROW at COLUMN (where a row without gaps keeps it).
inline void prefetchCells(const SheetRow& row, int column) {
  if (row.cells.empty()) return;
  const auto guess = std::min<std::size_t>(
      row.cells.size() - 1,
      static_cast<std::size_t>(std::max(0, column - row.cells.front().column)));
  __builtin_prefetch(&row.cells[guess]);
}

}  // namespace partwright::builtin::sheets
