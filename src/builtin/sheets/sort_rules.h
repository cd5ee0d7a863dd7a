#pragma once

#include "common/sort_key_column.h"
#include "common/value.h"

namespace partwright::builtin::sheets {

// The order of two key values as Sort puts them: numbers (by value) before texts (by COLLATOR)
// before booleans (FALSE before TRUE); DESCENDING reverses that; empty values come last either way.
// Negative, zero or positive.
int compareSortValues(const Value& a, const Value& b, const SortCollator& collator,
                      bool descending);

}  // namespace partwright::builtin::sheets
