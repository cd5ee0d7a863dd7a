#include "convert/leading_decimal.h"

#include <charconv>
#include <string>

namespace partwright::convert {

double leadingDecimal(const QString& text) {
  std::string number;
  qsizetype pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
    negative = text[pos] == u'-';
    ++pos;
  }
  bool point = false;
  bool digits = false;
  for (; pos < text.size(); ++pos) {
    const QChar c = text[pos];
    if (c >= u'0' && c <= u'9') {
      digits = true;
    } else if (c == u'.' && !point) {
      point = true;
    } else {
      break;
    }
    number.push_back(static_cast<char>(c.unicode()));
  }
  if (!digits) return 0.0;
  double value = 0.0;
  // from_chars reads the C form whatever the process locale; a text of hundreds of digits is out
  // of range and reads as 0 rather than as infinity.
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)end;
  if (error != std::errc()) return 0.0;
  return negative && value != 0.0 ? -value : value;
}

}  // namespace partwright::convert
