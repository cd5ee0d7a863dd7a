#include "readers/prefix_class_rules.h"

#include <QStringList>

#include <array>

namespace partwright::readers {

namespace {

enum class Ending { Any, Digit };

// One test: the designator begins with one of the prefixes (and, where asked, ends with a
// digit).
struct PrefixTest {
  QStringList prefixes;
  Ending ending;
  const char* partClass;
};

bool holds(const QString& upper, const PrefixTest& test) {
  if (test.ending == Ending::Digit &&
      !(!upper.isEmpty() && upper.back() >= u'0' && upper.back() <= u'9')) {
    return false;
  }
  for (const QString& prefix : test.prefixes) {
    if (upper.startsWith(prefix)) return true;
  }
  return false;
}

const std::array<PrefixTest, 18>& tests() {
  // "C" ending in a digit and "U" ending in a digit share their class's rule with prefixes that
  // need no digit, so they stand as tests of their own just before or after them.
  static const std::array<PrefixTest, 18> table = {{
      {{"R"}, Ending::Any, "Resister"},
      {{"BC", "E"}, Ending::Any, "Capacitor"},
      {{"C"}, Ending::Digit, "Capacitor"},
      {{"CARD", "USB", "MINI"}, Ending::Any, "Jack"},
      {{"CO", "CN", "J"}, Ending::Any, "Connector"},
      {{"U"}, Ending::Digit, "Chip"},
      {{"IC"}, Ending::Any, "Chip"},
      {{"F"}, Ending::Any, "Fuse"},
      {{"FB"}, Ending::Any, "FB"},
      {{"D", "ZD", "Z", "LED"}, Ending::Any, "Diode"},
      {{"L"}, Ending::Any, "Inductance"},
      {{"Q"}, Ending::Any, "Triode"},
      {{"Y", "X"}, Ending::Any, "Crystal"},
      {{"JP"}, Ending::Any, "Jumper"},
      {{"TP"}, Ending::Any, "Test"},
      {{"ANT"}, Ending::Any, "Antenna"},
      {{"S", "SW"}, Ending::Any, "Switch"},
      {{"B"}, Ending::Any, "SMT-MARK"},
  }};
  return table;
}

}  // namespace

QString prefixClass(const QString& designator) {
  const QString upper = designator.toUpper();
  QString partClass;
  for (const PrefixTest& test : tests()) {
    if (holds(upper, test)) partClass = QString::fromLatin1(test.partClass);
  }
  return partClass;
}

}  // namespace partwright::readers
