#pragma once

#include "common/value.h"

#include <QCollator>

namespace partwright::builtin::sheets {

// The collation of sort keys: Chinese (zh_CN), without case, so Latin text sorts alphabetically
// and Chinese by pinyin.
QCollator makeSortCollator();

// The order of two key values as Sort puts them: numbers (by value) before texts (by COLLATOR)
// before booleans (FALSE before TRUE); DESCENDING reverses that; empty values come last either way.
// Negative, zero or positive.
int compareSortValues(const Value& a, const Value& b, const QCollator& collator, bool descending);

}  // namespace partwright::builtin::sheets
