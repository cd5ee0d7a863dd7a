/*
 * Sorts merged blocks into one map per height class, keyed by top row, and answers a query by
 * scanning in each class the tops from which a block could reach it. The scan looks at rows only,
 * so meetsAny and find test each candidate exactly.
 */
#include "builtin/sheets/engine/merge_index.h"

#include <algorithm>
#include <bit>

namespace partwright::builtin::sheets {

namespace {

// The class of a block of HEIGHT rows: floor(log2(height)).
int heightClass(int height) {
  // A height of 5 has bit width 3 and so class 2; the max keeps a height below 1 in class 0.
  return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(height, 1)))) - 1;
}

}  // namespace

void MergeIndex::rebuild(const std::vector<CellRect>& merges) {
  for (auto& tops : byTop_) tops.clear();
  for (const CellRect& merge : merges) add(merge);
}

void MergeIndex::add(const CellRect& merge) {
  byTop_[static_cast<size_t>(std::clamp(heightClass(merge.rowCount()), 0, kClasses - 1))].emplace(
      merge.top, merge);
}

template <typename Fn>
bool MergeIndex::anyCandidate(const CellRect& rect, Fn&& fn) const {
  for (int k = 0; k < kClasses; ++k) {
    const auto& tops = byTop_[static_cast<size_t>(k)];
    if (tops.empty()) continue;
    // The tallest block of class k has 2^(k+1) - 1 rows.
    const int tallest = (1 << (k + 1)) - 1;
    // For class 2 (up to 7 rows) and a RECT.top of 10 the scan starts at row 4, as 7 rows from
    // there end at row 10.
    for (auto it = tops.lower_bound(rect.top - (tallest - 1));
         it != tops.end() && it->first <= rect.bottom; ++it) {
      if (fn(it->second)) return true;
    }
  }
  return false;
}

bool MergeIndex::meetsAny(const CellRect& rect) const {
  return anyCandidate(rect, [&](const CellRect& merge) { return merge.intersects(rect); });
}

std::optional<CellRect> MergeIndex::find(int row, int column) const {
  std::optional<CellRect> found;
  anyCandidate({row, column, row, column}, [&](const CellRect& merge) {
    if (merge.contains(row, column)) found = merge;
    return found.has_value();
  });
  return found;
}

}  // namespace partwright::builtin::sheets
