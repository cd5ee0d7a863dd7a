#pragma once

namespace partwright {

// The nearest whole number; a value exactly halfway goes to the even neighbour (2.5 -> 2,
// 3.5 -> 4, -2.5 -> -2). Judged on the exact binary value: 2.4999999999999996 gives 2.
// Infinities and NaN come back unchanged.
double roundHalfEven(double value);

// The value rounded to `decimals` places after the point (negative: before it), halfway cases
// to the even neighbour. The halfway test uses the number's 15-significant-digit decimal form,
// the form the program prints, so 2.675 (binary 2.67499999...) rounds to 2.68 as it reads, and
// 0.125 to 0.12.
double roundHalfEven(double value, int decimals);

}  // namespace partwright
