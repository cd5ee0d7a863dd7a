/*
 * Checks how a Cadence Allegro part list is cut into designator, footprint and value. A RuleCase
 * holds the input bytes and the entries they must give; the one test body runs the reader on the
 * bytes and compares the two lists, so order and number of entries count as well as their text.
 * The cases cover field cutting, joined lines, the end of reading at the net section, line ends
 * and a GB18030 file.
 */
#include "readers/cadence_allegro_part_list.h"

#include "netlist_rule_test_support.h"

namespace partwright::readers::testing {
namespace {

class CadenceAllegroPartListTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(CadenceAllegroPartListTest, CutsEntries) {
  EXPECT_EQ(entriesOf<CadenceAllegroPartList>(GetParam().bytes), GetParam().expected);
}

// A trailing comma joins the next line without adding a separator: "R3 R4," followed by "R5" gives
// R3 and R4R5, while "R2 ," followed by "  R3" keeps two names because blanks surround the comma.
// The piece before the first blank after the semicolon is not a designator, so ";R1 R2" gives R2
// alone. The footprint keeps its apostrophes and the value loses them, hence "'R0603'" beside
// "10K".
INSTANTIATE_TEST_SUITE_P(
    Cases, CadenceAllegroPartListTest,
    ::testing::Values(
        RuleCase{"EachDesignatorGivesAnEntry",
                 "$PACKAGES\n'R0603'!'RES'!'10K'; R1 R2\n'C0805'!'CAP'!'100nF'; C1\n",
                 {{"R1", "'R0603'", "10K"}, {"R2", "'R0603'", "10K"}, {"C1", "'C0805'", "100nF"}}},
        RuleCase{"ContinuationLinesAreJoined",
                 "'R0603'!'RES'!'10K'; R1 R2 ,\n  R3 R4,\nR5\n",
                 {{"R1", "'R0603'", "10K"},
                  {"R2", "'R0603'", "10K"},
                  {"R3", "'R0603'", "10K"},
                  {"R4R5", "'R0603'", "10K"}}},
        RuleCase{"AListRightAfterTheSemicolonLosesItsFirst",
                 "'R0603'!'RES'!'10K';R1 R2\n",
                 {{"R2", "'R0603'", "10K"}}},
        RuleCase{"RunsOfBlanksArePassedOver",
                 "'R0603'!'RES'!'10K';   R1    R2  \n",
                 {{"R1", "'R0603'", "10K"}, {"R2", "'R0603'", "10K"}}},
        RuleCase{"OnlyTheFirstLineIsTrimmed",
                 "  ' R0603 '!X!' 10K '; R1\n  'C0805'!X!'1uF'; C1\n",
                 {{"R1", "' R0603 '", "10K"}, {"C1", "  'C0805'", "1uF"}}},
        RuleCase{
            "ValueLosesEveryApostrophe", "'R0603'!X!'10''K'; R1\n", {{"R1", "'R0603'", "10K"}}},
        RuleCase{"NetSectionIsNeverRead",
                 "'R0603'!X!'10K'; R1\n$NETS\n'GND'!X!'N'; R9\n'R0603'!X!'1K'; R8\n",
                 {{"R1", "'R0603'", "10K"}}},
        RuleCase{"LinesWithoutBangArePassedOver",
                 "FILE_TYPE=MULTI_SHEET;\n'R0603'!X!'10K'; R1\n",
                 {{"R1", "'R0603'", "10K"}}},
        RuleCase{"FewerThanThreeFieldsGiveNothing",
                 "'R0603'!'10K'; R1\n'R0603'!X!'1K'; R2\n",
                 {{"R2", "'R0603'", "1K"}}},
        RuleCase{"ExtraSemicolonPiecesAreNotUsed",
                 "'R0603'!X!'10K'; R1;R9\n",
                 {{"R1", "'R0603'", "10K"}}},
        RuleCase{"TrailingCommaOnTheLastLineIsDropped",
                 "'R0603'!X!'10K'; R1 R2,",
                 {{"R1", "'R0603'", "10K"}, {"R2", "'R0603'", "10K"}}},
        RuleCase{"NoFinalLineEnd", "'R0603'!X!'10K'; R1", {{"R1", "'R0603'", "10K"}}},
        RuleCase{"CrLfLineEnds",
                 "'R0603'!X!'10K'; R1 ,\r\nR2\r\n$NETS\r\n",
                 {{"R1", "'R0603'", "10K"}, {"R2", "'R0603'", "10K"}}},
        RuleCase{"CrLineEnds",
                 "'R0603'!X!'10K'; R1 ,\rR2\r$NETS\r",
                 {{"R1", "'R0603'", "10K"}, {"R2", "'R0603'", "10K"}}},
        RuleCase{"Gb18030",
                 gb18030("'贴片'!X!'电阻'; R1\n"),
                 {{"R1", QString::fromUtf8("'贴片'"), QString::fromUtf8("电阻")}}},
        RuleCase{"EmptyFile", "", {}}),
    caseName);

}  // namespace
}  // namespace partwright::readers::testing
