/*
 * Reads fraction texts such as "1 1/2" in one pass from left to right, giving up at the first
 * character that does not fit, and separately tells whether a number format displays fractions.
 */
#include "common/fraction_number.h"

#include <cmath>

namespace partwright {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The digits at I as a number, moving I past them; no value when there is no digit.
std::optional<double> readDigits(const QString& text, qsizetype& i, qsizetype end) {
  const qsizetype start = i;
  while (i < end && isDigit(text[i])) ++i;
  if (i == start) return std::nullopt;
  // A run too long for a double comes back as infinity, which fractionNumber deals with at its
  // end.
  return QStringView(text).mid(start, i - start).toDouble();
}

bool isPlaceholder(QChar c) { return c == u'?' || c == u'#' || c == u'0' || isDigit(c); }

}  // namespace

std::optional<double> fractionNumber(const QString& text) {
  qsizetype i = 0;
  qsizetype end = text.size();
  while (i < end && text[i] == u' ') ++i;
  while (end > i && text[end - 1] == u' ') --end;
  double sign = 1;
  if (i < end && (text[i] == u'+' || text[i] == u'-')) sign = text[i++] == u'-' ? -1 : 1;
  std::optional<double> first = readDigits(text, i, end);
  if (!first) return std::nullopt;
  double whole = 0;
  if (i < end && text[i] == u' ') {
    // A mixed number: the whole part, blanks, then the fraction.
    while (i < end && text[i] == u' ') ++i;
    // In "1 1/2" the digits read first were the whole part, so first is read again as the
    // numerator. "1 /2" has no digits after the blank and is refused.
    whole = *first;
    first = readDigits(text, i, end);
    if (!first) return std::nullopt;
  }
  if (i >= end || text[i] != u'/') return std::nullopt;
  ++i;
  const std::optional<double> denominator = readDigits(text, i, end);
  // Text after the denominator, as in "1/2x", leaves i short of end.
  if (!denominator || i != end || *denominator == 0) return std::nullopt;
  // The sign covers the whole part too: "-1 1/2" is -(1 + 0.5) = -1.5.
  const double number = sign * (whole + *first / *denominator);
  if (!std::isfinite(number)) return std::nullopt;
  return number == 0 ? 0.0 : number;  // no negative zero
}

bool isFractionFormat(const QString& numberFormat) {
  bool quoted = false;
  for (qsizetype i = 0; i < numberFormat.size(); ++i) {
    const QChar c = numberFormat[i];
    if (c == u'"') quoted = !quoted;
    // A slash at either end of the format lacks a neighbour to test.
    if (quoted || c != u'/' || i == 0 || i + 1 == numberFormat.size()) continue;
    if (isPlaceholder(numberFormat[i - 1]) && isPlaceholder(numberFormat[i + 1])) return true;
  }
  return false;
}

}  // namespace partwright
