#include "convert/bom_classifier.h"

#include <gtest/gtest.h>

namespace partwright::convert {
namespace {

ClassifiedPart part(const char* designator, const char* value = "1K",
                    const char* footprint = "R-0603", Value quantity = 1) {
  return {QString::fromUtf8(value), QString::fromUtf8(footprint), quantity,
          QString::fromUtf8(designator)};
}

struct ClassCase {
  const char* designator;
  int prefixDigits;
  const char* className;
};

void PrintTo(const ClassCase& c, std::ostream* os) {
  *os << c.designator << " with " << c.prefixDigits << " prefix digits";
}

class DesignatorClasses : public ::testing::TestWithParam<ClassCase> {};

TEST_P(DesignatorClasses, PutsThePartIntoItsClass) {
  const ClassCase& c = GetParam();
  const std::vector<BomClassBlock> blocks =
      classifyBom({part(c.designator)}, c.prefixDigits, QStringLiteral(","));
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].name, QString::fromUtf8(c.className));
  EXPECT_EQ(blocks[1].name, QStringLiteral("Total:"));
  EXPECT_EQ(blocks[1].quantity, 1);
}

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

  EXPECT_EQ(blocks[0].name, QStringLiteral("Chip"));
  EXPECT_EQ(blocks[0].quantity, 4);
  ASSERT_EQ(blocks[0].lines.size(), 3u);
  EXPECT_EQ(blocks[0].lines[2].number, 3);
  EXPECT_EQ(blocks[0].lines[2].quantity, 2);

  const BomClassBlock& resistors = blocks[1];
  EXPECT_EQ(resistors.quantity, 4);
  ASSERT_EQ(resistors.lines.size(), 3u);
  EXPECT_EQ(resistors.lines[0].number, 4);
  EXPECT_EQ(resistors.lines[0].designators, QStringLiteral("R1;R2"));
  EXPECT_EQ(resistors.lines[0].quantity, 2);
  EXPECT_EQ(resistors.lines[1].value, Value("10k"));  // case makes its own line
  EXPECT_EQ(resistors.lines[2].footprint, Value("R-0805"));
  EXPECT_EQ(resistors.lines[2].number, 6);

  EXPECT_EQ(blocks[2].name, QStringLiteral("Total:"));
  EXPECT_EQ(blocks[2].quantity, 8);
}

TEST(BomClassifier, ClassQuantityRoundsAfterEveryPart) {
  // 0.5 rounds to 0 (half to even) after each part, so the class counts 0 and is not written,
  // and its parts do not reach "Unknow".
  const std::vector<BomClassBlock> blocks =
      classifyBom({part("R1", "1K", "A", 0.5), part("R2", "1K", "A", 0.5)}, 0, QStringLiteral(","));
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].name, QStringLiteral("Total:"));
  EXPECT_EQ(blocks[0].quantity, 0);
}

TEST(BomClassifier, ListWithoutDesignatorsGivesOnlyTheTotal) {
  const std::vector<BomClassBlock> blocks =
      classifyBom({part(""), part("")}, 0, QStringLiteral(","));
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].name, QStringLiteral("Total:"));
  EXPECT_EQ(blocks[0].quantity, 0);
}

}  // namespace
}  // namespace partwright::convert
