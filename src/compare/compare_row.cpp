/*
 * Compares two cells by testing both for blankness first, and by exact Value equality only when
 * neither is blank.
 */
#include "compare/compare_row.h"

namespace partwright::compare {

namespace {

bool isBlank(const Value& value) {
  return value.isEmpty() || (value.isText() && value.text().isEmpty());
}

}  // namespace

bool sameCell(const Value& a, const Value& b) {
  if (isBlank(a) || isBlank(b)) return isBlank(a) && isBlank(b);
  return a == b;
}

}  // namespace partwright::compare
