#pragma once

#include "builtin/sheets/engine/cell_rect.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace partwright::builtin::sheets {

// Finds the merged blocks of a sheet that meet a block without looking at every merge. Blocks
// are kept by their top row in classes of height (1, 2-3, 4-7, ...): a block of class k that
// meets RECT starts between RECT.top - (2^(k+1) - 2) and RECT.bottom, so one tall block (a whole
// column merged) widens the search only in its own class, not for the many small ones.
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

  // Heights up to the sheet's 1,048,576 rows, 2^20.
  static constexpr int kClasses = 21;
  std::array<std::multimap<int, CellRect>, kClasses> byTop_;
};

}  // namespace partwright::builtin::sheets
