#pragma once

#include <QString>

namespace partwright {

// A number as the program writes it into text: rounded to 15 significant digits, no trailing
// zeros, no thousands separator, "." as decimal mark, "0" before the point below 1. Plain decimals
// while the decimal exponent of the rounded number lies in -4..14, otherwise the exponent form
// mantissa "E" sign two-or-more exponent digits: 0.1 -> "0.1", 100000 -> "100000",
// 0.0001 -> "0.0001", 0.00001 -> "1E-05", 1E15 -> "1E+15", 1.5E300 -> "1.5E+300".
// Negative zero gives "0"; infinities and NaN give "Infinity", "-Infinity" and "NaN".
QString numberToText(double value);

}  // namespace partwright
