#pragma once

#include "common/plain_decimal_number.h"
#include "common/value.h"

#include <QString>

#include <optional>

namespace partwright {

// What a spreadsheet cell stores when VALUE is entered into it: a text becomes a number when the
// cell's number format is not "@" (text) and the text is a plain decimal number, or, in a
// fraction-formatted cell ("# ?/?"), a fraction ("1/4" -> 0.25); the empty text leaves the cell
// empty; all else is kept. The built-in spreadsheet enters every value by it, and
// the conversion, which sorts its list in memory, types its keys by it as the sheet would.
Value typedEntry(const Value& value, bool textFormat, bool fractionFormat = false);

}  // namespace partwright
