#include "builtin/sheets/typed_entry.h"

#include <cmath>

namespace partwright::builtin::sheets {

std::optional<double> plainDecimalNumber(const QString& text) {
  qsizetype i = 0;
  qsizetype end = text.size();
  while (i < end && text[i] == u' ') ++i;
  while (end > i && text[end - 1] == u' ') --end;
  if (i == end) return std::nullopt;
  const qsizetype start = i;
  if (text[i] == u'+' || text[i] == u'-') ++i;
  // Counts digits on both sides of the point, so "5." and ".5" pass while "." and "+" do not.
  qsizetype digits = 0;
  while (i < end && text[i] >= u'0' && text[i] <= u'9') ++i, ++digits;
  if (i < end && text[i] == u'.') {
    ++i;
    while (i < end && text[i] >= u'0' && text[i] <= u'9') ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < end && (text[i] == u'e' || text[i] == u'E')) {
    ++i;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) ++i;
    qsizetype exponentDigits = 0;
    while (i < end && text[i] >= u'0' && text[i] <= u'9') ++i, ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  // Anything left over, such as the second point in 1.2.3 or the blank inside "1 000", means no
  // number.
  if (i != end) return std::nullopt;
  bool ok = false;
  const double number = QStringView(text).mid(start, end - start).toDouble(&ok);
  // A well-formed text can still be too large for a double, such as 1e999.
  if (!ok || !std::isfinite(number)) return std::nullopt;
  return number == 0 ? 0.0 : number;  // no negative zero
}

Value typedEntry(const Value& value, bool textFormat) {
  if (!value.isText()) return value;
  // An empty text leaves the cell empty, as in the spreadsheet.
  if (value.text().isEmpty()) return Value();
  // Comes after the test for empty text, so that an empty text clears a cell of text format too.
  if (textFormat) return value;
  if (auto number = plainDecimalNumber(value.text())) return Value(*number);
  return value;
}

}  // namespace partwright::builtin::sheets
