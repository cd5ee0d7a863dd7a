#include "convert/value_rule.h"

#include "common/cell_text.h"
#include "common/number_to_text.h"
#include "convert/leading_decimal.h"
#include "convert/value_rule_tables.h"

#include <QLatin1StringView>
#include <QStringList>

namespace partwright::convert {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isDigitOrPoint(QChar c) { return isDigit(c) || c == u'.'; }

// The rule's blanks are spaces only; tabs and line breaks are part of the text.
QString trimBlanks(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin] == u' ') ++begin;
  while (end > begin && text[end - 1] == u' ') --end;
  return text.mid(begin, end - begin);
}

template <std::size_t N>
bool hasNoTest(const std::array<const char*, N>& texts) {
  for (const char* text : texts) {
    if (text) return false;
  }
  return true;
}

template <std::size_t N>
bool containsAny(const QString& designator, const std::array<const char*, N>& texts) {
  for (const char* text : texts) {
    if (text && designator.contains(QLatin1StringView(text))) return true;
  }
  return false;
}

// Num holds only digits and points; products and comparisons need it to be one decimal number.
std::optional<double> wholeNumber(const QString& num) {
  if (num.isEmpty() || num.count(u'.') > 1) return std::nullopt;
  return leadingDecimal(num);
}

// The state of one row between the steps of the rule.
struct Reading {
  QString num;
  QString unit;
  QString base;  // S1
  QString voltageOrPower;
  QString voltageOrPowerText;
  QString toleranceNumber;
  QString toleranceText;
};

QString applyPackageRules(const QString& designator, QString footprint, const QString& asRead,
                          bool& changed) {
  for (const PackageRule& rule : packageRules()) {
    if (!containsAny(designator, rule.designatorHasAny)) continue;
    if (!footprint.contains(QLatin1StringView(rule.size))) continue;
    footprint = QString::fromLatin1(rule.newFootprint);
    if (footprint != asRead) changed = true;
  }
  footprint = footprint.toUpper();
  if (footprint != asRead) changed = true;
  return footprint;
}

void scanNumber(const QString& t0, Reading& reading) {
  bool allowance = true;
  const qsizetype length = t0.size();
  for (qsizetype i = 0; i < length; ++i) {
    const QChar c = t0[i];
    if (isDigitOrPoint(c)) {
      reading.num += c;
      continue;
    }
    const bool hasNext = i + 1 < length;
    const bool nextIsDigit = hasNext && isDigit(t0[i + 1]);
    if (allowance && nextIsDigit && i + 1 == length - 1) {  // a decimal letter, as in 4K7
      reading.num += u'.';
      reading.unit = c;
      allowance = false;
      continue;
    }
    if (allowance && nextIsDigit && i == 0) {  // a leading letter, as in R10
      allowance = false;
      continue;
    }
    if (hasNext && !nextIsDigit) {
      reading.unit = c;
      return;
    }
    if (!hasNext) {
      reading.unit = c;
      return;
    }
    reading.num.clear();  // a letter between digits that is no decimal letter: not a value
    return;
  }
}

void cleanUp(Reading& reading) {
  if (reading.num.isEmpty()) reading.unit.clear();
  if (reading.num.startsWith(u'.')) {
    reading.num.clear();
    reading.unit.clear();
  }
}

// R10 on a resistor is 0.1 ohm: the leading R stands for the decimal point, as in 0R1. The
// scan does not see it (R1 reads as the decimal letter before the digit, R10 as a leading
// letter), so the whole token decides. The digits become the fraction without its trailing
// zeros, as the number form writes it, and without a detour through a double: R10 is 0.1.
void readResistorDecimalNotation(const QString& t0, const QString& designator, Reading& reading) {
  if (t0.size() < 2 || t0[0] != u'R' || !designator.contains(u'R')) return;
  QString fraction = t0.mid(1);
  for (QChar c : fraction) {
    if (!isDigit(c)) return;
  }
  while (fraction.endsWith(u'0')) fraction.chop(1);
  reading.num = fraction.isEmpty() ? QStringLiteral("0") : QStringLiteral("0.") + fraction;
  reading.unit.clear();
}

// A row whose number does not read as one decimal number where the rule needs its value gets
// no value at all: sorted last, never rewritten.
void forgetValue(Reading& reading) {
  reading.num.clear();
  reading.unit.clear();
  reading.base.clear();
}

void decodeCapacitorCode(Reading& reading) {
  const std::optional<double> number = wholeNumber(reading.num);
  if (!number) {
    forgetValue(reading);
    return;
  }
  if (*number < 101) {
    reading.unit = QStringLiteral("pF");
    reading.base = reading.num;
    return;
  }
  const double lastDigit = leadingDecimal(reading.num.right(1));
  const double firstTwo = leadingDecimal(reading.num.left(2));
  for (const CapacitorCodeRow& row : capacitorCodeRows()) {
    if (row.lastDigit != lastDigit) continue;
    reading.unit = QString::fromLatin1(row.unit);
    reading.num = numberToText(firstTwo * row.numberFactor);
    reading.base = numberToText(firstTwo * row.picoFactor);
    return;
  }
}

