/*
 * Checks how the netlist reader cuts the lines of the package section into designator, footprint
 * and value. Each RuleCase feeds raw bytes to the reader and compares the whole list of entries,
 * so an extra or missing entry fails as well as a wrong field.
 */
#include "readers/allegro_netlist.h"

#include "netlist_rule_test_support.h"

namespace partwright::readers::testing {
namespace {

class AllegroNetlistTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(AllegroNetlistTest, CutsEntries) {
  EXPECT_EQ(entriesOf<AllegroNetlist>(GetParam().bytes), GetParam().expected);
}

// The footprint ends at the first comma, the value at "!", and the designator follows the last
// blank. With several commas the value starts after the first, but its length is counted from the
// last: in "R0603,10K,1%!" the length is that of "1%", two characters, which leaves "10". A comma
// behind "!" leaves no length and so an empty value. A line without blanks becomes a designator as
// a whole, and nothing after a line containing $NETS is read.
INSTANTIATE_TEST_SUITE_P(
    Cases, AllegroNetlistTest,
    ::testing::Values(
        RuleCase{"PackageSectionUpToNets",
                 "$PACKAGES\nR0603,10K! RES; R1\nC0805,100nF! CAP; C1\n$NETS\n'GND'; R1.2 C1.2\n",
                 {{"R1", "R0603", "10K"}, {"C1", "C0805", "100nF"}}},
        RuleCase{"SeveralDesignatorsGiveTheLast",
                 "$PACKAGES\nR0603,10K! RES; R1 R2 R3\n",
                 {{"R3", "R0603", "10K"}}},
        RuleCase{"TrailingBlankGivesAnEmptyDesignator",
                 "$PACKAGES\nR0603,10K! RES; R1 \n",
                 {{"", "R0603", "10K"}}},
        RuleCase{"BlankLineIsAnEmptyEntry",
                 "$PACKAGES\n\nR0603,10K! RES; R1\n",
                 {{"", "", ""}, {"R1", "R0603", "10K"}}},
        RuleCase{"NoBangGivesAnEmptyValue", "R0603,10K RES R1\n", {{"R1", "R0603", ""}}},
        RuleCase{"NoCommaGivesAnEmptyFootprint", "R0603 10K! RES; R1\n", {{"R1", "", "R0603 10K"}}},
        RuleCase{
            "SeveralCommasMeasureFromTheLast", "R0603,10K,1%! RES; R1\n", {{"R1", "R0603", "10"}}},
        RuleCase{"CommaAfterTheBangEmptiesTheValue", "R0603,10K! A,B R1\n", {{"R1", "R0603", ""}}},
        RuleCase{"NetsAnywhereInALineEnds",
                 "R0603,10K! RES; R1\nX,Y! $NETS R2\nR0603,1K! R3\n",
                 {{"R1", "R0603", "10K"}}},
        RuleCase{"LinesBeforePackagesArePartLines",
                 "FILE_TYPE=EXPANDEDNETLIST;\n$PACKAGES\n",
                 {{"FILE_TYPE=EXPANDEDNETLIST;", "", ""}}},
        RuleCase{"NoFinalLineEnd", "$PACKAGES\nR0603,10K! RES; R1", {{"R1", "R0603", "10K"}}},
        RuleCase{"CrLfLineEnds",
                 "$PACKAGES\r\nR0603,10K! RES; R1\r\n$NETS\r\n",
                 {{"R1", "R0603", "10K"}}},
        RuleCase{"CrLineEnds", "$PACKAGES\rR0603,10K! RES; R1\r$NETS\r", {{"R1", "R0603", "10K"}}},
        RuleCase{"Gb18030",
                 gb18030("$PACKAGES\n贴片,电阻10K! RES; R1\n"),
                 {{"R1", QString::fromUtf8("贴片"), QString::fromUtf8("电阻10K")}}},
        RuleCase{"EmptyFile", "", {}}),
    caseName);

}  // namespace
}  // namespace partwright::readers::testing
