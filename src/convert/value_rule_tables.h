#pragma once

#include <array>
#include <span>

namespace partwright::convert {

// The footprint names of the small chip packages, by the kind the designator names. Tried in
// order; each rule sees the footprint as the earlier ones left it.
struct PackageRule {
  std::array<const char*, 2> designatorHasAny;  // null entries are unused
  const char* size;
  const char* newFootprint;
};
std::span<const PackageRule> packageRules();

// How a unit letter and the kind of part turn the number into base units (ohm, nH, pF, Hz, pins).
// The first rule whose unit and designator test hold applies.
enum class NumberEffect { Keep, Empty, TimesThousand };
struct UnitRule {
  const char* units;  // the unit letters of this row; "" for no unit, null for any unit at all
  std::array<const char*, 4> designatorHasAny;  // null entries are unused; all null: no test
  bool onlyBelowOne;                            // applies only when 0.001 <= number < 1
  bool capacitorCode;                           // decode the number as a capacitor code instead
  const char* newUnit;                          // null keeps the unit, "" empties it
  double baseFactor;                            // 0: the number's text is copied unchanged
  NumberEffect numberEffect;
};
std::span<const UnitRule> unitRules();

// The three-digit capacitor code: the last digit is the power of ten of the first two, in pF.
struct CapacitorCodeRow {
  int lastDigit;
  const char* unit;
  double numberFactor;  // of the first two digits, for the written value
  double picoFactor;    // of the first two digits, for the value in pF
};
std::span<const CapacitorCodeRow> capacitorCodeRows();

}  // namespace partwright::convert
