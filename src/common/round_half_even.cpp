#include "common/round_half_even.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace partwright {

double roundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  const double below = std::floor(value);
  const double fraction = value - below;  // exact: both lie within one unit
  if (fraction < 0.5) return below;
  if (fraction > 0.5) return below + 1.0;
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

namespace {

// Adds one to the last digit of a decimal digit string, carrying to the left.
std::string incremented(std::string digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return digits;
    }
    *it = '0';
  }
  return "1" + digits;
}

double fromDigits(const std::string& digits, long long exponent) {
  const std::string text =
      (digits.empty() ? std::string("0") : digits) + "e" + std::to_string(exponent);
  double value = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

double roundHalfEven(double value, int decimals) {
  if (!std::isfinite(value) || value == 0.0) return value;
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, 14);
  const std::string text(buffer, result.ptr);
  const std::size_t e = text.find('e');
  std::string digits;
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') digits.push_back(text[i]);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const long long exponent = std::atoll(text.c_str() + e + 1);

  // kept: how many leading digits stand at or above the place rounded to.
  const long long kept = exponent + 1 + decimals;
  const double sign = value < 0 ? -1.0 : 1.0;
  if (kept >= static_cast<long long>(digits.size())) {
    return sign * fromDigits(digits, exponent + 1 - static_cast<long long>(digits.size()));
  }
  if (kept < 0) return 0.0;

  std::string head = digits.substr(0, static_cast<std::size_t>(kept));
  const std::string rest = digits.substr(static_cast<std::size_t>(kept));
  // rest has no trailing zeros, so it is exactly half when it reads "5".
  const bool half = rest == "5";
  const bool aboveHalf = rest[0] > '5' || (rest[0] == '5' && !half);
  const bool lastOdd = !head.empty() && (head.back() - '0') % 2 == 1;
  if (aboveHalf || (half && lastOdd)) head = incremented(head);
  return sign * fromDigits(head, -static_cast<long long>(decimals));
}

}  // namespace partwright
