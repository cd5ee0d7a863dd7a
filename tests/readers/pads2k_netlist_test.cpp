/*
 * Feeds small netlists as raw bytes through entriesOf, which decodes them and lets Pads2kNetlist
 * cut the lines, then compares the resulting entries in file order. Each table row is one
 * RuleCase, and its name becomes the test's name.
 */
#include "readers/pads2k_netlist.h"

#include "netlist_rule_test_support.h"

namespace partwright::readers::testing {
namespace {

class Pads2kNetlistTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(Pads2kNetlistTest, CutsEntries) {
  EXPECT_EQ(entriesOf<Pads2kNetlist>(GetParam().bytes), GetParam().expected);
}

// The expected fields fit a cut at the first blank, the last blank and the first comma. In " R1
// R0603,10K" the first blank opens the line, so the designator is empty and R1 is lost. In "R1
// R0603, 10K" the last blank follows the comma, which leaves no footprint.
INSTANTIATE_TEST_SUITE_P(
    Cases, Pads2kNetlistTest,
    ::testing::Values(
        RuleCase{"PartLinesUpToTheFirstEmptyLine",
                 "*PADS2000*\n*PART*\nR1 R0603,10K\nC1 C0805,100nF\n\n*NET*\nR9 X,Y\n",
                 {{"R1", "R0603", "10K"}, {"C1", "C0805", "100nF"}}},
        RuleCase{"ALineOfBlanksIsAnEntryAndReadingGoesOn",
                 "R1 R0603,10K\n   \nR2 R0603,1K\n\nR3 X,Y\n",
                 {{"R1", "R0603", "10K"}, {"", "", "   "}, {"R2", "R0603", "1K"}}},
        RuleCase{"LinesAreNotTrimmed", " R1 R0603,10K\n", {{"", "R0603", "10K"}}},
        RuleCase{"ValueAfterTheFirstComma", "R1 R0603,10K,1%\n", {{"R1", "R0603", "10K,1%"}}},
        RuleCase{"BlankAfterTheCommaEmptiesTheFootprint", "R1 R0603, 10K\n", {{"R1", "", " 10K"}}},
        RuleCase{"NoBlankGivesAnEmptyDesignator", "R0603,10K\n", {{"", "R0603", "10K"}}},
        RuleCase{"NoFinalLineEnd", "R1 R0603,10K", {{"R1", "R0603", "10K"}}},
        RuleCase{
            "CrLfLineEnds", "*PART*\r\nR1 R0603,10K\r\n\r\nR2 X,Y\r\n", {{"R1", "R0603", "10K"}}},
        RuleCase{"CrLineEnds", "*PART*\rR1 R0603,10K\r\rR2 X,Y\r", {{"R1", "R0603", "10K"}}},
        RuleCase{"Gb18030",
                 gb18030("R1 贴片,电阻\n"),
                 {{"R1", QString::fromUtf8("贴片"), QString::fromUtf8("电阻")}}},
        RuleCase{"EmptyFile", "", {}}),
    caseName);

}  // namespace
}  // namespace partwright::readers::testing
