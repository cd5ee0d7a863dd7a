/*
 * Builds the ordered list of class passes from one fixed table of designator patterns. The prefix
 * digit count picks which pattern list a class contributes and whether the table is run through
 * again for each prefix. Order carries meaning: passes are tried from first to last, so specific
 * classes must stand before the catch-all.
 */
#include "convert/component_class_table.h"

namespace partwright::convert {

namespace {

// The lists are not interchangeable: Diode, for example, has LED* from the start but LED[0-9]*
// behind a prefix.
struct ComponentClass {
  const char* name;
  std::vector<const char*> anywhere;     // prefixDigitCount < 1
  std::vector<const char*> fromStart;    // prefixDigitCount >= 1
  std::vector<const char*> afterPrefix;  // behind the prefix digits of a prefix pass
  const char* prefixJoin;                // between the name and the prefix
};

// The fifteen classes tried before "Unknow".
const std::vector<ComponentClass>& componentClasses() {
  // Built once, on the first call. Patterns need upper-case letters, because designators are
  // upper-cased before matching. [!P] stands for one character other than P: RP1 thus passes by
  // Resister and reaches *RP* under VOL.
  static const std::vector<ComponentClass> kClasses = {
      {"Chip",
       {"*U[0-9]*", "*IC[0-9]*", "*模块*"},
       {"U[0-9]*", "IC[0-9]*", "模块*"},
       {"U[0-9]*", "IC[0-9]*", "模块*"},
       "-"},
      {"Resister", {"*R[0-9]*", "*R[!P]*"}, {"R[0-9]*", "R[!P]*"}, {"R[0-9]*", "R[!P]*"}, "-"},
      {"Connector",
       {"*CON[0-9]*", "*CN[0-9]*"},
       {"CON[0-9]*", "CN[0-9]*"},
       {"CON[0-9]*", "CN[0-9]*"},
       "-"},
      {"Capacitor",
       {"*[C][0-9]*", "*[E][0-9]*", "*[BC][0-9]*"},
       {"[C][0-9]*", "[E][0-9]*", "[BC][0-9]*"},
       {"[C][0-9]*", "[E][0-9]*", "[BC][0-9]*"},
       "-"},
      {"Inductance", {"*L[0-9]*"}, {"L[0-9]*"}, {"L[0-9]*"}, "-"},
      {"Diode",
       {"*D[0-9]*", "*ZD[0-9]*", "*LED*"},
       {"D[0-9]*", "ZD[0-9]*", "LED*"},
       {"D[0-9]*", "ZD[0-9]*", "LED[0-9]*"},
       "-"},
      {"Triode",
       {"*Q[0-9]*", "*REM[0-9]*", "*IR[0-9]*"},
       {"Q[0-9]*", "REM[0-9]*", "IR[0-9]*"},
       {"Q[0-9]*", "REM[0-9]*", "IR[0-9]*"},
       "-"},
      {"Crystal", {"*Y[0-9]*", "X[0-9]*"}, {"Y[0-9]*", "X[0-9]*"}, {"Y[0-9]*", "X[0-9]*"}, "-"},
      {"Antenna", {"*ANT*"}, {"ANT*"}, {"ANT*"}, "-"},
      {"Switch", {"SW[0-9]*", "S[0-9]*"}, {"SW[0-9]*", "S[0-9]*"}, {"SW[0-9]*", "S[0-9]*"}, "-"},
      {"KEY", {"*KEY*", "K[0-9]*"}, {"KEY*", "K[0-9]*"}, {"KEY*", "K[0-9]*"}, "-"},
      {"VOL",
       {"*VOL*", "*BASS*", "*TREBLE*", "*BALANCE*", "*ECHO*", "*MIC*", "*VR*", "*RP*"},
       {"VOL*", "BASS*", "TREBLE*", "BALANCE*", "ECHO*", "MIC*", "VR*", "RP*"},
       {"VOL*", "BASS*", "TREBLE*", "BALANCE*", "ECHO*", "MIC*", "VR*", "RP*"},
       ""},
      {"Fuse", {"FB*"}, {"FB*"}, {"FB*"}, "-"},
      {"Jack",
       {"*CARD*", "*USB*", "*SD*", "DC*"},
       {"CARD*", "USB*", "SD*", "DC*"},
       {"CARD*", "USB*", "SD*", "DC*"},
       "-"},
      {"Jumper",
       {"*J[0-9]*", "JMP[0-9]*"},
       {"J[0-9]*", "JMP[0-9]*"},
       {"J[0-9]*", "JMP[0-9]*"},
       "-"},
  };
  return kClasses;
}

// An empty prefix leaves the patterns as they are; prefix "1" turns U[0-9]* into 1U[0-9]*.
QStringList patternList(const std::vector<const char*>& patterns, const QString& prefix) {
  QStringList list;
  for (const char* pattern : patterns) list << prefix + QString::fromUtf8(pattern);
  return list;
}

}  // namespace

std::vector<ClassPass> componentClassPasses(int prefixDigitCount) {
  std::vector<ClassPass> passes;
  const bool byPrefix = prefixDigitCount >= 1;
  for (const ComponentClass& c : componentClasses()) {
    passes.push_back(
        {QString::fromUtf8(c.name), patternList(byPrefix ? c.fromStart : c.anywhere, QString())});
  }
  // With a count of 2, 2U5 misses U[0-9]* and 1U[0-9]* and lands in "Chip-2"; VOL joins without a
  // hyphen, giving "VOL2". The list then holds 15 + 2 * 15 + 2 = 47 passes.
  for (int i = 1; byPrefix && i <= prefixDigitCount; ++i) {
    const QString prefix = QString::number(i);
    for (const ComponentClass& c : componentClasses()) {
      passes.push_back({QString::fromUtf8(c.name) + QString::fromUtf8(c.prefixJoin) + prefix,
                        patternList(c.afterPrefix, prefix)});
    }
  }
  // ?* matches any designator of at least one character, so this pass has to follow all the real
  // classes. "Total:" has no pattern at all.
  passes.push_back({QStringLiteral("Unknow"), {QStringLiteral("?*")}});
  passes.push_back({QStringLiteral("Total:"), {}});
  return passes;
}

}  // namespace partwright::convert
