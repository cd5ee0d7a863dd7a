/*
 * Turns a cell value into text by its type, leaving the number form to numberToText.
 */
#include "common/cell_text.h"

#include "common/number_to_text.h"

namespace partwright {

QString cellText(const Value& value) {
  switch (value.type()) {
    case Value::Type::Text:
      return value.text();
    case Value::Type::Number:
      return numberToText(value.number());
    case Value::Type::Bool:
      return value.boolean() ? QStringLiteral("True") : QStringLiteral("False");
    case Value::Type::Empty:
      // Leaves the switch for the shared return, so an empty cell gives a null QString.
      break;
  }
  return {};
}

}  // namespace partwright
