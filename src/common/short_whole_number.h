#pragma once

#include <QString>

#include <optional>

namespace partwright {

// The 16-bit whole number an answer typed into an input box converts to: a plain decimal number
// with optional blanks around it, sign, point and exponent, rounded half to even; none for any
// other text (group separators are not taken, so "1,5" is refused rather than read as 15) and
// for a result outside -32768..32767.
std::optional<int> shortWholeNumber(const QString& text);

}  // namespace partwright
