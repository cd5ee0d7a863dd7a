#include "builtin/sheets/engine/merge_index.h"

#include <algorithm>

namespace partwright::builtin::sheets {

void MergeIndex::rebuild(const std::vector<CellRect>& merges) {
  byTop_.clear();
  tallest_ = 1;
  for (const CellRect& merge : merges) add(merge);
}

void MergeIndex::add(const CellRect& merge) {
  byTop_.emplace(merge.top, merge);
  tallest_ = std::max(tallest_, merge.rowCount());
}

template <typename Fn>
bool MergeIndex::anyCandidate(const CellRect& rect, Fn&& fn) const {
  auto it = byTop_.lower_bound(rect.top - (tallest_ - 1));
  for (; it != byTop_.end() && it->first <= rect.bottom; ++it)
    if (fn(it->second)) return true;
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
