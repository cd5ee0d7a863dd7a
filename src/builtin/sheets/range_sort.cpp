/*
 * Sorts the rows of a rectangle by one or more keys without moving any cell until the order is
 * known. The key cells are first reduced to KeyCell records, a stable sort then arranges row
 * offsets, and the sheet is permuted once at the end.
 */
#include "builtin/sheets/range_sort.h"

#include "builtin/sheets/sheet_model.h"
#include "builtin/sheets/sort_rules.h"

#include <QCollatorSortKey>

#include <algorithm>
#include <numeric>

namespace partwright::builtin::sheets {
namespace {

// One key cell reduced to what ordering needs: its type rank and number, or the index of its
// collation key. Collation keys are made once per text so the sort compares bytes, not strings.
struct KeyCell {
  int rank = 3;  // 0 number, 1 text, 2 boolean, 3 empty
  double number = 0;
  // Stays -1 for anything but text. An index remains valid when the list of collation keys grows
  // and reallocates, which a pointer would not.
  int text = -1;
};

KeyCell keyCell(const Value& value, const QCollator& collator,
                std::vector<QCollatorSortKey>& texts) {
  switch (value.type()) {
    case Value::Type::Number:
      return {0, value.number(), -1};
    case Value::Type::Text:
      texts.push_back(collator.sortKey(value.text()));
      return {1, 0, static_cast<int>(texts.size()) - 1};
    case Value::Type::Bool:
      // FALSE becomes 0 and TRUE 1, so booleans share the number comparison.
      return {2, value.boolean() ? 1.0 : 0.0, -1};
    case Value::Type::Empty:
      break;
  }
  return {};
}

int compareKeyCells(const KeyCell& a, const KeyCell& b, const std::vector<QCollatorSortKey>& texts,
                    bool descending) {
  // Empty cells are settled before the direction is applied, so they come last in both.
  if (a.rank == 3 || b.rank == 3) return (a.rank == 3) - (b.rank == 3);
  int order = 0;
  if (a.rank != b.rank)
    order = a.rank - b.rank;
  else if (a.rank == 1)
    order = texts[static_cast<size_t>(a.text)].compare(texts[static_cast<size_t>(b.text)]);
  else
    order = (a.number > b.number) - (a.number < b.number);
  return descending ? -order : order;
}

}  // namespace

void sortRows(SheetModel& sheet, const CellRect& rect, const std::vector<SortKey>& keys) {
  if (keys.empty() || rect.rowCount() < 2) return;
  const QCollator collator = makeSortCollator();
  const size_t n = static_cast<size_t>(rect.rowCount());
  const size_t k = keys.size();
  std::vector<QCollatorSortKey> texts;
  // One block of k cells per row: with 2 keys, key 1 of row 3 lies at 3 * 2 + 1 = 7.
  std::vector<KeyCell> cells(n * k);
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < k; ++j)
      cells[i * k + j] =
          keyCell(sheet.value(rect.top + static_cast<int>(i), keys[j].column), collator, texts);
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  // Afterwards order lists the old row offsets in their new sequence: values 30, 10, 20 give 1, 2,
  // 0. Stability keeps rows with equal keys in their former order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    for (size_t j = 0; j < k; ++j) {
      const int c =
          compareKeyCells(cells[static_cast<size_t>(a) * k + j],
                          cells[static_cast<size_t>(b) * k + j], texts, keys[j].descending);
      // A later key counts only when all earlier ones tie.
      if (c != 0) return c < 0;
    }
    return false;
  });
  sheet.permuteRows(rect.top, rect.left, rect.right, order);
}

}  // namespace partwright::builtin::sheets
