/*
 * Checks that the number at the start of a text is read and the rest ignored, with 0 where no
 * number starts.
 */
#include "common/leading_number.h"

#include <gtest/gtest.h>

namespace partwright {
namespace {

TEST(LeadingNumber, ReadsTheLongestLeadingNumber) {
  // An exponent counts only with digits, so "5E+" gives 5. "1E400" is too large for a double and
  // gives 0, not infinity.
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"16", 16},         {"1/4", 1},      {"V", 0},      {"", 0},         {"  42abc", 42},
      {"\t\r\n7", 7},     {"-3.5K", -3.5}, {"+8", 8},     {".5", 0.5},     {"5.", 5},
      {"1.2.3", 1.2},     {".", 0},        {"-", 0},      {"+.", 0},       {"- 5", 0},
      {"1 2", 1},         {"010", 10},     {"2E3", 2000}, {"2e-3", 0.002}, {"1.5E+2x", 150},
      {"5E", 5},          {"5E+", 5},      {"5Ex", 5},    {"E5", 0},       {"4K7", 4},
      {"100NF/50V", 100}, {"1E400", 0},    {"1E-400", 0}, {"-0", 0},       {"0.1", 0.1},
      {"１２", 0},        {"&H10", 0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
  }
}

TEST(LeadingNumber, ManyDigitsKeepDoublePrecision) {
  EXPECT_DOUBLE_EQ(leadingNumber("123456789012345678901234567890"), 1.2345678901234568e29);
  // Compared exactly, since EXPECT_DOUBLE_EQ would also accept the neighbouring double 0.3.
  EXPECT_EQ(leadingNumber("0.30000000000000004"), 0.30000000000000004);
}

}  // namespace
}  // namespace partwright
