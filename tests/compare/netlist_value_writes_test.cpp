/*
 * Writes values into the comment lines of a small Protel netlist held in memory and compares the
 * resulting bytes. writeReviewedValues changes at most one block for each row it is given and
 * returns how many it changed, while carryBoardValues reaches every block of a designator.
 * Comparing whole byte arrays also shows that the net section, the other blocks and the line ends
 * stay as they were.
 */
#include "compare/netlist_value_writes.h"
#include "handover/protel_netlist.h"

#include <gtest/gtest.h>

namespace partwright::compare {
namespace {

using handover::ProtelNetlist;

// R1 twice, then a net named R1 whose third line would be a "comment" under a looser rule.
const QByteArray kNetlist =
    "[\r\nR1\r\nR0603\r\n10K\r\n\r\n\r\n\r\n]\r\n"
    "[\r\nC1\r\nC0805\r\n100 nF\r\n\r\n\r\n\r\n]\r\n"
    "[\r\nR1\r\nR0603\r\n22K\r\n\r\n\r\n\r\n]\r\n"
    "(\r\nR1\r\nR1-1\r\nSTAYS\r\n)\r\n";

QByteArray withComments(const char* first, const char* c1, const char* second) {
  QByteArray text = kNetlist;
  // The replacements run one after another over the whole text, so an argument must not contain a
  // text that is replaced later: a c1 of "22K" would itself turn into the second value.
  text.replace("10K", first).replace("100 nF", c1).replace("22K", second);
  return text;
}

// Blocks that already hold the value are passed over. For R1 with 10K the first block is equal, so
// the later one changes from 22K to 10K. Given R1 with 1K twice, the first row changes the first
// block, and the second row finds that one equal and moves on to the other.
TEST(NetlistValueWritesTest, ReviewedValuesGoIntoTheFirstDifferingBlock) {
  struct Case {
    const char* name;
    std::vector<DesignatorValue> values;
    int replaced;
    QByteArray expected;
  };
  const std::vector<Case> cases = {
      {"a changed value", {{"C1", "220nF"}}, 1, withComments("10K", "220nF", "22K")},
      {"an equal value leaves a later block to change",
       {{"R1", "10K"}},
       1,
       withComments("10K", "100 nF", "10K")},
      {"the same row twice reaches both blocks",
       {{"R1", "1K"}, {"R1", "1K"}},
       2,
       withComments("1K", "100 nF", "1K")},
      {"a value with blanks is kept as it stands",
       {{"C1", " 1 uF "}},
       1,
       withComments("10K", " 1 uF ", "22K")},
      {"letter case counts",
       {{"c1", "1uF"}, {"C1", "100 NF"}},
       1,
       withComments("10K", "100 NF", "22K")},
      {"an empty designator and a net name change nothing",
       {{"", "x"}, {"R1-1", "x"}},
       0,
       kNetlist},
      {"an empty value empties the comment line", {{"C1", ""}}, 1, withComments("10K", "", "22K")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Parsed anew for each case, because the writes change the netlist object.
    ProtelNetlist netlist = ProtelNetlist::fromBytes(kNetlist);
    EXPECT_EQ(writeReviewedValues(netlist, c.values), c.replaced);
    EXPECT_EQ(netlist.bytes(), c.expected);
  }
}

TEST(NetlistValueWritesTest, LfFileKeepsItsLineEnds) {
  QByteArray lf = kNetlist;
  lf.replace("\r\n", "\n");
  ProtelNetlist netlist = ProtelNetlist::fromBytes(lf);
  EXPECT_EQ(writeReviewedValues(netlist, {{"C1", "1uF"}}), 1);
  QByteArray expected = withComments("10K", "1uF", "22K");
  expected.replace("\r\n", "\n");
  EXPECT_EQ(netlist.bytes(), expected);
}

TEST(NetlistValueWritesTest, BoardValuesGoIntoEveryBlockOfTheDesignator) {
  ProtelNetlist netlist = ProtelNetlist::fromBytes(kNetlist);
  // The first value listed for a designator wins, so both R1 blocks get 4K7 and the second R1
  // entry has no effect. U9 has no block and is passed over.
  carryBoardValues(netlist, {{"R1", "4K7"}, {"R1", "ignored"}, {"U9", "x"}});
  EXPECT_EQ(netlist.bytes(), withComments("4K7", "100 nF", "4K7"));

  // The block ends after its footprint, so there is no comment line to fill and the bytes must
  // come back unchanged.
  ProtelNetlist cutShort = ProtelNetlist::fromBytes("[\nR1\nR0603");
  carryBoardValues(cutShort, {{"R1", "4K7"}});
  EXPECT_EQ(cutShort.bytes(), QByteArray("[\nR1\nR0603"));
}

}  // namespace
}  // namespace partwright::compare
