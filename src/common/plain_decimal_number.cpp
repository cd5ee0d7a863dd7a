#include "common/plain_decimal_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace partwright {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

qsizetype skipDigits(const QString& text, qsizetype i, qsizetype end, qsizetype& count) {
  while (i < end && isDigit(text[i])) ++i, ++count;
  return i;
}

// The number of a text already checked to be a plain decimal number, read without making an 8-bit
// copy on the heap as toDouble does: block writes type many such cells. from_chars rounds
// correctly, as toDouble does, so both give the same number; a text it cannot take (too long, out
// of range) gives none and is read the slow way.
std::optional<double> checkedDecimal(const QString& text, qsizetype start, qsizetype end) {
  std::array<char, 64> digits{};
  if (start < end && text[start] == u'+') ++start;  // from_chars takes no plus sign
  if (end - start > static_cast<qsizetype>(digits.size())) return std::nullopt;
  for (qsizetype i = start; i < end; ++i)
    digits[static_cast<std::size_t>(i - start)] = text[i].toLatin1();
  const char* last = digits.data() + (end - start);
  double number = 0;
  const auto [stop, error] = std::from_chars(digits.data(), last, number);
  if (error != std::errc() || stop != last || !std::isfinite(number)) return std::nullopt;
  return number;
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
  std::optional<double> number = checkedDecimal(text, start, end);
  if (!number) {
    bool ok = false;
    number = QStringView(text).mid(start, end - start).toDouble(&ok);
    if (!ok || !std::isfinite(*number)) return std::nullopt;
  }
  return *number == 0 ? 0.0 : *number;  // no negative zero
}

}  // namespace partwright
