/*
 * Turns the value text of a value-class part into its normalized text, its printed true value and
 * its sort key. makeTrueValue() has the text checked and parsed by the value text functions, turns
 * away numbers that reach the class limit, and lets a printer for the class choose the display
 * unit by size. The suffix takes no part in the arithmetic and is put back at the end.
 */
#include "partreport/true_values.h"

#include "common/number_to_text.h"
#include "partreport/value_texts.h"

namespace partwright::partreport {

namespace {

struct ClassUnits {
  double bareNumber;  // the unit of a number written without unit letters
  double limit;       // numbers at or above it leave the class
  QString placeholder;
};

ClassUnits unitsOf(ReportClass reportClass) {
  switch (reportClass) {
    case ReportClass::Capacitors:
      // A bare capacitor number counts in picofarads: 104 is 100000 pF, or 1e-7 F.
      return {1e-12, 1e6, QStringLiteral("?F")};
    case ReportClass::Inductors:
      return {1e-6, 1e10, QStringLiteral("?H")};
    case ReportClass::Fuses:
      return {0.001, 1e10, QStringLiteral("?A")};
    // Resistors and ferrite beads share this row, so an unknown bead value also prints as "?R".
    default:
      return {1, 1e10, QStringLiteral("?R")};
  }
}

QString printed(double figure, const char* unit) {
  return numberToText(figure) + QLatin1String(unit);
}

// 0.05 prints as 50mR, 470 as 470R and 4700 as 4.7K.
QString resisterText(double x) {
  if (x < 1) return printed(1000 * x, "mR");
  if (x < 1000) return printed(x, "R");
  if (x < 1000000) return printed(x * 0.001, "K");
  return printed(x * 0.000001, "M");
}

QString capacitorText(double x, const QString& rounded) {
  if (x < 1e-9) return printed(1e12 * x, "pF");
  if (x < 1e-6) return printed(1e9 * x, "nF");
  if (x < 1) return printed(1e6 * x, "uF");
  // From 1 F up the rounded text is printed as it is, with its 13 decimals: 1.0000000000000F.
  return rounded + u'F';
}

QString inductorText(double x) {
  if (x < 0.001) return printed(1000000 * x, "UH");
  if (x < 1) return printed(1000 * x, "mH");
  return printed(x, "H");
}

QString ferriteBeadText(double x) {
  if (x < 1000) return printed(x, "R");
  if (x < 1000000) return printed(x * 0.001, "KR");
  return printed(x * 0.000001, "MR");
}

QString fuseText(double x) {
  // The milliamperes are counted from the ampere figure as it prints, so 0.0005 gives 0.5mA
  // without a binary tail.
  if (x < 1) return printed(1000 * numberToText(x).toDouble(), "mA");
  return printed(x, "A");
}

// A capacitance rounded to 13 decimal places, without a digit before the point below 1
// (.0000001000000 for 100nF): the capacitors' sort key and the number they print from.
QString capacitorKeyText(double farad) {
  // The fixed number of decimals lets a plain text comparison put values below 10 F in number
  // order, since "." sorts before the digits.
  QString text = QString::number(farad, 'f', 13);
  if (text.startsWith(u"0.")) text.remove(0, 1);
  if (text.startsWith(u"-0.")) text.remove(1, 1);
  return text;
}

}  // namespace

std::optional<TrueValue> makeTrueValue(const QString& valueText, ReportClass reportClass) {
  const QString kind = unitKindOf(reportClass);
  if (!isValidValueText(valueText, kind)) return std::nullopt;
  const ClassUnits units = unitsOf(reportClass);
  TrueValue result;
  result.suffix = valueSuffix(valueText);
  double x = parseValueText(valueHead(valueText), 0, units.bareNumber);
  // A side that parseValueText() couldn't read counts as 1e20, above every limit here, so such a
  // text also ends up in "Unkowns".
  if (x >= units.limit) return std::nullopt;
  result.valueText = normalizeUnitLetters(valueText);

  QString rounded;
  if (reportClass == ReportClass::Capacitors) {
    rounded = capacitorKeyText(x);
    // The printed figure comes from the rounded number, so parts with equal keys print alike: 104
    // and 100nF both have the key .0000001000000.
    x = rounded.toDouble();
    result.key = rounded;
  } else {
    result.key = x;
  }

  // Tells an unknown value from a written zero: "?/16V" and "/16V" on a capacitor give "?F/16V",
  // while "0" goes on to the printer.
  if (x == 0 && (result.valueText.startsWith(u'?') || result.valueText.startsWith(u'/'))) {
    result.text = units.placeholder + result.suffix;
    return result;
  }
  switch (reportClass) {
    case ReportClass::Capacitors:
      result.text = capacitorText(x, rounded);
      break;
    case ReportClass::Inductors:
      result.text = inductorText(x);
      break;
    case ReportClass::FerriteBeads:
      result.text = ferriteBeadText(x);
      break;
    case ReportClass::Fuses:
      result.text = fuseText(x);
      break;
    default:
      result.text = resisterText(x);
      break;
  }
  result.text += result.suffix;
  return result;
}

}  // namespace partwright::partreport
