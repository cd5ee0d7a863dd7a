/*
 * Parses the text in the C locale, whatever the user's locale, then rounds and range-checks it.
 */
#include "common/short_whole_number.h"

#include "common/round_half_even.h"

#include <QLocale>

#include <cmath>

namespace partwright {

std::optional<int> shortWholeNumber(const QString& text) {
  QLocale c = QLocale::c();
  c.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  const double number = c.toDouble(text.trimmed(), &ok);
  if (!ok || !std::isfinite(number)) return std::nullopt;
  const double rounded = roundHalfEven(number);
  // Tested after rounding: -32768.5 goes to the even -32768 and passes, 32767.5 becomes 32768 and
  // is refused.
  if (rounded < -32768 || rounded > 32767) return std::nullopt;
  return static_cast<int>(rounded);
}

}  // namespace partwright
