#pragma once

#include <QString>

namespace partwright {

// Natural designator order. Both texts are read as alternating runs of digits and of other
// characters. Runs of other characters compare by their UTF-16 codes (exactly, case matters);
// digit runs compare by their value, as digit strings, so any length stays exact: R2 < R10,
// C5 < R1, U1A < U1B, R9 < R10A. Where one text has a digit and the other another character,
// their codes decide (digits before letters, after blank and "-"); a text that is the beginning
// of the other comes first. Texts equal by value but spelt differently (R01
// and R1) are ordered by their plain UTF-16 order, so only identical texts compare equal.
// Returns a negative number, 0 or a positive number.
int compareDesignators(const QString& a, const QString& b);

// compareDesignators as a strict weak order, for std::sort and std::stable_sort.
struct DesignatorLess {
  bool operator()(const QString& a, const QString& b) const { return compareDesignators(a, b) < 0; }
};

}  // namespace partwright
