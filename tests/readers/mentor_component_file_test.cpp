/*
 * Checks how a Mentor component file is cut into designator, footprint and value, line by line
 * until an empty or blank line ends the reading. Each RuleCase gives input bytes and the exact
 * ordered entries expected from them.
 */
#include "readers/mentor_component_file.h"

#include "netlist_rule_test_support.h"

namespace partwright::readers::testing {
namespace {

class MentorComponentFileTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(MentorComponentFileTest, CutsEntries) {
  EXPECT_EQ(entriesOf<MentorComponentFile>(GetParam().bytes), GetParam().expected);
}

// The value starts after the last comma and the footprint ends at the first, so "R1 R0603,10K,1%"
// gives R0603 and 1%. A blank behind the comma empties the footprint: "R1 R0603, 10K" gives "" and
// " 10K". Without a comma the whole line is the value, as for "#"; a "#" followed by a blank drops
// its line wherever it stands.
INSTANTIATE_TEST_SUITE_P(
    Cases, MentorComponentFileTest,
    ::testing::Values(
        RuleCase{"PartLinesUpToTheFirstEmptyLine",
                 "# Mentor EE component file\nR1 R0603,10K\nC1 C0805,100nF\n\nR9 R0603,1K\n",
                 {{"R1", "R0603", "10K"}, {"C1", "C0805", "100nF"}}},
        RuleCase{"LinesAreTrimmed", "   R1 R0603,10K  \n", {{"R1", "R0603", "10K"}}},
        RuleCase{"ALineOfBlanksEndsTheReading",
                 "R1 R0603,10K\n   \nR2 R0603,1K\n",
                 {{"R1", "R0603", "10K"}}},
        RuleCase{"ValueAfterTheLastComma", "R1 R0603,10K,1%\n", {{"R1", "R0603", "1%"}}},
        RuleCase{"NoBlankGivesAnEmptyDesignator", "R0603,10K\n", {{"", "R0603", "10K"}}},
        RuleCase{"BlankInTheValueEmptiesTheFootprint", "R1 R0603,10K 1%\n", {{"R1", "", "10K 1%"}}},
        RuleCase{"BlankAfterTheCommaEmptiesTheFootprint", "R1 R0603, 10K\n", {{"R1", "", " 10K"}}},
        RuleCase{
            "HashAloneIsAnEntry", "#\nR1 R0603,10K\n", {{"", "", "#"}, {"R1", "R0603", "10K"}}},
        RuleCase{"HashWithBlankAnywhereIsPassedOver",
                 "R1 R0603,10K # fitted\nR2 R0603,1K\n",
                 {{"R2", "R0603", "1K"}}},
        RuleCase{"NoFinalLineEnd", "R1 R0603,10K", {{"R1", "R0603", "10K"}}},
        RuleCase{"CrLfLineEnds",
                 "R1 R0603,10K\r\nC1 C0805,1uF\r\n\r\nR2 X,Y\r\n",
                 {{"R1", "R0603", "10K"}, {"C1", "C0805", "1uF"}}},
        RuleCase{"CrLineEnds",
                 "R1 R0603,10K\rC1 C0805,1uF\r\rR2 X,Y\r",
                 {{"R1", "R0603", "10K"}, {"C1", "C0805", "1uF"}}},
        RuleCase{"Gb18030",
                 gb18030("R1 贴片,电阻\n"),
                 {{"R1", QString::fromUtf8("贴片"), QString::fromUtf8("电阻")}}},
        RuleCase{"EmptyFile", "", {}}),
    caseName);

}  // namespace
}  // namespace partwright::readers::testing
