/*
 * Checks, through tables of examples, how a reference designator is sorted into a report class and
 * how a decal name is cut down to its chip size. The two rules look at different parts of the
 * designator: the class depends on the whole letter prefix, the decal prefix on the first letter
 * alone. A further test pins the order and the titles of the classes.
 */
#include "partreport/part_classes.h"
#include "partreport/decal_names.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace partwright::partreport {
namespace {

TEST(PartClasses, DesignatorTests) {
  // The prefix has to match as a whole and in upper case: R1 and R10 are Resisters, but RN1, RV1
  // and r1 are not. A prefix without a number, as in "R", and the empty designator end in Unkowns
  // too.
  const std::pair<const char*, ReportClass> cases[] = {
      {"U1", ReportClass::Chips},       {"USB1", ReportClass::Chips},
      {"IC1", ReportClass::Unkowns},    {"R1", ReportClass::Resisters},
      {"R10", ReportClass::Resisters},  {"RN1", ReportClass::Unkowns},
      {"RV1", ReportClass::Unkowns},    {"R", ReportClass::Unkowns},
      {"r1", ReportClass::Unkowns},     {"CON1", ReportClass::Connectors},
      {"CN1", ReportClass::Connectors}, {"C1", ReportClass::Capacitors},
      {"CR1", ReportClass::Capacitors}, {"E1", ReportClass::Capacitors},
      {"J1", ReportClass::Connectors},  {"JP1", ReportClass::Jumpers},
      {"JMP1", ReportClass::Jumpers},   {"J1JMP", ReportClass::Unkowns},
      {"L1", ReportClass::Inductors},   {"LED1", ReportClass::Diodes},
      {"D1", ReportClass::Diodes},      {"ZD1", ReportClass::Diodes},
      {"Q1", ReportClass::Triodes},     {"FB1", ReportClass::FerriteBeads},
      {"F1", ReportClass::Fuses},       {"FUSE1", ReportClass::Fuses},
      {"Y1", ReportClass::Crystals},    {"ANT1", ReportClass::Antennas},
      {"S1", ReportClass::Switchs},     {"SW1", ReportClass::Switchs},
      {"TP1", ReportClass::Jumpers},    {"X1", ReportClass::Unkowns},
      {"K1", ReportClass::Unkowns},     {"A1", ReportClass::Unkowns},
      {"", ReportClass::Unkowns},
  };
  for (const auto& [designator, expected] : cases) {
    EXPECT_EQ(classifyDesignator(QString::fromUtf8(designator)), expected) << designator;
  }
}

TEST(PartClasses, SheetOrderAndTitles) {
  // Joining the titles lets one comparison cover order, spelling and number of classes.
  QStringList titles;
  for (ReportClass c : reportClassesInSheetOrder()) titles << classTitle(c);
  EXPECT_EQ(titles.join(u','),
            QStringLiteral("Chips,Resisters,Capacitors,Inductors,Diodes,Triodes,Ferrite Beads,"
                           "Crystals,Antennas,Connectors,Switchs,Fuses,Jumpers,Unkowns"));
  EXPECT_EQ(unitKindOf(ReportClass::FerriteBeads), QStringLiteral("R"));
  EXPECT_FALSE(isValueClass(ReportClass::Unkowns));
}

TEST(DecalNames, ChipSizesByFirstLetter) {
  // RN1 gets "R-" although its class is Unkowns, and LED2 gets "L-". E, D and a small r add no
  // prefix. A size also counts inside a longer digit run, so 04025 gives 0402, while 300 holds no
  // size and stays as it is.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"R1", "RES0603", "R-0603"}, {"R1", "R0402_0603", "R-0402"},
      {"R1", "R-0805", "R-0805"},  {"C3", "CAP_0805_HV", "C-0805"},
      {"E3", "0805", "0805"},      {"LED2", "LED_0603", "L-0603"},
      {"r1", "0402", "0402"},      {"D1", "0603", "0603"},
      {"R1", "04025", "R-0402"},   {"RN1", "1206", "R-1206"},
      {"", "0402", "0402"},        {"JMP1", "300", "300"},
  };
  for (const auto& [designator, decal, expected] : cases) {
    EXPECT_EQ(normalizeDecalName(QString::fromUtf8(designator), QString::fromUtf8(decal)),
              QString::fromUtf8(expected))
        << designator << " " << decal;
  }
}

}  // namespace
}  // namespace partwright::partreport
