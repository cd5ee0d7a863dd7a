/*
 * Compares two key values by the rank of their types, and by value only within one type.
 */
#include "builtin/sheets/sort_rules.h"

namespace partwright::builtin::sheets {
namespace {

int typeRank(const Value& value) {
  switch (value.type()) {
    case Value::Type::Number:
      return 0;
    case Value::Type::Text:
      return 1;
    case Value::Type::Bool:
      return 2;
    case Value::Type::Empty:
      break;
  }
  return 3;
}

}  // namespace

int compareSortValues(const Value& a, const Value& b, const SortCollator& collator,
                      bool descending) {
  const int rankA = typeRank(a);
  const int rankB = typeRank(b);
  // Returns before the direction is applied, so that descending does not bring empty values to the
  // front.
  if (rankA == 3 || rankB == 3) return (rankA == 3) - (rankB == 3);
  int order = 0;
  if (rankA != rankB) {
    order = rankA - rankB;
  } else if (rankA == 0) {
    // A subtraction would lose its fraction in an int: 1.2 against 1.5 must give -1, not 0.
    order = (a.number() > b.number()) - (a.number() < b.number());
  } else if (rankA == 1) {
    order = collator.compare(a.text(), b.text());
  } else {
    order = static_cast<int>(a.boolean()) - static_cast<int>(b.boolean());
  }
  return descending ? -order : order;
}

}  // namespace partwright::builtin::sheets
