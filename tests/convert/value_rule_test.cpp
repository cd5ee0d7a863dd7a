/*
 * Checks applyValueRule, which takes one part's value, footprint and designator with their as-read
 * copies and returns the normalised texts, the change marks and two sort keys. Most cases are rows
 * of one table that feed the same texts as current and as-read. Separate tests cover rows where
 * the two differ, cells holding numbers, and numbers with more than one point. leadingDecimal,
 * which reads the number at the start of a text, is tested on its own.
 */
#include "convert/value_rule.h"

#include "convert/leading_decimal.h"

#include <gtest/gtest.h>

#include <optional>

namespace partwright::convert {
namespace {

// One row through the rule, with the as-read copy equal to the row (the conversion's case).
struct Case {
  const char* designator;
  const char* footprint;
  const char* value;
  // Off leaves the value cell and its mark alone but still fills the sort keys: 4k7 gives 4700
  // either way.
  bool rewrite;
  // A bare size gets a prefix chosen by the designator: 0603 becomes R-0603 for R5 and C-0603 for
  // C1. A name such as AXIAL stays as it is.
  const char* newFootprint;
  const char* newValue;  // null: the value cell is left alone
  // Independent of newValue: 1M is returned as 1M and not marked, while a lower-case "open" is
  // marked though no new value is returned.
  bool valueMark;
  bool footprintMark;
  // The value as a plain number in text form, with its unit letter worked in: 10K gives 10000, and
  // 100nF gives 100000, counted in pF. Empty when the value is not understood.
  const char* sort1;
  // A second figure found after the value, such as voltage, power or tolerance: 50 for 100NF/50V.
  // With both power and tolerance the power is taken, so 1K 1/8W 1% gives 1/8.
  const char* sort2;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of Case. It
// makes a failing row show its inputs instead of raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.designator << " " << c.footprint << " \"" << c.value << "\""
      << (c.rewrite ? " rewrite" : "");
}

class ValueRuleTable : public ::testing::TestWithParam<Case> {};

TEST_P(ValueRuleTable, NormalisesTheRow) {
  const Case& c = GetParam();
  // The order differs from that of Case: value, footprint and designator, then the as-read value
  // and footprint.
  const ValueRuleRow row{QString::fromUtf8(c.value), QString::fromUtf8(c.footprint),
                         QString::fromUtf8(c.designator), QString::fromUtf8(c.value),
                         QString::fromUtf8(c.footprint)};
  const ValueRuleResult result = applyValueRule(row, c.rewrite);
  EXPECT_EQ(result.footprint, QString::fromUtf8(c.newFootprint));
  // Keeps "leave the cell alone" apart from "write this text", even where the text equals the old
  // one.
  const std::optional<QString> expectedValue =
      c.newValue ? std::optional<QString>(QString::fromUtf8(c.newValue)) : std::nullopt;
  EXPECT_EQ(result.value, expectedValue);
  EXPECT_EQ(result.valueChanged, c.valueMark);
  EXPECT_EQ(result.footprintChanged, c.footprintMark);
  EXPECT_EQ(result.sort1, QString::fromUtf8(c.sort1));
  EXPECT_EQ(result.sort2, QString::fromUtf8(c.sort2));
}

constexpr bool on = true;
constexpr bool off = false;

// Three-digit capacitor codes are two digits and a power of ten in pF: 104 is 10 * 10^4 = 100000
// pF, written 100nF, and 475 is 47 * 10^5 = 4700000 pF, written 4.7uF. A code ending in 0, such as
// 470, is left alone, and the K of 104K counts as a thousand, not as a tolerance. On a resistor a
// leading R is the decimal point, so R47 is 0.47, while R10 on a capacitor is 10pF.
INSTANTIATE_TEST_SUITE_P(
    Rows, ValueRuleTable,
    ::testing::Values(
        // Resistors: decimal letters, bare numbers, the leading R as decimal point, extras.
        Case{"R5", "0603", "4k7", on, "R-0603", "4.7K", true, true, "4700", ""},
        Case{"R5", "0603", "4k7", off, "R-0603", nullptr, false, true, "4700", ""},
        Case{"R1", "R-0603", "10", on, "R-0603", "10R", true, false, "10", ""},
        Case{"R1", "0402", "0R1", on, "R-0402", "0.1R", true, true, "0.1", ""},
        Case{"R7", "1206", "R10", on, "R-1206", "0.1R", true, true, "0.1", ""},
        Case{"R8", "1206", "R47", on, "R-1206", "0.47R", true, true, "0.47", ""},
        Case{"R8", "1206", "R47", off, "R-1206", nullptr, false, true, "0.47", ""},
        Case{"R8", "AXIAL", "R5", on, "AXIAL", "0.5R", true, false, "0.5", ""},
        Case{"R8", "AXIAL", "R100 1%", on, "AXIAL", "0.1R 1%", true, false, "0.1", "1"},
        Case{"C8", "0603", "R10", on, "C-0603", "10pF", true, true, "10", ""},
        Case{"R2", "0805", "1M", on, "R-0805", "1M", false, true, "1000000", ""},
        Case{"R1", "0603", "10K 5%", on, "R-0603", "10K 5%", false, true, "10000", "5"},
        Case{"R1", "0603", "10K  5%", on, "R-0603", "10K 5%", true, true, "10000", "5"},
        Case{"R2", "0603", "1K 1/8W 1%", on, "R-0603", "1K 1/8W 1%", false, true, "1000", "1/8"},
        Case{"R3", "AXIAL", "10K 1/10W 1%", on, "AXIAL", "10K 1/10W 1%", false, false, "10000",
             "1/10"},
        Case{"R4", "0603", "10K 1% 0402", on, "R-0603", "10K 1%", true, true, "10000", "1"},
        Case{"R9", "0603", "4K75", on, "R-0603", nullptr, false, true, "", ""},
        Case{"R9", "0603", "10k ", on, "R-0603", "10K", true, true, "10000", ""},
        // Capacitors: units, the three-digit code and the values it leaves alone.
        Case{"C1", "0603", "104", on, "C-0603", "100nF", true, true, "100000", ""},
        Case{"C1", "0603", "104J", on, "C-0603", "100nF", true, true, "100000", ""},
        Case{"C1", "0603", "104K", on, "C-0603", "104K", false, true, "104000", ""},
        Case{"C2", "0603", "222", on, "C-0603", "2.2nF", true, true, "2200", ""},
        Case{"C3", "1206", "475", on, "C-1206", "4.7uF", true, true, "4700000", ""},
        Case{"C4", "0402", "47", on, "C-0402", "47pF", true, true, "47", ""},
        Case{"C4", "0402", "0.1", on, "C-0402", "0.1pF", true, true, "0.1", ""},
        Case{"C4", "0402", "101", on, "C-0402", "100pF", true, true, "100", ""},
        Case{"C4", "0402", "470", on, "C-0402", "470", false, true, "", ""},
        Case{"C4", "0402", "1000", on, "C-0402", "1000", false, true, "", ""},
        Case{"C4", "0402", "1000P", on, "C-0402", "1000P", false, true, "", ""},
        Case{"C5", "0805", "0.047U", on, "C-0805", "47nF", true, true, "47000", ""},
        Case{"C5", "0805", "0.47U", on, "C-0805", "470nF", true, true, "470000", ""},
        Case{"C5", "0805", "22UF", on, "C-0805", "22uF", true, true, "22000000", ""},
        Case{"C7", "0805", "0.5N", on, "C-0805", "500pF", true, true, "500", ""},
        Case{"C7", "0805", "100NF/50V", on, "C-0805", "100nF/50V", true, true, "100000", "50"},
        // Numbers read without exponent: the voltage of 1E2V is 1.
        Case{"C7", "0805", "100NF/1E2V", on, "C-0805", "100nF/1V", true, true, "100000", "1"},
        Case{"C2", "0603", "332", on, "C-0603", "3.3nF", true, true, "3300", ""},
        Case{"C6", "CAP", "4.7UF/16V 10%", on, "CAP", "4.7uF/16V 10%", true, false, "4700000",
             "16"},
        Case{"C6", "CAP", "10UF 16V", on, "CAP", "10uF", true, false, "10000000", ""},
        Case{"C9", "0603", "NC", on, "C-0603", nullptr, false, true, "", ""},
        Case{"E1", "1206", "10uf", on, "C-1206", "10uF", true, true, "10000000", ""},
        Case{"BC1", "0603", "104", on, "C-0603", "100nF", true, true, "100000", ""},
        // Inductors.
        Case{"L1", "0805", "10UH", on, "L-0805", "10uH", true, true, "10000000", ""},
        Case{"L2", "0805", "1MH", on, "L-0805", "1mH", true, true, "1000", ""},
        Case{"L3", "0805", "100NH", on, "L-0805", "100nH", true, true, "100", ""},
        Case{"L4", "CD54", "2H", on, "CD54", "2H", false, false, "2000000000", ""},
        // Footprints only: later rules override, case changes are marked.
        Case{"LED3", "0805", "RED", on, "C-0805", nullptr, false, true, "", ""},
        // An unrecognised lower-case value stays as read but is marked where the rewrite applies.
        Case{"LED4", "0805", "red", on, "C-0805", nullptr, true, true, "", ""},
        Case{"LED4", "0805", "red", off, "C-0805", nullptr, false, true, "", ""},
        Case{"R24", "AXIAL", "open", on, "AXIAL", nullptr, true, false, "", ""},
        Case{"C9", "0603", "nc", on, "C-0603", nullptr, true, true, "", ""},
        Case{"U3", "SOP8", "lm358", on, "SOP8", nullptr, false, false, "", ""},
        Case{"Q1", "sot-23", "S8050", on, "SOT-23", nullptr, false, true, "8050", ""},
        Case{"RC1", "0603", "1K", off, "C-0603", nullptr, false, true, "1000", ""},
        // Marked by the resistor rule's footprint on the way, though it ends as read.
        Case{"RC1", "C-0603", "1K", off, "C-0603", nullptr, false, true, "1000", ""},
        Case{"", "0603", "10K", on, "0603", nullptr, false, false, "10000", ""},
        // Crystals, connectors, chips, voltages: sorted, never rewritten.
        Case{"Y1", "HC49", "12MHZ", on, "HC49", nullptr, false, false, "12000000", ""},
        Case{"X1", "HC49", "32.768K", on, "HC49", nullptr, false, false, "32768", ""},
        Case{"CN2", "XH", "4P", on, "XH", nullptr, false, false, "4", ""},
        Case{"J1", "HDR", "2P", on, "HDR", nullptr, false, false, "2", ""},
        Case{"U1", "DIP8", "555", on, "DIP8", nullptr, false, false, "555", ""},
        Case{"U2", "SOP8", "1N4148", on, "SOP8", nullptr, false, false, "", ""},
        Case{"D1", "SOD", "5V1", off, "SOD", nullptr, false, false, "5.1", ""},
        Case{"ZD1", "SOD", "5.1V/0.5W", on, "SOD", nullptr, false, false, "5.1", "0.5"}));

TEST(ValueRule, ReadsNumbersWithoutExponentOrBlanks) {
  // Reading stops at the first character that cannot continue the number: 2E3 ends at the E, 1/4
  // at the slash and -1.5.2 at the second point. A leading blank is not skipped, so " 5" gives 0.
  // The result 0 therefore also stands for "no number here".
  const std::pair<const char*, double> cases[] = {
      {"2E3", 2},       {"16", 16},   {"1/4", 1}, {"V", 0},  {" 5", 0},
      {"-1.5.2", -1.5}, {"+.5", 0.5}, {".", 0},   {"5.", 5}, {"", 0}};
  // The expected numbers all have exact binary forms, so comparing doubles with EXPECT_EQ is sound
  // here.
  for (const auto& [text, number] : cases) EXPECT_EQ(leadingDecimal(text), number) << text;
}

TEST(ValueRule, MarksAgainstTheAsReadCopy) {
  // A value that only lost its trailing blank counts as changed; an as-read footprint that the
  // package rule reproduces does not.
  ValueRuleRow row{QStringLiteral("470"), QStringLiteral("R-0603"), QStringLiteral("C1"),
                   QStringLiteral("470 "), QStringLiteral("R-0603")};
  // The rule has no new spelling for 470 on a capacitor, so the mark comes from the comparison
  // with "470 " alone. The footprint's R prefix gives way to the C that the designator calls for.
  ValueRuleResult result = applyValueRule(row, true);
  EXPECT_TRUE(result.valueChanged);
  EXPECT_EQ(result.footprint, QStringLiteral("C-0603"));
  EXPECT_TRUE(result.footprintChanged);

  // A value cell holding a number reads as its text and, left alone, keeps its cell.
  row = {Value(100.0), QStringLiteral("DIP"), QStringLiteral("U1"), Value(100.0),
         QStringLiteral("DIP")};
  result = applyValueRule(row, true);
  // No new value means that the cell goes on holding a number; a returned "100" would turn it into
  // text.
  EXPECT_EQ(result.value, std::nullopt);
  EXPECT_EQ(result.sort1, QStringLiteral("100"));
  EXPECT_FALSE(result.footprintChanged);
}

// With a unit letter the number has to be multiplied, and 1.2.3 cannot be, so both the sort key
// and the new value stay empty. The footprint does not depend on that and is still rewritten.
TEST(ValueRule, NumbersThatDoNotReadAsOneNumberGetNoValue) {
  const ValueRuleResult multiplied =
      applyValueRule({QStringLiteral("1.2.3K"), QStringLiteral("0603"), QStringLiteral("R1"),
                      QStringLiteral("1.2.3K"), QStringLiteral("0603")},
                     true);
  EXPECT_EQ(multiplied.sort1, QString());
  EXPECT_EQ(multiplied.value, std::nullopt);
  EXPECT_EQ(multiplied.footprint, QStringLiteral("R-0603"));

  // Without a unit letter nothing is multiplied: the digits are copied as they stand into the sort
  // key, and the value only gains its R.
  const ValueRuleResult copied =
      applyValueRule({QStringLiteral("1.2.3"), QStringLiteral("AX"), QStringLiteral("R1"),
                      QStringLiteral("1.2.3"), QStringLiteral("AX")},
                     true);
  EXPECT_EQ(copied.sort1, QStringLiteral("1.2.3"));
  EXPECT_EQ(copied.value, std::optional<QString>(QStringLiteral("1.2.3R")));
}

}  // namespace
}  // namespace partwright::convert
