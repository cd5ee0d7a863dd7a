#include "common/typed_entry.h"

#include <cmath>

namespace partwright {

Value typedEntry(const Value& value, bool textFormat) {
  if (!value.isText()) return value;
  // An empty text leaves the cell empty, as in the spreadsheet.
  if (value.text().isEmpty()) return Value();
  if (textFormat) return value;
  if (auto number = plainDecimalNumber(value.text())) return Value(*number);
  return value;
}

}  // namespace partwright
