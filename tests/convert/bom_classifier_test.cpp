/*
 * Checks how classifyBom sorts a part list into component classes, merges equal parts into lines,
 * then numbers and totals them. Table cases send one part each and compare the class name, while
 * short fixed lists pin down numbering, rounding and empty designators. For bigger input,
 * longMixedList builds a repeatable list, classifyOneByOne works out the answer one class at a
 * time, and expectSameBlocks compares the two results. That expected answer takes its patterns
 * from componentClassPasses, so only the table and the fixed lists state class names
 * independently.
 */
#include "convert/bom_classifier.h"

#include "common/cell_text.h"
#include "common/leading_number.h"
#include "common/round_half_even.h"
#include "common/wildcard_pattern.h"

#include <gtest/gtest.h>

#include <QHash>

namespace partwright::convert {
namespace {

ClassifiedPart part(const char* designator, const char* value = "1K",
                    const char* footprint = "R-0603", Value quantity = 1) {
  // The aggregate takes value, footprint, quantity, designator, which is not the order of this
  // helper's parameters.
  return {QString::fromUtf8(value), QString::fromUtf8(footprint), quantity,
          QString::fromUtf8(designator)};
}

struct ClassCase {
  const char* designator;
  int prefixDigits;
  const char* className;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ClassCase; without it a failing case would be printed as raw bytes.
void PrintTo(const ClassCase& c, std::ostream* os) {
  *os << c.designator << " with " << c.prefixDigits << " prefix digits";
}

class DesignatorClasses : public ::testing::TestWithParam<ClassCase> {};

TEST_P(DesignatorClasses, PutsThePartIntoItsClass) {
  const ClassCase& c = GetParam();
  const std::vector<BomClassBlock> blocks =
      classifyBom({part(c.designator)}, c.prefixDigits, QStringLiteral(","));
  // One part gives its class block plus the total. A part that fits no class still gets a block,
  // named "Unknow", so the count holds for those cases too. ASSERT ends the test here, before
  // blocks[1] could be read out of range.
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].name, QString::fromUtf8(c.className));
  EXPECT_EQ(blocks[1].name, QStringLiteral("Total:"));
  EXPECT_EQ(blocks[1].quantity, 1);
}

// Names are compared exactly, so the spelling here has to match the output. Several designators
// come back with another digit count to show its effect: "1R5" is "Resister" with 0 but
// "Resister-1" with 2, and "FB1" moves from "Capacitor" to "Fuse".
INSTANTIATE_TEST_SUITE_P(
    Table, DesignatorClasses,
    ::testing::Values(
        // No prefix digits: most patterns find their letters anywhere.
        ClassCase{"U3", 0, "Chip"}, ClassCase{"电源模块", 0, "Chip"}, ClassCase{"MIC1", 0, "Chip"},
        ClassCase{"CR1", 0, "Resister"}, ClassCase{"VR1", 0, "Resister"},
        ClassCase{"r7", 0, "Resister"}, ClassCase{"CON2", 0, "Connector"},
        ClassCase{"CN1", 0, "Connector"}, ClassCase{"FB1", 0, "Capacitor"},
        ClassCase{"USB1", 0, "Capacitor"}, ClassCase{"E3", 0, "Capacitor"},
        ClassCase{"L5", 0, "Inductance"}, ClassCase{"LED1", 0, "Diode"},
        ClassCase{"ZD1", 0, "Diode"}, ClassCase{"SD1", 0, "Diode"}, ClassCase{"Q2", 0, "Triode"},
        ClassCase{"KEY1", 0, "Crystal"}, ClassCase{"X1", 0, "Crystal"},
        ClassCase{"ANT1", 0, "Antenna"}, ClassCase{"SW1", 0, "Switch"},
        ClassCase{"S4", 0, "Switch"}, ClassCase{"K1", 0, "KEY"}, ClassCase{"RP1", 0, "VOL"},
        ClassCase{"USBA", 0, "Jack"}, ClassCase{"J1", 0, "Jumper"}, ClassCase{"JMP1", 0, "Jumper"},
        ClassCase{"TP1", 0, "Unknow"}, ClassCase{"1R5", 0, "Resister"},
        // Prefix digits: patterns match from the first character, prefixes have classes.
        ClassCase{"R5", 2, "Resister"}, ClassCase{"1R5", 2, "Resister-1"},
        ClassCase{"2R5", 2, "Resister-2"}, ClassCase{"3R5", 2, "Unknow"},
        ClassCase{"FB1", 2, "Fuse"}, ClassCase{"KEY1", 2, "KEY"}, ClassCase{"2VR1", 2, "VOL2"},
        ClassCase{"1LED2", 2, "Diode-1"}, ClassCase{"1LEDA", 2, "Unknow"},
        ClassCase{"LEDA", 2, "Diode"}, ClassCase{"CR1", 2, "Unknow"},
        ClassCase{"1CN1", 1, "Connector-1"}, ClassCase{"2U1", 2, "Chip-2"},
        ClassCase{"1X1", 1, "Crystal-1"}));

TEST(BomClassifier, GroupsLinesAndNumbersAcrossClasses) {
  const std::vector<BomClassBlock> blocks =
      classifyBom({part("R1", "10K"), part("U1", "A"), part("R2", "10K"), part("U2", "B"),
                   part("R3", "10k"), part("U3", "C", "SO8", QStringLiteral("2 pcs")),
                   part("C1", "104", "C-0603", 0), part("", "1K"), part("R4", "10K", "R-0805")},
                  0, QStringLiteral(";"));
  ASSERT_EQ(blocks.size(), 3u);  // Chip, Resister, Total: (the capacitor's quantity is 0)

  // Chip comes first although the list starts with R1: blocks follow the order of the classes, not
  // of the parts.
  EXPECT_EQ(blocks[0].name, QStringLiteral("Chip"));
  // U1 and U2 count 1 each and the text "2 pcs" counts 2.
  EXPECT_EQ(blocks[0].quantity, 4);
  ASSERT_EQ(blocks[0].lines.size(), 3u);
  EXPECT_EQ(blocks[0].lines[2].number, 3);
  EXPECT_EQ(blocks[0].lines[2].quantity, 2);

  const BomClassBlock& resistors = blocks[1];
  EXPECT_EQ(resistors.quantity, 4);
  ASSERT_EQ(resistors.lines.size(), 3u);
  // Numbering runs on from the three chip lines, so the resistors get 4 to 6.
  EXPECT_EQ(resistors.lines[0].number, 4);
  EXPECT_EQ(resistors.lines[0].designators, QStringLiteral("R1;R2"));
  EXPECT_EQ(resistors.lines[0].quantity, 2);
  EXPECT_EQ(resistors.lines[1].value, Value("10k"));  // case makes its own line
  EXPECT_EQ(resistors.lines[2].footprint, Value("R-0805"));
  EXPECT_EQ(resistors.lines[2].number, 6);

  EXPECT_EQ(blocks[2].name, QStringLiteral("Total:"));
  // 4 chips and 4 resistors. The part without a designator has quantity 1 but is not counted.
  EXPECT_EQ(blocks[2].quantity, 8);
}

TEST(BomClassifier, ClassQuantityRoundsAfterEveryPart) {
  // 0.5 rounds to 0 (half to even) after each part, so the class counts 0 and is not written,
  // and its parts do not reach "Unknow".
  const std::vector<BomClassBlock> blocks =
      classifyBom({part("R1", "1K", "A", 0.5), part("R2", "1K", "A", 0.5)}, 0, QStringLiteral(","));
  // Rounding once at the end would give 1 and add a "Resister" block.
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].name, QStringLiteral("Total:"));
  EXPECT_EQ(blocks[0].quantity, 0);
}

