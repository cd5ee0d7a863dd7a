/*
 * Checks the text side of component values: whether a text is acceptable for a unit kind, what
 * number it stands for, how its unit letters are normalised and whether a rewritten value counts
 * as changed. Validity and parsing are separate steps, so a text such as 1.2.3 can pass the first
 * and throw in the second. Parsing is given the head of the value, the part before "/", while
 * normalising takes the whole text.
 */
#include "partreport/value_texts.h"
#include "partreport/value_conversion_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace partwright::partreport {
namespace {

// The factor for a number without a unit letter: pF for C, uH for H, mA for A, and 1 for other
// kinds. So 0.5 of kind A is 0.0005.
double bareUnitOf(const char* kind) {
  const QString k = QString::fromUtf8(kind);
  if (k == u"C") return 1e-12;
  if (k == u"H") return 1e-6;
  if (k == u"A") return 0.001;
  return 1;
}

struct ValueCase {
  const char* text;
  const char* kind;
  std::optional<double> parsed;  // none: the text reads as no number
  const char* normalised;
};

class ValidValueText : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValidValueText, IsValidParsesAndNormalises) {
  const ValueCase& c = GetParam();
  const QString text = QString::fromUtf8(c.text);
  EXPECT_TRUE(isValidValueText(text, QString::fromUtf8(c.kind)));
  EXPECT_EQ(normalizeUnitLetters(text), QString::fromUtf8(c.normalised));
  if (c.parsed) {
    // The tolerance is relative, as the values span from picofarads to 1e20. For an expected 0 it
    // shrinks to nothing, and the result must be exactly 0.
    const double got = parseValueText(valueHead(text), 0, bareUnitOf(c.kind));
    EXPECT_NEAR(got, *c.parsed, std::abs(*c.parsed) * 1e-12) << c.text;
  } else {
    EXPECT_THROW(parseValueText(valueHead(text), 0, bareUnitOf(c.kind)), ValueConversionError);
  }
}

// A letter can take the place of the decimal point: 4K7 is 4.7 times 1000. Three digits are a code
// whose last digit is an exponent: 104 is 10 times 10^4, with 9 meaning 10^-1 and 8 meaning 10^-2,
// so 479 is 4.7 and 478 is 0.47. A last digit of 0 makes it a plain number, so 470 stays 470, and
// so do four digits such as 1000.
INSTANTIATE_TEST_SUITE_P(
    Examples, ValidValueText,
    ::testing::Values(
        ValueCase{"4K7", "R", 4700, "4K7"}, ValueCase{"4k7", "R", 4700, "4K7"},
        ValueCase{"4.7K", "R", 4700, "4.7K"}, ValueCase{"0R1", "R", 0.1, "0R1"},
        ValueCase{"2r2", "R", 2.2, "2R2"}, ValueCase{"47", "R", 47, "47"},
        ValueCase{"104", "R", 100000, "104"}, ValueCase{"104", "C", 1e-7, "104"},
        ValueCase{"479", "R", 4.7, "479"}, ValueCase{"478", "R", 0.47, "478"},
        ValueCase{"470", "R", 470, "470"}, ValueCase{"100", "C", 1e-10, "100"},
        ValueCase{"1000", "R", 1000, "1000"}, ValueCase{"1M5", "R", 1.5e6, "1M5"},
        ValueCase{"1m5", "R", 0.0015, "1m5"}, ValueCase{"4.7MR", "R", 4.7e6, "4.7MR"},
        ValueCase{"4.7mR", "R", 0.0047, "4.7mR"}, ValueCase{"47K0", "R", 4.7e4, "47K0"},
        ValueCase{"4kr", "R", 4000, "4KR"}, ValueCase{"4.k7", "R", 4700, "4.K7"},
        ValueCase{".k7", "R", 1e20, ".K7"}, ValueCase{"10uF/16V", "C", 1e-5, "10uF/16V"},
        ValueCase{"10UF", "C", 1e-5, "10uF"}, ValueCase{"4N7", "C", 4.7e-9, "4n7"},
        ValueCase{"22p", "C", 2.2e-11, "22p"}, ValueCase{"2.2mF", "C", 0.0022, "2.2mF"},
        ValueCase{"10MH", "H", 1e7, "10MH"}, ValueCase{"10uh", "H", 1e-5, "10uH"},
        ValueCase{"500mA", "A", 0.5, "500mA"}, ValueCase{"0.5", "A", 0.0005, "0.5"},
        ValueCase{"?", "R", 0, "?"}, ValueCase{"", "R", 0, ""}, ValueCase{"/16V", "R", 0, "/16V"},
        ValueCase{"?R", "R", 0, "?R"}, ValueCase{"??", "R", 0, "??"},
        ValueCase{"1.2.3", "R", std::nullopt, "1.2.3"}, ValueCase{"..", "R", std::nullopt, ".."}));

