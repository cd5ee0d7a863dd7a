#pragma once

#include "builtin/sheets/engine/cell_rect.h"

#include <map>
#include <optional>
#include <vector>

namespace partwright::builtin::sheets {

// Finds the merged blocks of a sheet that meet a block without looking at every merge. Merged
// blocks never overlap, so kept by their top row, the ones meeting RECT start between
// RECT.top - (the tallest block's height - 1) and RECT.bottom.
class MergeIndex {
 public:
  void rebuild(const std::vector<CellRect>& merges);
  void add(const CellRect& merge);
  bool meetsAny(const CellRect& rect) const;
  // The block holding the position, if any.
  std::optional<CellRect> find(int row, int column) const;

 private:
  // Calls fn for every block whose top row lies where a block meeting RECT can start; stops when
  // fn returns true, and then returns true.
  template <typename Fn>
  bool anyCandidate(const CellRect& rect, Fn&& fn) const;

  std::multimap<int, CellRect> byTop_;
  int tallest_ = 1;
};

}  // namespace partwright::builtin::sheets