TEST(BomClassifier, ListWithoutDesignatorsGivesOnlyTheTotal) {
  const std::vector<BomClassBlock> blocks =
      classifyBom({part(""), part("")}, 0, QStringLiteral(","));
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].name, QStringLiteral("Total:"));
  // Both parts carry quantity 1, so 0 shows that they were skipped, not merely left without a
  // class.
  EXPECT_EQ(blocks[0].quantity, 0);
}

// The classes taken one after the other, every remaining part tested against every pattern in
// full: what the classification must give for any list.
std::vector<BomClassBlock> classifyOneByOne(const std::vector<ClassifiedPart>& parts,
                                            int prefixDigits, const QString& separator) {
  std::vector<std::size_t> remaining;
  std::vector<QString> upperDesignators;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Pushed for empty designators too, because the list is indexed by part number below. The
    // upper-case text serves matching only; the output keeps the designator's own case.
    upperDesignators.push_back(cellText(parts[i].designator).toUpper());
    if (!upperDesignators.back().isEmpty()) remaining.push_back(i);
  }
  std::vector<BomClassBlock> written;
  int runningNumber = 0;
  int grandQuantity = 0;
  // The first pass with a matching pattern takes the part, so the order of the passes decides
  // between classes whose patterns overlap.
  for (const ClassPass& pass : componentClassPasses(prefixDigits)) {
    BomClassBlock block{pass.name, 0, {}};
    QHash<QString, std::size_t> lineOfKey;
    std::vector<std::size_t> stillRemaining;
    double classQuantity = 0;
    std::vector<WildcardPattern> patterns;
    for (const QString& pattern : pass.patterns) {
      patterns.push_back(*WildcardPattern::parse(pattern));
    }
    for (std::size_t i : remaining) {
      const ClassifiedPart& part = parts[i];
      const QString designator = cellText(part.designator);
      const bool matches = std::any_of(
          patterns.begin(), patterns.end(),
          [&](const WildcardPattern& pattern) { return pattern.matches(upperDesignators[i]); });
      if (!matches) {
        stillRemaining.push_back(i);
        continue;
      }
      const double quantity = part.quantity.isNumber() ? part.quantity.number()
                                                       : leadingNumber(cellText(part.quantity));
      // Case is kept, so "10K" and "10k" make separate lines.
      const QString key = cellText(part.value) + u'|' + cellText(part.footprint);
      if (const auto found = lineOfKey.constFind(key); found != lineOfKey.cend()) {
        block.lines[*found].designators += separator + designator;
        block.lines[*found].quantity += quantity;
      } else {
        lineOfKey.insert(key, block.lines.size());
        // The line keeps the cells of its first part; later parts with the same key add only their
        // designator and quantity, even if their value and footprint split differently around the
        // bar.
        block.lines.push_back({0, part.value, part.footprint, quantity, designator});
      }
      // Only the class sum is rounded, not the line's. Quantities 1 and 1.5 on one line leave 2.5
      // there, while the class goes 1, then 2.5 rounded to 2.
      classQuantity = roundHalfEven(classQuantity + quantity);
    }
    // Done before the quantity check, so parts of a class that is not written are still used up
    // and reach no later pass.
    remaining.swap(stillRemaining);
    block.quantity = static_cast<int>(classQuantity);
    // Added before the check below, so a class with a negative sum is left out yet still lowers
    // the total.
    grandQuantity += block.quantity;
    if (pass.name == QStringLiteral("Total:")) {
      block.quantity = grandQuantity;
    } else if (block.quantity < 1) {
      // Leaves runningNumber untouched, so a dropped class makes no gap in the numbering.
      continue;
    } else {
      for (BomLine& line : block.lines) line.number = ++runningNumber;
    }
    written.push_back(std::move(block));
  }
  return written;
}

