/*
 * Checks which texts read as a fraction or mixed number, and which number formats count as
 * fraction formats. The first part runs once for each FractionCase, the second loops over accepted
 * and refused formats.
 */
#include "common/fraction_number.h"

#include <gtest/gtest.h>

#include <optional>

namespace partwright {
namespace {

struct FractionCase {
  const char* text;
  // No value differs from zero: "-0/5" is a fraction worth 0, "1/0" is none.
  std::optional<double> number;  // none: not a fraction
};

class Fraction : public ::testing::TestWithParam<FractionCase> {};

TEST_P(Fraction, ReadsFractionsAndMixedNumbersOnly) {
  const FractionCase& c = GetParam();
  EXPECT_EQ(fractionNumber(QString::fromUtf8(c.text)), c.number) << c.text;
}

// Blanks may surround the text or part the whole number from the fraction, as in "2  3/4", but may
// not stand beside the slash.
INSTANTIATE_TEST_SUITE_P(
    Cases, Fraction,
    ::testing::Values(FractionCase{"1/4", 0.25}, FractionCase{"1/10", 0.1},
                      FractionCase{" 1/8 ", 0.125}, FractionCase{"-3/4", -0.75},
                      FractionCase{"+1/2", 0.5}, FractionCase{"10/4", 2.5},
                      FractionCase{"1 1/2", 1.5}, FractionCase{"2  3/4", 2.75},
                      FractionCase{"-0/5", 0.0}, FractionCase{"1/0", std::nullopt},
                      FractionCase{"1.5/2", std::nullopt}, FractionCase{"1/2.5", std::nullopt},
                      FractionCase{"1/", std::nullopt}, FractionCase{"/4", std::nullopt},
                      FractionCase{"1/4W", std::nullopt}, FractionCase{"1 / 4", std::nullopt},
                      FractionCase{"1 2", std::nullopt}, FractionCase{"1/2/3", std::nullopt},
                      FractionCase{"0.25", std::nullopt}, FractionCase{"", std::nullopt},
                      FractionCase{"１/４", std::nullopt}));

TEST(FractionFormat, FractionPlaceholdersButNoDatesOrQuotedSlashes) {
  for (const char* format : {"# ?/?", "# ?\?/?\?", "?/4", "#/#", "0 0/0"}) {
    EXPECT_TRUE(isFractionFormat(QString::fromUtf8(format))) << format;
  }
  // A slash needs a digit placeholder on both sides, and a quoted slash is plain text.
  for (const char* format : {"General", "@", "0.000", "yyyy/mm/dd", "0\"/\"0", "/", "?/"}) {
    EXPECT_FALSE(isFractionFormat(QString::fromUtf8(format))) << format;
  }
}

}  // namespace
}  // namespace partwright
