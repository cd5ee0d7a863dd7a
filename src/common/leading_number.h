#pragma once

#include <QString>

namespace partwright {

// The number that a text begins with: optional blanks (space, tab, CR, LF), an optional sign,
// digits with at most one decimal point, and an optional exponent (E or e, optional sign,
// digits). The longest such beginning counts and the rest is ignored; a text that does not begin
// with a number reads as 0. "16" is 16, "1/4" is 1, "V" is 0, " -2.5E3x" is -2500.
// Blanks inside the digits end the number ("1 2" is 1). A magnitude beyond the range of a double
// reads as 0, never as infinity.
double leadingNumber(const QString& text);

}  // namespace partwright
