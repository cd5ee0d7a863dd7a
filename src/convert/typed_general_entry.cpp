#include "convert/typed_general_entry.h"

#include "common/plain_decimal_number.h"

namespace partwright::convert {

Value typedGeneralEntry(const QString& text) {
  if (text.isEmpty()) return Value();
  if (const std::optional<double> number = plainDecimalNumber(text)) return Value(*number);
  return Value(text);
}

}  // namespace partwright::convert
