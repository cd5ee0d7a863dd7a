#include "common/typed_entry.h"

#include "common/fraction_number.h"

namespace partwright {

Value typedEntry(const Value& value, bool textFormat, bool fractionFormat) {
  if (!value.isText()) return value;
  // An empty text leaves the cell empty, as in the spreadsheet.
  if (value.text().isEmpty()) return Value();
  if (textFormat) return value;
  if (auto number = plainDecimalNumber(value.text())) return Value(*number);
  if (fractionFormat) {
    if (auto number = fractionNumber(value.text())) return Value(*number);
  }
  return value;
}

}  // namespace partwright
