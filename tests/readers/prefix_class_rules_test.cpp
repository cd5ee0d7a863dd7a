/*
 * Checks the class that prefixClass derives from a designator, one table row per designator, with
 * empty text expected where no class applies.
 */
#include "readers/prefix_class_rules.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace partwright::readers {
namespace {

TEST(PrefixClassRules, TheLastTestThatHoldsDecides) {
  // Letters alone do not decide: C12 is a Capacitor, but C12A and a bare C get no class. Longer
  // prefixes can override a shorter one's class, as with COM1 and CARD1. Case is ignored, so r5
  // and R5 agree.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"BC1", "SMT-MARK"},
      {"LED1", "Inductance"},
      {"CN1", "Connector"},
      {"USB1", "Chip"},
      {"CARD1", "Jack"},
      {"JP1", "Jumper"},
      {"FB1", "FB"},
      {"C1A", ""},
      {"U1A", ""},
      {"K1", ""},
      {"T1", ""},
      {"r5", "Resister"},
      {"R5", "Resister"},
      {"E12", "Capacitor"},
      {"C12", "Capacitor"},
      {"C12A", ""},
      {"COM1", "Connector"},
      {"IC3", "Chip"},
      {"U7", "Chip"},
      {"U7B", ""},
      {"ZD2", "Diode"},
      {"Z2", "Diode"},
      {"D2", "Diode"},
      {"LED2", "Inductance"},
      {"SW3", "Switch"},
      {"S3", "Switch"},
      {"ANT1", "Antenna"},
      {"TP4", "Test"},
      {"X1", "Crystal"},
      {"Y1", "Crystal"},
      {"MINI1", "Jack"},
      {"Q1", "Triode"},
      {"F1", "Fuse"},
      {"", ""},
      {"U", ""},
      {"C", ""},
  };
  for (const auto& [designator, expected] : cases) {
    // The designator is streamed because a failure inside the loop would not otherwise tell which
    // row it came from.
    EXPECT_EQ(prefixClass(QString::fromUtf8(designator)), QString::fromUtf8(expected))
        << designator;
  }
}

}  // namespace
}  // namespace partwright::readers
