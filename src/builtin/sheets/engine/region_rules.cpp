/*
 * Finds where a jump from a cell in one direction ends (endOf) and how far the filled block around
 * a start reaches (currentRegionOf). Both work from the sheet's stored rows and cells, which must
 * be sorted by row and by column for the binary searches. A stored cell can have an empty value,
 * so finding one is not enough and the value is tested as well.
 */
#include "builtin/sheets/engine/region_rules.h"

#include "builtin/sheets/engine/sheet_model.h"

#include <algorithm>

namespace partwright::builtin::sheets {
namespace {

using automation::sheets::Direction;
using automation::sheets::MaxColumns;
using automation::sheets::MaxRows;

bool filled(const SheetModel& sheet, int row, int column) {
  return !sheet.value(row, column).isEmpty();
}

// The filled rows of COLUMN in ascending order, found from the stored rows only.
std::vector<int> filledRows(const SheetModel& sheet, int column) {
  std::vector<int> rows;
  for (const SheetRow& row : sheet.rows()) {
    auto it = std::lower_bound(row.cells.begin(), row.cells.end(), column,
                               [](const Cell& cell, int c) { return cell.column < c; });
    // lower_bound stops at a cell further right when COLUMN has none, hence the test of the
    // column.
    if (it != row.cells.end() && it->column == column && !it->value.isEmpty())
      rows.push_back(row.row);
  }
  return rows;
}

// The same walk on a sorted list of filled positions along one line.
int walk(const std::vector<int>& filledPositions, int from, bool forward, int edge) {
  const auto isFilled = [&](int p) {
    return std::binary_search(filledPositions.begin(), filledPositions.end(), p);
  };
  // At the edge there is nowhere to go, and the next position would lie off the sheet.
  if (from == edge) return from;
  const int step = forward ? 1 : -1;
  // With 2, 3, 4 and 8 filled, going forward: 2 stops at 4, the end of its run; 4 has an empty
  // neighbour and jumps to 8; 8 finds nothing more and goes to the edge.
  if (isFilled(from) && isFilled(from + step)) {
    int p = from + step;
    while (p != edge && isFilled(p + step)) p += step;
    return p;
  }
  if (forward) {
    auto it = std::upper_bound(filledPositions.begin(), filledPositions.end(), from);
    return it == filledPositions.end() ? edge : *it;
  }
  auto it = std::lower_bound(filledPositions.begin(), filledPositions.end(), from);
  return it == filledPositions.begin() ? edge : *(it - 1);
}

std::vector<int> filledColumns(const SheetModel& sheet, int row) {
  std::vector<int> columns;
  const auto& rows = sheet.rows();
  auto it = std::lower_bound(rows.begin(), rows.end(), row,
                             [](const SheetRow& r, int n) { return r.row < n; });
  if (it == rows.end() || it->row != row) return columns;
  for (const Cell& cell : it->cells)
    if (!cell.value.isEmpty()) columns.push_back(cell.column);
  return columns;
}

// Grows RECT to hold whole every merged block it meets, as the spreadsheet programs do: a merged
// header reaching beyond the last filled column belongs to the region. True when it grew.
bool growOverMerges(const SheetModel& sheet, CellRect& rect) {
  if (!sheet.meetsAnyMerge(rect)) return false;
  bool grew = false;
  // Taking in one merge can make RECT meet another already passed in the list: from columns 1-2,
  // with merges 4-5 and then 2-4 listed, the first pass reaches 4 and the second 5. Each step
  // enlarges RECT, so the loop ends.
  for (bool again = true; again;) {
    again = false;
    for (const CellRect& merge : sheet.merges()) {
      if (!merge.intersects(rect) || rect.contains(merge)) continue;
      rect = rect.united(merge);
      again = grew = true;
    }
  }
  return grew;
}

}  // namespace

CellPosition endOf(const SheetModel& sheet, CellPosition from, Direction dir) {
  switch (dir) {
    case Direction::Up:
      return {walk(filledRows(sheet, from.column), from.row, false, 1), from.column};
    case Direction::Down:
      return {walk(filledRows(sheet, from.column), from.row, true, MaxRows), from.column};
    case Direction::ToLeft:
      return {from.row, walk(filledColumns(sheet, from.row), from.column, false, 1)};
    case Direction::ToRight:
      return {from.row, walk(filledColumns(sheet, from.row), from.column, true, MaxColumns)};
  }
  return from;
}

bool rowHasValue(const SheetModel& sheet, int row, int first, int last) {
  if (row < 1 || row > MaxRows) return false;
  const auto& rows = sheet.rows();
  auto it = std::lower_bound(rows.begin(), rows.end(), row,
                             [](const SheetRow& r, int n) { return r.row < n; });
  if (it == rows.end() || it->row != row) return false;
  auto cell = std::lower_bound(it->cells.begin(), it->cells.end(), first,
                               [](const Cell& c, int n) { return c.column < n; });
  for (; cell != it->cells.end() && cell->column <= last; ++cell)
    if (!cell->value.isEmpty()) return true;
  return false;
}

bool columnHasValue(const SheetModel& sheet, int column, int first, int last) {
  if (column < 1 || column > MaxColumns) return false;
  const auto& rows = sheet.rows();
  auto it = std::lower_bound(rows.begin(), rows.end(), first,
                             [](const SheetRow& r, int n) { return r.row < n; });
  for (; it != rows.end() && it->row <= last; ++it)
    if (filled(sheet, it->row, column)) return true;
  return false;
}

CellRect currentRegionOf(const SheetModel& sheet, const CellRect& start) {
  CellRect rect = start;
  // Runs until a whole pass adds nothing, since a new row can bring in columns and the other way
  // round. A start with no filled neighbours and no merge comes back unchanged.
  for (bool grew = true; grew;) {
    grew = false;
    // One column wider on each side, so that cells touching only at a corner count: for columns
    // 2-3 the rows above and below are searched over 1-4.
    const int left = std::max(1, rect.left - 1);
    const int right = std::min(MaxColumns, rect.right + 1);
    while (rect.top > 1 && rowHasValue(sheet, rect.top - 1, left, right)) --rect.top, grew = true;
    while (rect.bottom < MaxRows && rowHasValue(sheet, rect.bottom + 1, left, right))
      ++rect.bottom, grew = true;
    // Taken after the rows have grown, so the column tests cover the new rows too.
    const int top = std::max(1, rect.top - 1);
    const int bottom = std::min(MaxRows, rect.bottom + 1);
    // One column per pass: a new column widens the span of the row tests, which the next pass
    // repeats.
    if (rect.left > 1 && columnHasValue(sheet, rect.left - 1, top, bottom))
      --rect.left, grew = true;
    if (rect.right < MaxColumns && columnHasValue(sheet, rect.right + 1, top, bottom))
      ++rect.right, grew = true;
    if (growOverMerges(sheet, rect)) grew = true;
  }
  return rect;
}

}  // namespace partwright::builtin::sheets
