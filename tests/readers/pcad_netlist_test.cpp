/*
 * Checks how PcadNetlist cuts a designator, footprint and value out of "{I" lines, by running byte
 * strings through entriesOf and comparing the whole list. Lines with other openings, such as
 * "{COMPONENT" and "{CN", must add no entry.
 */
#include "readers/pcad_netlist.h"

#include "netlist_rule_test_support.h"

namespace partwright::readers::testing {
namespace {

class PcadNetlistTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(PcadNetlistTest, CutsEntries) {
  EXPECT_EQ(entriesOf<PcadNetlist>(GetParam().bytes), GetParam().expected);
}

// With the suffix, "{I C0603,4.7uF.PRT C2" keeps 4.7uF, since the value runs up to ".PRT". Without
// it the first dot of the line ends the value: "4.7uF" shrinks to "4", and in "R0.5,10K" that dot
// stands before the comma, so nothing is left. The designator is what follows the last blank,
// hence empty after a trailing one. Without a comma the value starts at the line's start and takes
// in "{I R0603".
INSTANTIATE_TEST_SUITE_P(
    Cases, PcadNetlistTest,
    ::testing::Values(
        RuleCase{"InstanceLinesOnly",
                 "{COMPONENT PCAD.NET\n{I R0603,10K.PRT R1\n{CN\n1 N1\n}\n}\n"
                 "{I C0805,100nF.PRT C1\n}\n",
                 {{"R1", "R0603", "10K"}, {"C1", "C0805", "100nF"}}},
        RuleCase{
            "DecimalPointInTheValueIsKept", "{I C0603,4.7uF.PRT C2\n", {{"C2", "C0603", "4.7uF"}}},
        RuleCase{"DotInTheFootprintKeepsTheValue",
                 "{I R0.5X1.0,10K.PRT R3\n",
                 {{"R3", "R0.5X1.0", "10K"}}},
        RuleCase{"SeveralCommasRunFromTheFirst",
                 "{I R0603,10K,1%.PRT R4\n",
                 {{"R4", "R0603", "10K,1%"}}},
        RuleCase{"WithoutSuffixTheValueStopsAtTheFirstDot",
                 "{I C0603,4.7uF C5\n",
                 {{"C5", "C0603", "4"}}},
        RuleCase{"WithoutSuffixADotInTheFootprintEmptiesTheValue",
                 "{I R0.5,10K R6\n",
                 {{"R6", "R0.5", ""}}},
        RuleCase{"TrailingBlankGivesAnEmptyDesignator",
                 "{I R0603,10K.PRT R1 \n",
                 {{"", "R0603", "10K"}}},
        RuleCase{"NoCommaEmptiesTheFootprint", "{I R0603.PRT R1\n", {{"R1", "", "{I R0603"}}},
        RuleCase{"NoFinalLineEnd", "{I R0603,10K.PRT R1", {{"R1", "R0603", "10K"}}},
        RuleCase{"CrLfLineEnds", "{I R0603,10K.PRT R1\r\n}\r\n", {{"R1", "R0603", "10K"}}},
        RuleCase{"CrLineEnds", "{I R0603,10K.PRT R1\r}\r", {{"R1", "R0603", "10K"}}},
        RuleCase{"Gb18030",
                 gb18030("{I 贴片,电阻.PRT R1\n"),
                 {{"R1", QString::fromUtf8("贴片"), QString::fromUtf8("电阻")}}},
        RuleCase{"EmptyFile", "", {}}),
    caseName);

}  // namespace
}  // namespace partwright::readers::testing
