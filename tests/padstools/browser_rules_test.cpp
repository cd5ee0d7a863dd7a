/*
 * Pins down the text rules behind the browser window, with no window or program running. They
 * cover reading the tool choice, filtering names, building the display lists, taking apart and
 * building the text lines the window shows, choosing a search and writing the decal macro. Several
 * rules depend on each other's format: referenceValue splits what partLine joins, and
 * workingEntryName cuts what syncEntryText builds.
 */
#include "padstools/browser_rules.h"
#include "handover/part_line.h"
#include "padstools/name_search_case.h"
#include "padstools/part_listing.h"
#include "padstools/sync_pairs.h"

#include <gtest/gtest.h>

namespace partwright::padstools {
namespace {

TEST(BrowserRules, ToolChoiceNamesAProgramOnlyExactly) {
  EXPECT_EQ(browserProgram(QStringLiteral("Logic")), automation::PadsProgram::Logic);
  EXPECT_EQ(browserProgram(QStringLiteral("Layout")), automation::PadsProgram::Layout);
  // Neither case nor a trailing blank is forgiven.
  for (const char* other : {"", "选择软件", "Router", "logic", "Layout "}) {
    EXPECT_FALSE(browserProgram(QString::fromUtf8(other))) << other;
  }
}

TEST(BrowserRules, FilterMatchesTheKeywordAnywhereWithoutCase) {
  struct Case {
    const char* name;
    const char* keyword;
    bool matches;
  };
  // "#" stands for one digit, so "R#" takes R5 but not RA, and "[!c]" takes one character other
  // than c. An empty keyword matches every name here, while an unclosed bracket matches none, not
  // even a name that contains it.
  const Case cases[] = {
      {"R1", "r1", true},   {"R10", "r1", true},  {"CR1", "r1", true},  {"R2", "r1", false},
      {"U1", "", true},     {"R5", "R#", true},   {"RA", "R#", false},  {"C12", "[ac]1", true},
      {"R1", "[r", false},  {"[R1", "[r", false}, {"R1", "[!c]", true}, {"c1", "C?", true},
      {"JMP1", "mp", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(filterMatches(QString::fromUtf8(c.name), QString::fromUtf8(c.keyword)), c.matches)
        << c.name << " / " << c.keyword;
  }
  EXPECT_EQ(layoutFilterPattern(QStringLiteral("r1")), QStringLiteral("R1*"));
}

TEST(BrowserRules, DisplayValueAndPartLine) {
  EXPECT_EQ(handover::displayValue(QStringLiteral("10k")), QStringLiteral("10K"));
  EXPECT_EQ(handover::displayValue(std::nullopt), QStringLiteral("Nothing"));
  // A stored value is put in capitals, so a part whose value really reads "Nothing" stays apart
  // from one without a value.
  EXPECT_EQ(handover::displayValue(QStringLiteral("Nothing")), QStringLiteral("NOTHING"));
  EXPECT_EQ(handover::partLine("R1", "R0603", "10K"), QStringLiteral("R1  R0603  10K"));
}

// Names are kept one for one, while values are merged after conversion for display: 10k and 10K
// give one entry, placed where the first was met, and the two parts without a value share one
// "Nothing".
TEST(BrowserRules, ListingKeepsNamesInOrderAndEachDisplayValueOnce) {
  const PartListing listing = listParts({{QStringLiteral("R1"), QStringLiteral("10k")},
                                         {QStringLiteral("R2"), QStringLiteral("10K")},
                                         {QStringLiteral("R3"), std::nullopt},
                                         {QStringLiteral("R4"), QStringLiteral("4.7K")},
                                         {QStringLiteral("R5"), std::nullopt}});
  EXPECT_EQ(listing.names, QStringList({"R1", "R2", "R3", "R4", "R5"}));
  EXPECT_EQ(listing.values, QStringList({"10K", "Nothing", "4.7K"}));
  // Decal names differing only in case are listed apart.
  EXPECT_EQ(distinctTexts({"SO8", "so8", "SO8", "R0603"}), QStringList({"SO8", "so8", "R0603"}));
}

TEST(BrowserRules, WorkingEntriesAndTheReferenceValue) {
  EXPECT_EQ(workingEntryName(QStringLiteral("R5/ /10K")), QStringLiteral("R5"));
  // The name ends at the first separator, so a value that contains the separator does no harm.
  EXPECT_EQ(workingEntryName(QStringLiteral("R5/ /1/ /2")), QStringLiteral("R5"));
  EXPECT_EQ(workingEntryName(QStringLiteral("R5")), QStringLiteral("R5"));
  EXPECT_EQ(syncEntryText("R5", ""), QStringLiteral("R5/ /"));

  // The value is the third field of a line split at double blanks. "GND  1250" has only two fields
  // and gives no value, whereas a line ending in the second separator gives an empty one.
  EXPECT_EQ(referenceValue(QStringLiteral("R1  R0603  10K")), QStringLiteral("10K"));
  EXPECT_EQ(referenceValue(QStringLiteral("JMP1  300  GND")), QStringLiteral("GND"));
  EXPECT_FALSE(referenceValue(QStringLiteral("GND  1250")));
  EXPECT_FALSE(referenceValue(QString()));
  // Four blanks hold an empty field: the split counts every pair of blanks from the left.
  EXPECT_EQ(referenceValue(QStringLiteral("R1    10K")), QStringLiteral("10K"));
  EXPECT_EQ(referenceValue(QStringLiteral("R1  R0603  ")), QString());
}

TEST(BrowserRules, SyncPairsLeftAreTheUnmatchedInSourceOrder) {
  const std::vector<SyncPair> pairs = {{"R1", "10K"}, {"R2", "1/ /2"}, {"R3", ""}};
  // The flags run parallel to the pairs, true meaning matched, so only R1 drops out.
  const auto left = unmatchedPairs(pairs, {true, false, false});
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].name, QStringLiteral("R2"));
  // A value holding the separator stays whole.
  EXPECT_EQ(left[0].value, QStringLiteral("1/ /2"));
  EXPECT_EQ(left[1].name, QStringLiteral("R3"));
}

TEST(BrowserRules, NameSearchCases) {
  using C = NameSearchCase;
  struct Case {
    const char* tool;
    const char* kind;
    // No value means that no search fits the two choices.
    std::optional<C> expected;
  };
  // The tool is looked for inside the text, Layout before Logic, which is why "LogicLayout" counts
  // as Layout. The kind must match exactly, so "part" finds nothing. With no program chosen only
  // Part has a search, and it covers both programs.
  const Case cases[] = {
      {"Layout", "Part", C::LayoutPart},  {"Layout", "Net", C::LayoutNet},
      {"Layout", "Pin", C::LayoutPin},    {"Layout", "Decal", C::LayoutDecal},
      {"Logic", "Part", C::LogicPart},    {"Logic", "Net", C::LogicNet},
      {"Logic", "Pin", C::LogicPin},      {"Logic", "Decal", C::LogicDecal},
      {"选择软件", "Part", C::BothParts}, {"", "Part", C::BothParts},
      {"", "Net", std::nullopt},          {"Router", "Part", std::nullopt},
      {"Logic", "part", std::nullopt},    {"LogicLayout", "Net", C::LayoutNet},
      {"MyLogic", "Pin", C::LogicPin},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nameSearchCase(QString::fromUtf8(c.tool), QString::fromUtf8(c.kind)), c.expected)
        << c.tool << " / " << c.kind;
  }
}

TEST(BrowserRules, DecalMacroQuotesTheNameAndRefusesLineBreaks) {
  // The quote is doubled to stay inside the macro's string, and the outer blanks are kept as part
  // of the name.
  const auto macro = decalChangeMacro(QStringLiteral(" SO\"8 "));
  ASSERT_TRUE(macro);
  EXPECT_EQ(*macro, QStringList({"Application.ExecuteCommand(\"Properties\")",
                                 "DlgQueryPart.PCBDecals.Click()",
                                 "DlgQueryPartDecals.PCBDecal = \" SO\"\"8 \"",
                                 "DlgQueryPartDecals.Ok.Click()", "DlgQueryPart.Close.Click()"}));
  // A break inside the name would otherwise add a macro line of its own, here a Close click.
  EXPECT_FALSE(decalChangeMacro(QStringLiteral("SO8\r\nDlgQueryPart.Close.Click()")));
  EXPECT_FALSE(decalChangeMacro(QStringLiteral("SO8\n")));
}

}  // namespace
}  // namespace partwright::padstools
