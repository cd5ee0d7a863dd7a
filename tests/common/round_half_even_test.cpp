/*
 * Checks rounding with ties going to the even neighbour, for whole numbers and for a given count
 * of decimal places, where a negative count rounds to tens or hundreds.
 */
#include "common/round_half_even.h"

#include <gtest/gtest.h>

#include <cmath>

namespace partwright {
namespace {

TEST(RoundHalfEven, WholeNumbers) {
  // Adding 0.5 and cutting would fail here: 0.49999999999999994 would become 1, and
  // 4503599627370497 would move to the next even number.
  const struct {
    double value;
    double expected;
  } cases[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {3.5, 4},
      {-0.5, 0},
      {-1.5, -2},
      {-2.5, -2},
      {2.4, 2},
      {2.6, 3},
      {-2.6, -3},
      {7, 7},
      {0.49999999999999994, 0},
      {2.4999999999999996, 2},
      {4503599627370497.0, 4503599627370497.0},
      {32767.5, 32768},
  };
  for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.value), c.expected) << c.value;
  EXPECT_TRUE(std::isinf(roundHalfEven(INFINITY)));
  // NaN is unequal to itself, so it cannot stand in the table.
  EXPECT_TRUE(std::isnan(roundHalfEven(NAN)));
}

TEST(RoundHalfEven, DecimalPlacesJudgeTiesOnThePrintedForm) {
  // The double 2.675 lies slightly below its printed form, yet counts as a tie and gives 2.68.
  // With -2 decimals, 1250 is 12.5 hundreds and goes to 1200.
  const struct {
    double value;
    int decimals;
    double expected;
  } cases[] = {
      {2.675, 2, 2.68},    {0.125, 2, 0.12},  {0.135, 2, 0.14},  {-0.125, 2, -0.12},
      {1.005, 2, 1.0},     {9.995, 2, 10.0},  {0.004, 2, 0.0},   {0.006, 2, 0.01},
      {0.0004, 2, 0.0},    {1234.5, 0, 1234}, {1235.5, 0, 1236}, {1250, -2, 1200},
      {1350, -2, 1400},    {49, -2, 0},       {51, -2, 100},     {1.23, 5, 1.23},
      {0.1 + 0.2, 1, 0.3},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(roundHalfEven(c.value, c.decimals), c.expected)
        << c.value << " to " << c.decimals;
  }
}

}  // namespace
}  // namespace partwright