// A list long enough to be cut into chunks: designators of every class and of none, empty ones,
// lower case, non-ASCII (one that grows when upper-cased), numbers as designators and values,
// keys that only meet once joined ("a|b" + "c" and "a" + "b|c"), and quantities that round.
std::vector<ClassifiedPart> longMixedList(std::size_t count) {
  const Value designators[] = {
      "R",   "r",   "C",  "U",  "IC",   "电源模块", "CON",  "CN", "E",   "FB",   "L",
      "LED", "ZD",  "SD", "Q",  "REM",  "IR",       "Y",    "X",  "ANT", "SW",   "S",
      "KEY", "K",   "VR", "RP", "MIC",  "USB",      "CARD", "DC", "J",   "JMP",  "TP",
      "1R",  "2C",  "1U", "3R", "1LED", "2VR",      "1CN",  "ÄR", "ﬀ",   "µC",   "",
      "𝐑",   "RPÄ", "1",  "R-", "模块", "ic",       "2ZD",  "1X", "DC-", "2KEY", "1FB"};
  const Value values[] = {"10K", "10k", 100, "a|b", "a", "104", Value(), 4.7, "1UF 10%"};
  const Value footprints[] = {"0603", "c", "b|c", Value(), "R-0805", "SOT-23"};
  // The numbers here are multiples of 0.5, which binary floating point adds exactly, so the exact
  // comparison of line quantities does not depend on the order of adding.
  const Value quantities[] = {1, 1, 2, 0.5, "2 pcs", Value(), 2.5, "x", 1.5, 0, -1};
  std::vector<ClassifiedPart> parts;
  for (std::size_t i = 0; i < count; ++i) {
    // The i / 11 shift matters: there are 55 designators, and with i * 7 alone the parts left bare
    // below (every fifth) would only ever meet every fifth entry. With it, part 15 takes entry 51,
    // a bare "1X".
    const Value& prefix = designators[(i * 7 + i / 11) % std::size(designators)];
    Value designator = prefix;
    if (i % 5 != 0 && !prefix.isEmpty()) designator = cellText(prefix) + QString::number(i % 97);
    // Hits part 17 in the list of 60, and parts 17, 4116, 8215, 12314 and 16413 in the list of
    // 20000.
    if (i % 4099 == 17) designator = static_cast<double>(i);  // a number as designator
    parts.push_back({values[(i / 3) % std::size(values)],
                     footprints[(i * 3 + i / 17) % std::size(footprints)],
                     quantities[(i * 13) % std::size(quantities)], designator});
  }
  return parts;
}

