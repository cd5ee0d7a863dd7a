#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace partwright::convert {

// One pass of the classification: a class name and the designator patterns that put a part into
// it (wildcards, matched against the whole upper-cased designator).
struct ClassPass {
  QString name;
  QStringList patterns;
};

// The passes in the order they are tried. Without prefix digits (prefixDigitCount < 1) the
// patterns find their letters anywhere; with N prefix digits they match from the first
// character, and the fifteen classes are tried once more for each prefix 1..N. "Unknow" and
// the closing "Total:" come last in every mode.
std::vector<ClassPass> componentClassPasses(int prefixDigitCount);

}  // namespace partwright::convert
