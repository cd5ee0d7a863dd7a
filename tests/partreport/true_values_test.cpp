/*
 * Checks how a component value is rewritten into its report form, such as 4k7 into 4.7K, and how
 * the keys that order such values compare. Table rows run as separate parameterised tests with a
 * class, an input and the expected text. The last test looks at the other fields of the result and
 * separates a declined value, which gives an empty optional, from a malformed number, which
 * throws.
 */
#include "partreport/true_values.h"
#include "partreport/value_conversion_error.h"
#include "partreport/value_texts.h"

#include <gtest/gtest.h>

namespace partwright::partreport {
namespace {

struct TrueCase {
  ReportClass reportClass;
  const char* value;
  const char* trueValue;  // nullptr: falls back to "Unkowns"
};

class TrueValues : public ::testing::TestWithParam<TrueCase> {};

TEST_P(TrueValues, TextOrFallBack) {
  const TrueCase& c = GetParam();
  const std::optional<TrueValue> got = makeTrueValue(QString::fromUtf8(c.value), c.reportClass);
  if (!c.trueValue) {
    EXPECT_FALSE(got) << c.value;
    return;
  }
  // Must be an ASSERT: the next line reads through the optional, which would be undefined if it
  // were empty.
  ASSERT_TRUE(got) << c.value;
  EXPECT_EQ(got->text, QString::fromUtf8(c.trueValue)) << c.value;
}

// Short names to keep the table readable. H stands for Inductors and F for Fuses, so a capacitor
// of one farad is written with C as its class.
constexpr ReportClass R = ReportClass::Resisters;
constexpr ReportClass C = ReportClass::Capacitors;
constexpr ReportClass H = ReportClass::Inductors;
constexpr ReportClass FB = ReportClass::FerriteBeads;
constexpr ReportClass F = ReportClass::Fuses;

// For 4k7 the number is 4700, which lies from 1000 up to below 1000000, so it is shown in K as
// 4.7K. 9999999999 is just below the limit and becomes 9999.999999M. The capacitor code 104 means
// 10 times 10^4 pF, that is 100nF. ".k7" is declined although it parses, because its parsed value
// of 1e20 is above the limit.
INSTANTIATE_TEST_SUITE_P(
    Examples, TrueValues,
    ::testing::Values(
        // Placeholders, also with a suffix or for a value that begins with "/".
        TrueCase{R, "?", "?R"}, TrueCase{C, "?", "?F"}, TrueCase{H, "?", "?H"},
        TrueCase{FB, "?", "?R"}, TrueCase{F, "?", "?A"}, TrueCase{R, "?/5%", "?R/5%"},
        TrueCase{R, "/abc", "?R/abc"},
        // The empty value is 0 in the first range of each class; 0R too.
        TrueCase{R, "", "0mR"}, TrueCase{C, "", "0pF"}, TrueCase{H, "", "0UH"},
        TrueCase{FB, "", "0R"}, TrueCase{F, "", "0mA"}, TrueCase{R, "0R", "0mR"},
        // Range bounds belong to the upper range.
        TrueCase{R, "1", "1R"}, TrueCase{R, "1000", "1K"}, TrueCase{R, "1000000", "1M"},
        TrueCase{C, "1n", "1nF"}, TrueCase{C, "1u", "1uF"}, TrueCase{C, "1F", "1.0000000000000F"},
        TrueCase{H, "1m", "1mH"}, TrueCase{H, "1H", "1H"}, TrueCase{FB, "1K", "1KR"},
        TrueCase{F, "1A", "1A"},
        // Limits are exclusive.
        TrueCase{R, "10000000000", nullptr}, TrueCase{R, "9999999999", "9999.999999M"},
        TrueCase{C, "1000000F", nullptr}, TrueCase{H, "10000000000H", nullptr},
        TrueCase{F, "10000000000A", nullptr}, TrueCase{R, "NC", nullptr},
        TrueCase{R, ".k7", nullptr},
        // Bare numbers take the class's unit.
        TrueCase{R, "100", "100R"}, TrueCase{C, "100", "100pF"}, TrueCase{F, "500", "500mA"},
        TrueCase{R, "4k7", "4.7K"}, TrueCase{R, "4.7mR", "4.7mR"}, TrueCase{R, "2M2", "2.2M"},
        TrueCase{R, "4K7/1%", "4.7K/1%"}, TrueCase{H, "2.2mH", "2.2mH"},
        TrueCase{H, "10uH", "10UH"}, TrueCase{FB, "0.5", "0.5R"}, TrueCase{F, "0.5A", "500mA"},
        TrueCase{C, "0.04p", "0pF"}, TrueCase{C, "4.7p", "4.7pF"}, TrueCase{C, "104", "100nF"},
        TrueCase{C, "2.2F", "2.2000000000000F"}, TrueCase{R, "10k/1k", "10K/1k"}));

TEST(TrueValue, KeysAndNormalisedText) {
  const auto cap = makeTrueValue(QStringLiteral("104"), ReportClass::Capacitors);
  ASSERT_TRUE(cap);
  // 1e-7 farad written with 13 decimals and no leading zero. The fixed number of decimals makes
  // text order match number order below 1F.
  EXPECT_EQ(std::get<QString>(cap->key), QStringLiteral(".0000001000000"));
  const auto big = makeTrueValue(QStringLiteral("2.2F"), ReportClass::Capacitors);
  const auto ten = makeTrueValue(QStringLiteral("10F"), ReportClass::Capacitors);
  // Capacitors compare as texts: 10F before 2.2F, and both after every value below 1F.
  EXPECT_LT(compareSortKeys(ten->key, big->key), 0);
  // The point sorts before the digits, so a key that begins with "." precedes "10...".
  EXPECT_LT(compareSortKeys(cap->key, ten->key), 0);

  const auto res = makeTrueValue(QStringLiteral("4k7/1%"), ReportClass::Resisters);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->valueText, QStringLiteral("4K7/1%"));
  EXPECT_EQ(res->suffix, QStringLiteral("/1%"));
  // The key is a variant: a number in ohms here, a text for capacitors. Asking for the wrong
  // alternative would throw.
  EXPECT_DOUBLE_EQ(std::get<double>(res->key), 4700);
  EXPECT_THROW(makeTrueValue(QStringLiteral("1.2.3"), ReportClass::Resisters),
               ValueConversionError);
}

}  // namespace
}  // namespace partwright::partreport
