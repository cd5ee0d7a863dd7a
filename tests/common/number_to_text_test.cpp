/*
 * Checks the text form of doubles: at most 15 significant digits, no trailing zeros, and a decimal
 * point whatever the process locale is.
 */
#include "common/number_to_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

namespace partwright {
namespace {

TEST(NumberToText, FifteenDigitsWithoutTrailingZeros) {
  // Rounding comes before the choice of form: 999999999999999.9 rounds up to 16 digits and so is
  // written 1E+15. On the small side 0.0001 stays plain and 0.00001 becomes 1E-05.
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {0.1, "0.1"},
      {-0.5, "-0.5"},
      {100000, "100000"},
      {33 * 0.1, "3.3"},
      {0.47 * 1000, "470"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {123456789012345, "123456789012345"},
      {999999999999999, "999999999999999"},
      {999999999999999.9, "1E+15"},
      {1e15, "1E+15"},
      {1234567890123456789.0, "1.23456789012346E+18"},
      {0.0001, "0.0001"},
      {0.00012345, "0.00012345"},
      {0.00001, "1E-05"},
      {-1.5e-7, "-1.5E-07"},
      {1.5e300, "1.5E+300"},
      {2.2e6 * 0.000001, "2.2"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(numberToText(c.value), QString::fromLatin1(c.expected)) << c.expected;
  }
}

TEST(NumberToText, IgnoresTheProcessLocale) {
  // QApplication has applied the environment's locale; the decimal mark stays a point.
  const std::string previous = setlocale(LC_ALL, nullptr);
  // Where this locale is not installed, setlocale changes nothing and the expectation still holds.
  setlocale(LC_ALL, "de_DE.UTF-8");
  EXPECT_EQ(numberToText(1.25), "1.25");
  // The locale belongs to the whole process, so later tests would inherit it if it were not put
  // back.
  setlocale(LC_ALL, previous.c_str());
}

}  // namespace
}  // namespace partwright
