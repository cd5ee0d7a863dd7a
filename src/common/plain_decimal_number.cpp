#include "common/plain_decimal_number.h"

#include <cmath>

namespace partwright {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

qsizetype skipDigits(const QString& text, qsizetype i, qsizetype end, qsizetype& count) {
  while (i < end && isDigit(text[i])) ++i, ++count;
  return i;
}

}  // namespace

std::optional<double> plainDecimalNumber(const QString& text) {
  qsizetype i = 0;
  qsizetype end = text.size();
  while (i < end && text[i] == u' ') ++i;
  while (end > i && text[end - 1] == u' ') --end;
  if (i == end) return std::nullopt;
  const qsizetype start = i;
  if (text[i] == u'+' || text[i] == u'-') ++i;
  qsizetype digits = 0;
  i = skipDigits(text, i, end, digits);
  if (i < end && text[i] == u'.') i = skipDigits(text, i + 1, end, digits);
  if (digits == 0) return std::nullopt;
  if (i < end && (text[i] == u'e' || text[i] == u'E')) {
    ++i;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) ++i;
    qsizetype exponentDigits = 0;
    i = skipDigits(text, i, end, exponentDigits);
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != end) return std::nullopt;
  bool ok = false;
  const double number = QStringView(text).mid(start, end - start).toDouble(&ok);
  if (!ok || !std::isfinite(number)) return std::nullopt;
  return number == 0 ? 0.0 : number;  // no negative zero
}

}  // namespace partwright
