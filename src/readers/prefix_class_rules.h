#pragma once

#include <QString>

namespace partwright::readers {

// The part class of a designator on the Format BOM path: sixteen prefix tests on the upper-cased
// designator, tried in order, the last one that holds deciding; empty when none holds.
QString prefixClass(const QString& designator);

}  // namespace partwright::readers
