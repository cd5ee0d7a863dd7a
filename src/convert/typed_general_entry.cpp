/*
 * Types an entered text as a number, a text or an empty cell.
 */
#include "convert/typed_general_entry.h"

#include "common/fraction_number.h"
#include "common/plain_decimal_number.h"

namespace partwright::convert {

Value typedGeneralEntry(const QString& text) {
  if (text.isEmpty()) return Value();
  if (const std::optional<double> number = plainDecimalNumber(text)) return Value(*number);
  return Value(text);
}

Value typedFractionEntry(const QString& text) {
  // The fraction reading goes first; a text it does not read falls to the general rule.
  if (const std::optional<double> number = fractionNumber(text)) return Value(*number);
  return typedGeneralEntry(text);
}

}  // namespace partwright::convert
