/*
 * Feeds whole netlists as raw bytes to the Protel 99 SE reader and compares the entries it cuts
 * out with an expected list. A line holding exactly "[" opens a block, and the next three lines
 * become the entry's fields, whatever they hold. What follows is skipped up to the next such line,
 * which covers the closing bracket and the nets in parentheses.
 */
#include "readers/protel99se_netlist.h"

#include "netlist_rule_test_support.h"

namespace partwright::readers::testing {
namespace {

class Protel99seNetlistTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(Protel99seNetlistTest, CutsEntries) {
  EXPECT_EQ(entriesOf<Protel99seNetlist>(GetParam().bytes), GetParam().expected);
}

// In the third case the second line is itself "[", yet it is taken as the designator; only the "["
// after 10K opens R2's block. Fields missing at the end of the input come back empty, and the
// entry is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, Protel99seNetlistTest,
    ::testing::Values(
        RuleCase{"BlocksBetweenNets",
                 "[\nR1\nR0603\n10K\n\n\n\n]\n(\nNetR1_1\nR1-1\nC1-2\n)\n"
                 "[\nC1\nC0805\n100nF\n\n\n\n]\n",
                 {{"R1", "R0603", "10K"}, {"C1", "C0805", "100nF"}}},
        RuleCase{"OnlyABareBracketOpensABlock", "[ \nR1\nR0603\n10K\n [\nR2\nR0603\n1K\n", {}},
        RuleCase{"FieldLinesAreTakenEvenWhenTheyAreBrackets",
                 "[\n[\nR0603\n10K\n[\nR2\nR0603\n1K\n",
                 {{"[", "R0603", "10K"}, {"R2", "R0603", "1K"}}},
        RuleCase{"EmptyDesignatorLine", "[\n\nR0603\n10K\n", {{"", "R0603", "10K"}}},
        RuleCase{"BlockCutShortByTheEnd", "[\nR1\nR0603", {{"R1", "R0603", ""}}},
        RuleCase{"NoFinalLineEnd", "[\nR1\nR0603\n10K", {{"R1", "R0603", "10K"}}},
        RuleCase{"CrLfLineEnds", "[\r\nR1\r\nR0603\r\n10K\r\n]\r\n", {{"R1", "R0603", "10K"}}},
        RuleCase{"CrLineEnds", "[\rR1\rR0603\r10K\r]\r", {{"R1", "R0603", "10K"}}},
        RuleCase{"BlankFieldsStayAsWritten", "[\n R1 \nR0603 \n\n", {{" R1 ", "R0603 ", ""}}},
        RuleCase{"Gb18030",
                 gb18030("[\nR1\n贴片电阻\n10K 电阻\n"),
                 {{"R1", QString::fromUtf8("贴片电阻"), QString::fromUtf8("10K 电阻")}}},
        RuleCase{"Utf8",
                 "[\nR1\n\xE8\xB4\xB4\xE7\x89\x87\n10K\n",
                 {{"R1", QString::fromUtf8("贴片"), "10K"}}},
        RuleCase{"EmptyFile", "", {}}),
    caseName);

}  // namespace
}  // namespace partwright::readers::testing