TEST(ValueText, RefusedTexts) {
  // Near misses of accepted texts: 4.k7 is valid but 4.k is not, and 4K7 is valid but 4K75 is not.
  // 4k7 fails for kind C, where K is no unit letter.
  const std::pair<const char*, const char*> refused[] = {
      {"?5", "R"},     {"?.5", "R"}, {"5?", "R"},   {".", "R"},  {"NC", "R"},
      {"10K 1%", "R"}, {"1e3", "R"}, {"4K75", "R"}, {"kr", "R"}, {"47.kr", "R"},
      {"4k7r", "R"},   {"4.k", "R"}, {"4k7", "C"},  {"1K", "X"},
  };
  for (const auto& [text, kind] : refused) {
    EXPECT_FALSE(isValidValueText(QString::fromUtf8(text), QString::fromUtf8(kind))) << text;
  }
  // The placeholder passes even for a kind that refuses 1K.
  EXPECT_TRUE(isValidValueText(QStringLiteral("?"), QStringLiteral("X")));
}

TEST(ValueText, ParseDetails) {
  // A unit letter in any kind reads in absolute units; "?" first is 0 at any depth.
  EXPECT_DOUBLE_EQ(parseValueText(QStringLiteral("10u"), 0, 1), 1e-5);
  EXPECT_EQ(parseValueText(QStringLiteral("?k7"), 0, 1), 0);
  // Only "m"/"M" keep their case apart; 10MH is mega henry.
  EXPECT_DOUBLE_EQ(parseValueText(QStringLiteral("1m"), 0, 1), 0.001);
  EXPECT_DOUBLE_EQ(parseValueText(QStringLiteral("1M"), 0, 1), 1e6);
  // Two points on a side below the top are the ceiling, not a failure.
  EXPECT_EQ(parseValueText(QStringLiteral("..kr"), 0, 1), 1e20);
  // A product beyond the range of a double fails as an overflow.
  const QString huge = QStringLiteral("1") + QString(305, u'0') + QStringLiteral("M");
  // 1 followed by 305 zeros still fits a double; times 1e6 it is 1e311, above the largest double
  // of about 1.8e308. The try block is written out because the description is checked as well as
  // the type.
  try {
    parseValueText(huge, 0, 1);
    FAIL() << "no overflow";
  } catch (const ValueConversionError& error) {
    EXPECT_EQ(error.description(), QStringLiteral("Overflow"));
  }
  // Here the two points stand at the top level with no unit letter to split at, so this fails
  // where "..kr" gave the ceiling.
  try {
    parseValueText(QStringLiteral("1.2.3"), 0, 1);
    FAIL() << "no failure";
  } catch (const ValueConversionError& error) {
    EXPECT_EQ(error.description(), QStringLiteral("Type mismatch"));
  }
}

TEST(ValueText, NormaliseLeavesSuffixAndOtherLetters) {
  EXPECT_EQ(normalizeUnitLetters(QStringLiteral("22nh")), QStringLiteral("22nH"));
  EXPECT_EQ(normalizeUnitLetters(QStringLiteral("1ua")), QStringLiteral("1uA"));
  // Letters are changed one by one without asking whether the text is a value, so even NC is
  // altered.
  EXPECT_EQ(normalizeUnitLetters(QStringLiteral("NC")), QStringLiteral("nC"));
  EXPECT_EQ(normalizeUnitLetters(QStringLiteral("10k/1k")), QStringLiteral("10K/1k"));
}

TEST(ValueText, ChangedFlag) {
  // Adding just the unit letter is no change, as in 10u to 10uF. Another notation, a new
  // multiplier, a different case or a different suffix is one: 100 to 100pF gains two letters and
  // gives Yes.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"4.7K", "4.7K", "No"},         {"10u", "10uF", "No"},         {"47", "47R", "No"},
      {"10K", "10KR", "No"},          {"500m", "500mA", "No"},       {"?", "?R", "No"},
      {"4K7", "4.7K", "Yes"},         {"100", "100pF", "Yes"},       {"0.5", "500mA", "Yes"},
      {"10uH", "10UH", "Yes"},        {"10u/16V", "10uF/16V", "No"}, {"?/5%", "?R/5%", "No"},
      {"10u/16V", "10uF/25V", "Yes"}, {"10u", "10uF/16V", "Yes"},
  };
  for (const auto& [value, trueValue, flag] : cases) {
    EXPECT_EQ(valueChangedFlag(QString::fromUtf8(value), QString::fromUtf8(trueValue)),
              QString::fromUtf8(flag))
        << value << " " << trueValue;
  }
}

}  // namespace
}  // namespace partwright::partreport
