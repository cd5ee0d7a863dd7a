/*
 * Geometry on blocks of cells by comparing their edges; nothing here checks that top <= bottom and
 * left <= right, so callers must keep that order.
 */
#pragma once

#include <algorithm>

namespace partwright::builtin::sheets {

// A block of cells, 1-based and inclusive on all sides.
struct CellRect {
  int top = 1;
  int left = 1;
  int bottom = 1;
  int right = 1;

  int rowCount() const { return bottom - top + 1; }
  int columnCount() const { return right - left + 1; }
  bool contains(int row, int column) const {
    return row >= top && row <= bottom && column >= left && column <= right;
  }
  bool contains(const CellRect& other) const {
    return other.top >= top && other.bottom <= bottom && other.left >= left && other.right <= right;
  }
  bool intersects(const CellRect& other) const {
    // One shared row and column are enough: rows 1-3 meet rows 3-5, but not rows 4-5.
    return other.top <= bottom && other.bottom >= top && other.left <= right && other.right >= left;
  }
  // The smallest block around both, which can hold cells of neither.
  CellRect united(const CellRect& other) const {
    return {std::min(top, other.top), std::min(left, other.left), std::max(bottom, other.bottom),
            std::max(right, other.right)};
  }
  friend bool operator==(const CellRect&, const CellRect&) = default;
};

}  // namespace partwright::builtin::sheets