// Returns void because ASSERT needs it. A size mismatch leaves only this helper, before any index
// runs past the shorter list, and the caller goes on with its next combination.
void expectSameBlocks(const std::vector<BomClassBlock>& blocks,
                      const std::vector<BomClassBlock>& expected) {
  ASSERT_EQ(blocks.size(), expected.size());
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    EXPECT_EQ(blocks[b].name, expected[b].name);
    EXPECT_EQ(blocks[b].quantity, expected[b].quantity) << expected[b].name.toStdString();
    ASSERT_EQ(blocks[b].lines.size(), expected[b].lines.size()) << expected[b].name.toStdString();
    for (std::size_t l = 0; l < blocks[b].lines.size(); ++l) {
      const BomLine& line = blocks[b].lines[l];
      const BomLine& want = expected[b].lines[l];
      EXPECT_EQ(line.number, want.number);
      EXPECT_EQ(line.value, want.value);
      EXPECT_EQ(line.footprint, want.footprint);
      EXPECT_EQ(line.quantity, want.quantity);
      EXPECT_EQ(line.designators, want.designators);
    }
  }
}

TEST(BomClassifier, LongListGivesWhatTakingClassesOneByOneGives) {
  // 20000 parts make two chunks.
  for (const std::size_t count : {std::size_t{60}, std::size_t{20000}}) {
    const std::vector<ClassifiedPart> parts = longMixedList(count);
    for (const int prefixDigits : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << count << " parts, " << prefixDigits << " prefix digits");
      const std::vector<BomClassBlock> expected =
          classifyOneByOne(parts, prefixDigits, QStringLiteral("; "));
      expectSameBlocks(classifyBom(parts, prefixDigits, QStringLiteral("; ")), expected);
    }
  }
}

}  // namespace
}  // namespace partwright::convert
