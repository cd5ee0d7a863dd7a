#pragma once

#include <QString>

#include <optional>

namespace partwright {

// The number a fraction text stands for, as a spreadsheet reads it into a fraction-formatted
// cell: blanks, an optional sign, an optional whole number followed by blanks, then digits "/"
// digits, then blanks ("1/4" -> 0.25, " 1 1/2 " -> 1.5, "-3/4" -> -0.75). No value for any
// other text, for a zero denominator ("1/0") and for decimals in the fraction ("1.5/2").
std::optional<double> fractionNumber(const QString& text);

// Whether a number format shows fractions: a "/" between digit placeholders ("# ?/?", "?/4",
// "#/#"), as opposed to a date ("yyyy/mm/dd") or a quoted "/".
bool isFractionFormat(const QString& numberFormat);

}  // namespace partwright
