/*
 * Sorts row offsets rather than rows: the key values are read out first, the order is found on
 * them, and the sheet is changed in one permuteRows call at the end.
 */
#include "builtin/sheets/engine/range_sort.h"

#include "builtin/sheets/engine/sheet_model.h"
#include "common/sort_key_column.h"

#include <algorithm>
#include <numeric>

namespace partwright::builtin::sheets {

void sortRows(SheetModel& sheet, const CellRect& rect, const std::vector<SortKey>& keys) {
  if (keys.empty() || rect.rowCount() < 2) return;
  const size_t n = static_cast<size_t>(rect.rowCount());
  std::vector<SortKeyColumn> columns;
  columns.reserve(keys.size());
  for (const SortKey& key : keys) {
    std::vector<Value> cells(n);
    for (size_t i = 0; i < n; ++i)
      cells[i] = sheet.value(rect.top + static_cast<int>(i), key.column);
    columns.emplace_back(cells);
  }
  std::vector<int> order(n);
  // Offsets from rect.top. Once sorted, order[i] names the old row that belongs at place i: keys
  // 30, 10, 20 ascending give 1, 2, 0.
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    for (size_t j = 0; j < keys.size(); ++j) {
      const int c =
          columns[j].compare(static_cast<size_t>(a), static_cast<size_t>(b), keys[j].descending);
      // A later key counts only when the earlier ones tie.
      if (c != 0) return c < 0;
    }
    return false;
  });
  sheet.permuteRows(rect.top, rect.left, rect.right, order);
}

}  // namespace partwright::builtin::sheets
