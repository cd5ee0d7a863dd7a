#include "common/leading_number.h"

#include <charconv>
#include <string>

namespace partwright {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool isLeadingBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// Appends the digits starting at pos to out and returns the position after them.
qsizetype takeDigits(const QString& text, qsizetype pos, std::string& out) {
  while (pos < text.size() && isDigit(text[pos])) {
    out.push_back(static_cast<char>(text[pos].unicode()));
    ++pos;
  }
  return pos;
}

}  // namespace

double leadingNumber(const QString& text) {
  qsizetype pos = 0;
  while (pos < text.size() && isLeadingBlank(text[pos])) ++pos;

  bool negative = false;
  if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
    negative = text[pos] == u'-';
    ++pos;
  }

  std::string number;
  pos = takeDigits(text, pos, number);
  const qsizetype integerDigits = static_cast<qsizetype>(number.size());
  qsizetype fractionDigits = 0;
  if (pos < text.size() && text[pos] == u'.') {
    number.push_back('.');
    const qsizetype before = static_cast<qsizetype>(number.size());
    pos = takeDigits(text, pos + 1, number);
    fractionDigits = static_cast<qsizetype>(number.size()) - before;
  }
  if (integerDigits == 0 && fractionDigits == 0) return 0.0;

  // The exponent counts only when at least one digit follows; "5E" and "5E+" read as 5.
  if (pos < text.size() && (text[pos] == u'E' || text[pos] == u'e')) {
    qsizetype expPos = pos + 1;
    std::string exponent = "e";
    if (expPos < text.size() && (text[expPos] == u'+' || text[expPos] == u'-')) {
      exponent.push_back(static_cast<char>(text[expPos].unicode()));
      ++expPos;
    }
    const std::size_t signedLength = exponent.size();
    takeDigits(text, expPos, exponent);
    if (exponent.size() > signedLength) number += exponent;
  }

  // from_chars reads the C form regardless of the process locale.
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)end;
  // Out of range: an overflow is refused as 0, and an underflow is as good as 0.
  if (error != std::errc()) return 0.0;
  return negative && value != 0.0 ? -value : value;
}

}  // namespace partwright
