#include "builtin/sheets/engine/display_text.h"

#include <QStringView>

#include <algorithm>
#include <cmath>
#include <optional>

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

bool hasNonZeroDigit(QStringView text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
}

// A fixed-decimals format: "0", "0.00", "#,##0.000", each optionally with "%".
struct FixedFormat {
  int decimals = 0;
  bool thousands = false;
  bool percent = false;
};

// Reads FORMAT as ^(#,##)?0(\.(0+))?(%?)$ would match it (the $ lets one line feed end the text),
// by hand: the format is read for every number shown, and a regular expression there costs more
// than the number itself.
std::optional<FixedFormat> parseFixedFormat(QStringView format) {
  FixedFormat fixed;
  if (format.startsWith(u"#,##")) {
    fixed.thousands = true;
    format = format.mid(4);
  }
  if (!format.startsWith(u'0')) return std::nullopt;
  format = format.mid(1);
  if (format.startsWith(u'.')) {
    qsizetype zeros = 1;
    while (zeros < format.size() && format[zeros] == u'0') ++zeros;
    fixed.decimals = static_cast<int>(zeros - 1);
    if (fixed.decimals == 0) return std::nullopt;
    format = format.mid(zeros);
  }
  if (format.startsWith(u'%')) {
    fixed.percent = true;
    format = format.mid(1);
  }
  if (!format.isEmpty() && format != u"\n") return std::nullopt;
  return fixed;
}

// Drops the trailing zeros of an E-form mantissa, and its point when nothing is left behind it:
// 1.00000000000000E+20 -> 1E+20, 1.25000000000000E-12 -> 1.25E-12.
void trimMantissaZeros(QString& text) {
  const qsizetype e = text.indexOf(u'E');
  if (e < 0) return;
  qsizetype from = e;
  while (from > 0 && text[from - 1] == u'0') --from;
  if (from == e) return;
  if (from > 0 && text[from - 1] == u'.') --from;
  text.remove(from, e - from);
}

QString fixedText(double number, int decimals, bool thousands) {
  QString text = QString::number(std::fabs(number), 'f', decimals);
  if (thousands) {
    const auto point = text.indexOf(u'.');
    text = withThousands(point < 0 ? text : text.left(point)) +
           (point < 0 ? QString() : text.mid(point));
  }
  // A negative number that rounds to zero shows without its sign.
  const bool negative = number < 0 && hasNonZeroDigit(text);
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
    if (error < bestError - 1e-12) {
      bestError = error;
      bestNumerator = numerator;
      bestDenominator = denominator;
    }
  }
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
    trimMantissaZeros(text);
    return text;
  }
  // Whole numbers below 1E15 are exact in a double: their digits are the fixed form's without the
  // zeros behind the point, and integer formatting is much the cheaper.
  if (std::trunc(number) == number) return QString::number(static_cast<qint64>(number));
  QString text = QString::number(
      number, 'f', std::max(0, 14 - static_cast<int>(std::floor(std::log10(magnitude)))));
  if (text.contains(u'.')) {
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
  }
  return text;
}

bool showsGeneralForm(const QString& numberFormat) {
  return !parseFixedFormat(numberFormat) && numberFormat != QStringLiteral("# ?/?");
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
  if (const auto fixed = parseFixedFormat(numberFormat)) {
    QString text =
        fixedText(fixed->percent ? number * 100 : number, fixed->decimals, fixed->thousands);
    return fixed->percent ? text + u'%' : text;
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
