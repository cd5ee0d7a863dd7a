#include "common/number_to_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace partwright {

namespace {

constexpr int kSignificantDigits = 15;

// The rounded significant digits (trailing zeros removed, at least one digit) and the decimal
// exponent of the first of them, of a finite, non-zero magnitude.
void decompose(double magnitude, std::string& digits, int& exponent) {
  char buffer[64];
  // to_chars rounds correctly and ignores the process locale.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, kSignificantDigits - 1);
  const std::string text(buffer, result.ptr);
  const std::size_t e = text.find('e');
  digits.clear();
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') digits.push_back(text[i]);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  exponent = std::atoi(text.c_str() + e + 1);
}

std::string plainForm(const std::string& digits, int exponent) {
  const int count = static_cast<int>(digits.size());
  if (exponent < 0)
    return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  if (exponent + 1 >= count) {
    return digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
  }
  return digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
         digits.substr(static_cast<std::size_t>(exponent + 1));
}

// Appends piece by piece: GCC 12 at -O3 reports a false -Wrestrict on "." + substr(...).
std::string exponentForm(const std::string& digits, int exponent) {
  std::string text(1, digits.front());
  if (digits.size() > 1) {
    text.push_back('.');
    text.append(digits, 1, std::string::npos);
  }
  text.append(exponent < 0 ? "E-" : "E+");
  const std::string power = std::to_string(std::abs(exponent));
  if (power.size() < 2) text.push_back('0');
  text.append(power);
  return text;
}

}  // namespace

QString numberToText(double value) {
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value))
    return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
  if (value == 0.0) return QStringLiteral("0");
  // Whole numbers of up to 15 digits, most numbers in a sheet, are their digits as they stand.
  if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
    return QString::number(static_cast<qint64>(value));
  }

  std::string digits;
  int exponent = 0;
  decompose(std::fabs(value), digits, exponent);
  const bool plain = exponent >= -4 && exponent < kSignificantDigits;
  const std::string body = plain ? plainForm(digits, exponent) : exponentForm(digits, exponent);
  return QString::fromLatin1(value < 0 ? "-" + body : body);
}

}  // namespace partwright
