#pragma once

#include "common/value.h"

#include <QString>

namespace partwright::convert {

// What a cell of General format stores when the text is entered: the number a plain decimal
// text stands for ("0805", " 12 ", "1E3", "-2.5"), an empty cell for the empty text, else the
// text. The conversion sorts its list in memory and needs the keys as the sheet would hold them.
Value typedGeneralEntry(const QString& text);

// The same for a fraction-formatted cell ("# ?/?"), which also reads fractions ("1/4" -> 0.25).
Value typedFractionEntry(const QString& text);

}  // namespace partwright::convert
