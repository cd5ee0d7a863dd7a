#pragma once

#include "common/value.h"

namespace partwright::compare {

// One line of either side of the sheet "Compare", as the cells hold it.
struct CompareRow {
  Value designator;
  Value footprint;
  Value value;

  friend bool operator==(const CompareRow&, const CompareRow&) = default;
};

// Cells are compared as they hold their values: exactly, case-sensitively, without trimming; an
// empty cell equals the empty text, and the number 805 is not the text "805".
bool sameCell(const Value& a, const Value& b);

}  // namespace partwright::compare
