#pragma once

#include <QString>

namespace partwright::partreport {

// The decal a part is reported with: a designator beginning with "R", "C" or "L" whose decal
// holds one of the chip sizes 0402, 0603, 0805, 1206 (tried in that order) gets the short name
// "R-0402", "C-0603", ... Only the first character of the designator counts, not the class.
QString normalizeDecalName(const QString& designator, const QString& decal);

}  // namespace partwright::partreport
