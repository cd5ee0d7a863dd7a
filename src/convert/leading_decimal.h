#pragma once

#include <QString>

namespace partwright::convert {

// The number a value's text begins with, as the value rule reads numbers: the longest leading
// part made of an optional sign, digits and at most one point; 0 when there is none. Unlike the
// shared leading-number rule it knows no exponent and skips no blanks, so "2E3" is 2 and " 5"
// is 0: a value such as 100NF/2E3V names 2 volts.
double leadingDecimal(const QString& text);

}  // namespace partwright::convert
