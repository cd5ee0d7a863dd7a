/*
 * Turns a cell value into the text shown for it under a number format, and maps the General format
 * name to and from its localized form. displayText answers empty, text and boolean values at once,
 * then sends a number down one of three paths: fixed decimals, fractions, or General for a format
 * it does not recognize. The helpers share no changing state.
 */
#include "builtin/sheets/display_text.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace partwright::builtin::sheets {
namespace {

const QString kGeneral = QStringLiteral("General");
const QString kLocalGeneral = QStringLiteral("G/通用格式");

QString withThousands(const QString& digits) {
  QString out;
  const qsizetype n = digits.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += u',';
    out += digits[i];
  }
  return out;
}

QString fixedText(double number, int decimals, bool thousands) {
  QString text = QString::number(std::fabs(number), 'f', decimals);
  if (thousands) {
    const auto point = text.indexOf(u'.');
    text = withThousands(point < 0 ? text : text.left(point)) +
           (point < 0 ? QString() : text.mid(point));
  }
  // The sign is judged from the rounded text, so a negative that rounds away shows none: -0.001
  // with two decimals gives 0.00, not -0.00.
  const bool negative = number < 0 && text.contains(QRegularExpression(QStringLiteral("[1-9]")));
  return negative ? u'-' + text : text;
}

QString fractionText(double number) {
  const bool negative = number < 0;
  double magnitude = std::fabs(number);
  double whole = std::floor(magnitude);
  const double rest = magnitude - whole;
  int bestNumerator = 0;
  int bestDenominator = 1;
  double bestError = rest;
  for (int denominator = 1; denominator <= 9; ++denominator) {
    const int numerator = static_cast<int>(std::lround(rest * denominator));
    const double error = std::fabs(rest - static_cast<double>(numerator) / denominator);
    // The margin keeps the smaller denominator on a tie: for 0.5, 1/2 is found first and 2/4
    // cannot replace it through rounding noise.
    if (error < bestError - 1e-12) {
      bestError = error;
      bestNumerator = numerator;
      bestDenominator = denominator;
    }
  }
  // A remainder close to one rounds to 1/1 and carries into the whole part: 2.97 gives 3, not 2
  // 1/1.
  if (bestNumerator == bestDenominator) {
    whole += 1;
    bestNumerator = 0;
  }
  QString text;
  if (whole > 0 || bestNumerator == 0) text = QString::number(whole, 'f', 0);
  if (bestNumerator > 0) {
    if (!text.isEmpty()) text += u' ';
    text += QStringLiteral("%1/%2").arg(bestNumerator).arg(bestDenominator);
  }
  return negative && (whole > 0 || bestNumerator > 0) ? u'-' + text : text;
}

}  // namespace

QString generalNumberText(double number) {
  if (number == 0) return QStringLiteral("0");
  const double magnitude = std::fabs(number);
  if (magnitude >= 1e15 || magnitude < 1e-9) {
    QString text = QString::number(number, 'E', 14);
    // Trim the mantissa's trailing zeros: 1.00000000000000E+20 -> 1E+20.
    static const QRegularExpression zeros(QStringLiteral("\\.?0+E"));
    text.replace(zeros, QStringLiteral("E"));
    return text;
  }
  // The decimals are chosen to give 15 significant digits: 123.456 gets 12 of them, 0.00123 gets
  // 17.
  QString text = QString::number(
      number, 'f', std::max(0, 14 - static_cast<int>(std::floor(std::log10(magnitude)))));
  // Without a point the trailing zeros belong to the integer, so 100000000000000 must keep them.
  if (text.contains(u'.')) {
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
  }
  return text;
}

QString displayText(const Value& value, const QString& numberFormat) {
  switch (value.type()) {
    case Value::Type::Empty:
      return {};
    case Value::Type::Text:
      return value.text();
    case Value::Type::Bool:
      return value.boolean() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Value::Type::Number:
      break;
  }
  const double number = value.number();
  // In #,##0.0% the first group turns on thousands, the third gives one decimal for its one zero,
  // and the fourth multiplies by 100: 0.125 shows as 12.5%.
  static const QRegularExpression fixed(QStringLiteral("^(#,##)?0(\\.(0+))?(%?)$"));
  if (const auto match = fixed.match(numberFormat); match.hasMatch()) {
    const bool percent = !match.captured(4).isEmpty();
    QString text =
        fixedText(percent ? number * 100 : number, static_cast<int>(match.captured(3).size()),
                  match.hasCaptured(1) && !match.captured(1).isEmpty());
    return percent ? text + u'%' : text;
  }
  if (numberFormat == QStringLiteral("# ?/?")) return fractionText(number);
  return generalNumberText(number);
}

QString localNumberFormat(const QString& numberFormat) {
  return numberFormat == kGeneral ? kLocalGeneral : numberFormat;
}

QString numberFormatFromLocal(const QString& localFormat) {
  if (localFormat == kLocalGeneral || localFormat.compare(kGeneral, Qt::CaseInsensitive) == 0)
    return kGeneral;
  return localFormat;
}

}  // namespace partwright::builtin::sheets
