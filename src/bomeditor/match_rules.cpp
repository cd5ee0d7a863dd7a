/*
 * Plain text rules shared by the parts-database code. They keep no state beyond one constant code
 * list, and results are returned rather than written into the arguments. The database rows are
 * folded once through FoldUnitSymbols when a table is built, while the package code is picked from
 * a BOM line's name at each match.
 */
#include "bomeditor/match_rules.h"

#include "common/number_to_text.h"
#include "common/plain_decimal_number.h"
#include "common/wildcard_match.h"
#include "common/wildcard_pattern_error.h"

#include <array>

namespace partwright::bomeditor {

bool WildcardMatch(const QString& text, const QString& pattern) {
  try {
    return wildcardMatch(text, pattern);
  } catch (const WildcardPatternError&) {
    return false;
  }
}

QString FoldUnitSymbols(const QString& text) {
  constexpr char16_t kOmega = u'\u03A9';
  constexpr char16_t kMu = u'\u03BC';
  QString folded = text;
  // This branch returns at once, so a text holding both symbols keeps its "μ": "10μΩ" becomes
  // "10μR".
  if (text.contains(QChar(kOmega))) return folded.replace(QChar(kOmega), u'R');
  if (text.contains(QChar(kMu))) return folded.replace(QChar(kMu), u'U');
  return folded;
}

QString PickPackageCode(const QString& name, const QString& fallback) {
  static const std::array<QString, 4> kCodes = {QStringLiteral("0402"), QStringLiteral("0603"),
                                                QStringLiteral("0805"), QStringLiteral("1206")};
  // The order of the list decides, not the position in the name: "1206/0402" gives "0402".
  for (const QString& code : kCodes) {
    if (name.contains(code)) return code;
  }
  return fallback;
}

QString ComputeLineQuote(const QString& price, const QString& quantity, const QString& quote) {
  const std::optional<double> unitPrice = plainDecimalNumber(price);
  const std::optional<double> amount = plainDecimalNumber(quantity);
  if (!unitPrice || !amount) return quote;
  return numberToText(*unitPrice * *amount);
}

QString trimBlanks(const QString& text) {
  qsizetype first = 0;
  while (first < text.size() && text[first] == u' ') ++first;
  // For a text of blanks only, first has already reached the size, so last stops there and the
  // result is empty.
  qsizetype last = text.size();
  while (last > first && text[last - 1] == u' ') --last;
  return text.mid(first, last - first);
}

QString trimTrailingBlanks(const QString& text) {
  qsizetype last = text.size();
  while (last > 0 && text[last - 1] == u' ') --last;
  return text.left(last);
}

}  // namespace partwright::bomeditor