bool unitMatches(const UnitRule& rule, const QString& unit) {
  if (!rule.units) return true;
  const QLatin1StringView units(rule.units);
  if (units.isEmpty()) return unit.isEmpty();
  return unit.size() == 1 && units.contains(unit[0]);
}

void applyUnitRules(const QString& designator, Reading& reading) {
  for (const UnitRule& rule : unitRules()) {
    if (!unitMatches(rule, reading.unit)) continue;
    if (!hasNoTest(rule.designatorHasAny) && !containsAny(designator, rule.designatorHasAny)) {
      continue;
    }
    const bool numeric = rule.onlyBelowOne || rule.baseFactor != 0 ||
                         rule.numberEffect == NumberEffect::TimesThousand;
    std::optional<double> number;
    if (numeric) {
      number = wholeNumber(reading.num);
      if (!number) {
        forgetValue(reading);
        return;
      }
    }
    if (rule.onlyBelowOne && !(*number >= 0.001 && *number < 1)) continue;
    if (rule.capacitorCode) {
      decodeCapacitorCode(reading);
      return;
    }
    if (rule.newUnit) reading.unit = QString::fromLatin1(rule.newUnit);
    reading.base = rule.baseFactor != 0 ? numberToText(*number * rule.baseFactor) : reading.num;
    switch (rule.numberEffect) {
      case NumberEffect::Keep:
        break;
      case NumberEffect::Empty:
        reading.num.clear();
        break;
      case NumberEffect::TimesThousand:
        reading.num = numberToText(*number * 1000);
        break;
    }
    return;
  }
}

QString digitsAndPoints(const QString& text) {
  QString kept;
  for (QChar c : text) {
    if (isDigitOrPoint(c)) kept += c;
  }
  return kept;
}

void readExtras(const QString& t0, const QString& t1, const QString& t2, Reading& reading) {
  if (t0.contains(u'V')) {
    const qsizetype slash = t0.indexOf(u'/');
    if (slash >= 0) {
      QString piece = t0.mid(slash + 1);
      const qsizetype next = piece.indexOf(u'/');
      if (next >= 0) piece.truncate(next);
      if (!piece.isEmpty()) {
        reading.voltageOrPower = numberToText(leadingDecimal(piece.remove(u'V')));
        reading.voltageOrPowerText = reading.voltageOrPower + u'V';
      }
    }
  }
  if (t1.contains(u'W')) {
    reading.voltageOrPower = t1.left(t1.indexOf(u'W'));
    reading.voltageOrPowerText = reading.voltageOrPower + u'W';
  }
  for (const QString* token : {&t1, &t2}) {
    if (!token->contains(u'%')) continue;
    const QString piece = token->left(token->indexOf(u'%'));
    reading.toleranceNumber = numberToText(leadingDecimal(digitsAndPoints(piece)));
    reading.toleranceText = piece + u'%';
  }
}

bool rewriteApplies(const QString& designator) {
  for (const char* start : {"BC", "C", "E", "R", "L"}) {
    if (designator.startsWith(QLatin1StringView(start))) return true;
  }
  return false;
}

std::optional<QString> rewrittenValue(const Reading& reading) {
  if (reading.num.isEmpty()) return std::nullopt;
  const QString extra = reading.voltageOrPowerText.isEmpty()
                            ? reading.toleranceText
                            : reading.voltageOrPowerText + u' ' + reading.toleranceText;
  const QChar joint = extra.contains(u'V') ? u'/' : u' ';
  return trimBlanks(reading.num + reading.unit + joint + extra);
}

}  // namespace

ValueRuleResult applyValueRule(const ValueRuleRow& row, bool rewriteValues) {
  ValueRuleResult result;
  const QString designator = cellText(row.designator).toUpper();
  result.footprint = applyPackageRules(designator, cellText(row.footprint),
                                       cellText(row.readFootprint), result.footprintChanged);

  const QString value = cellText(row.value);
  const QStringList tokens = (trimBlanks(value.toUpper()) + QStringLiteral("   ")).split(u' ');
  const QString& t0 = tokens[0];
  const QString& t1 = tokens[1];
  const QString& t2 = tokens[2];

  Reading reading;
  scanNumber(t0, reading);
  cleanUp(reading);
  readResistorDecimalNotation(t0, designator, reading);
  if (!reading.num.isEmpty()) applyUnitRules(designator, reading);
  if (!reading.num.isEmpty()) readExtras(t0, t1, t2, reading);

  result.sort1 = reading.base;
  result.sort2 =
      reading.voltageOrPower.isEmpty() ? reading.toleranceNumber : reading.voltageOrPower;

  if (rewriteValues && rewriteApplies(designator)) {
    result.value = rewrittenValue(reading);
    // The row holds the upper-cased value from the token step on, so a lower-case value that is
    // left alone still differs from the as-read copy and is marked.
    const QString current = result.value ? *result.value : value.toUpper();
    if (trimBlanks(current) != cellText(row.readValue)) result.valueChanged = true;
  }
  return result;
}

}  // namespace partwright::convert
