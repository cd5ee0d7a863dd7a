/*
 * Builds Protel2 netlists in memory and checks which component blocks Protel2Netlist finds in
 * them. The helpers block and file assemble a title line, blocks of a chosen length and a closing
 * net section; the bytes then go through entriesOf. The reader finds blocks by their distance from
 * one another, so the tests vary block length, block count and line ends.
 */
#include "readers/protel2_netlist.h"

#include "netlist_rule_test_support.h"

#include <QStringList>

namespace partwright::readers::testing {
namespace {

// One component block as the Protel2 format lays it out: LENGTH lines (58 in a regular file)
// opening with "[", the keyword line second.
QStringList block(const char* designator, const char* footprint, const char* value,
                  int length = 58) {
  // The fields stand 1, 3 and 5 lines after the DESIGNATOR keyword. Filler lines and the closing
  // "]" bring the block to LENGTH, which must be at least 8 because these seven lines and the
  // bracket are always written.
  QStringList lines{"[", "DESIGNATOR", designator, "PARTTYPE", footprint, "DESCRIPTION", value};
  while (lines.size() < length - 1) {
    lines.append(QStringLiteral("X"));
  }
  lines.append(QStringLiteral("]"));
  return lines;
}

// LINEEND joins the title and block lines only. TAIL is appended byte for byte, so a caller that
// changes the line end must also pass a tail written with it.
QByteArray file(const QList<QStringList>& blocks, const char* tail = "(\nNET1\nR1-1\n)\n",
                const char* lineEnd = "\n") {
  QStringList lines{QStringLiteral("PROTEL NETLIST 2.0")};
  for (const QStringList& b : blocks) {
    lines += b;
  }
  return (lines.join(QLatin1String(lineEnd)) + QLatin1String(lineEnd)).toUtf8() + tail;
}

class Protel2NetlistTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(Protel2NetlistTest, CutsEntries) {
  EXPECT_EQ(entriesOf<Protel2Netlist>(GetParam().bytes), GetParam().expected);
}

// A plain TEST does not use the fixture above; the table cases run under the separate suite name
// Cases/Protel2NetlistTest.
TEST(Protel2NetlistTest, BlocksStandFiftyEightLinesApart) {
  // Lines past the keyword offsets: a keyword anywhere else is not looked for.
  const QByteArray bytes = file({block("R1", "R0603", "10K"), block("C1", "C0805", "1uF")});
  EXPECT_EQ(bytes.count('\n'), 1 + 2 * 58 + 4);
  EXPECT_EQ(entriesOf<Protel2Netlist>(bytes),
            (std::vector<NetlistEntry>{{"R1", "R0603", "10K"}, {"C1", "C0805", "1uF"}}));
}

TEST(Protel2NetlistTest, ReadsAsManyBlocksAsTheFileHolds) {
  // Far beyond the 565 blocks a 16-bit line counter could reach.
  QList<QStringList> blocks;
  for (int i = 0; i < 1000; ++i) {
    // The pointer from qPrintable lives only until the end of this statement, which is enough
    // because block copies the text into its own strings.
    blocks.append(block(qPrintable(QStringLiteral("R%1").arg(i + 1)), "R0603", "10K"));
  }
  const auto entries = entriesOf<Protel2Netlist>(file(blocks));
  // Must stop the test on a wrong count, since back() on an empty vector is undefined.
  ASSERT_EQ(entries.size(), 1000u);
  EXPECT_EQ(entries.back().designator, QStringLiteral("R1000"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Protel2NetlistTest,
    ::testing::Values(
        RuleCase{"TwoRegularBlocks",
                 file({block("R1", "R0603", "10K"), block("C1", "C0805", "1uF")}),
                 {{"R1", "R0603", "10K"}, {"C1", "C0805", "1uF"}}},
        RuleCase{"AShortBlockMisplacesTheNextKeyword",
                 file({block("R1", "R0603", "10K", 57), block("C1", "C0805", "1uF"),
                       block("C2", "C0805", "1uF")}),
                 {{"R1", "R0603", "10K"}}},
        RuleCase{"BlocksAfterTheFirstNetAreNotRead",
                 file({block("R1", "R0603", "10K")},
                      "(\nNET1\nR1-1\n)\n[\nDESIGNATOR\nR9\nX\nR0603\nX\n1K\n]\n"),
                 {{"R1", "R0603", "10K"}}},
        RuleCase{"FieldsPastTheStoredLinesAreEmpty",
                 "TITLE\n[\nDESIGNATOR\nR1\nX\nR0603\n(\n",
                 {{"R1", "R0603", ""}}},
        RuleCase{"KeywordMustBeExact", "TITLE\n[\nDESIGNATOR \nR1\nX\nR0603\nX\n10K\n", {}},
        RuleCase{"NoFinalLineEnd",
                 "TITLE\n[\nDESIGNATOR\nR1\nX\nR0603\nX\n10K",
                 {{"R1", "R0603", "10K"}}},
        RuleCase{"CrLfLineEnds",
                 file({block("R1", "R0603", "10K")}, "(\r\n", "\r\n"),
                 {{"R1", "R0603", "10K"}}},
        RuleCase{"CrLineEnds",
                 file({block("R1", "R0603", "10K")}, "(\r", "\r"),
                 {{"R1", "R0603", "10K"}}},
        RuleCase{"EmptyDesignator",
                 "TITLE\n[\nDESIGNATOR\n\nX\nR0603\nX\n10K\n",
                 {{"", "R0603", "10K"}}},
        RuleCase{"Gb18030",
                 gb18030("标题\n[\nDESIGNATOR\nR1\nX\n贴片\nX\n电阻\n"),
                 {{"R1", QString::fromUtf8("贴片"), QString::fromUtf8("电阻")}}},
        RuleCase{"EmptyFile", "", {}}),
    caseName);

}  // namespace
}  // namespace partwright::readers::testing
