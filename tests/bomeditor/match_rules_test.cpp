#include "bomeditor/match_rules.h"

#include <gtest/gtest.h>

namespace partwright::bomeditor {
namespace {

struct WildcardCase {
  const char* text;
  const char* pattern;
  bool fits;
};

TEST(WildcardMatch, FollowsTheCommonRuleAndRefusesBrokenPatterns) {
  const WildcardCase cases[] = {
      {"C0805_0402", "*0402*", true},
      {"10K", "*1#K*", true},
      {"1AK", "*1#K*", false},
      {"0603 1% 10K", "*0603*1%*", true},
      {"1% 0603", "*0603*1%*", false},
      {"sot-23", "*SOT-23*", false},
      {"R1", "[A-Z]#", true},
      {"", "**", true},
      // A "[" without its "]" fits nothing, not everything.
      {"anything", "*[ab*", false},
      {"[ab", "*[ab*", false},
      {"b", "*[z-a]*", false},
  };
  for (const WildcardCase& c : cases) {
    EXPECT_EQ(WildcardMatch(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.fits)
        << c.text << " ~ " << c.pattern;
  }
}

TEST(FoldUnitSymbols, FoldsOmegaElseMuOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"10KΩ", "10KR"},
      {"0.1μF", "0.1UF"},
      {"Ω μ", "R μ"},              // only the omega when both stand
      {"10K\u2126", "10K\u2126"},  // the ohm sign is no omega
      {"1\u00B5F", "1\u00B5F"},    // the micro sign is no mu
      {"100nF", "100nF"},
  };
  for (const auto& [text, folded] : cases) {
    EXPECT_EQ(FoldUnitSymbols(QString::fromUtf8(text)), QString::fromUtf8(folded)) << text;
  }
}

TEST(PickPackageCode, TakesTheListOrderNotTheTextOrder) {
  EXPECT_EQ(PickPackageCode("C0805_0402", "x"), "0402");
  EXPECT_EQ(PickPackageCode("R0603", "x"), "0603");
  EXPECT_EQ(PickPackageCode("1206/0805", "x"), "0805");
  EXPECT_EQ(PickPackageCode("SOT-23", "SOT-23"), "SOT-23");
  EXPECT_EQ(PickPackageCode("SOT-23", "*"), "*");
}

TEST(ComputeLineQuote, MultipliesPlainNumbersOnly) {
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"0.05", "10", "old", "0.5"}, {"0.05", "100", "", "5"},   {" 0.1 ", " 3 ", "", "0.3"},
      {"0.05", "--", "old", "old"}, {"0.05", "", "old", "old"}, {"", "10", "7", "7"},
      {"1元", "10", "7", "7"},
  };
  for (const auto& [price, quantity, quote, expected] : cases) {
    EXPECT_EQ(ComputeLineQuote(price, quantity, quote), QString::fromUtf8(expected))
        << price << " x " << quantity;
  }
}

}  // namespace
}  // namespace partwright::bomeditor
