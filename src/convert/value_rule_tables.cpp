/*
 * Holds the constant tables that normalise footprints and values: package names by size, unit
 * handling by designator, and three-digit capacitor codes. Each function returns a view of a
 * function-local static array, so the span stays valid after the call and callers share the same
 * read-only rows.
 */
#include "convert/value_rule_tables.h"

namespace partwright::convert {

std::span<const PackageRule> packageRules() {
  static constexpr PackageRule kRules[] = {
      {{"R", nullptr}, "0402", "R-0402"}, {{"R", nullptr}, "0603", "R-0603"},
      {{"R", nullptr}, "0805", "R-0805"}, {{"R", nullptr}, "1206", "R-1206"},
      {{"L", nullptr}, "0402", "L-0402"}, {{"L", nullptr}, "0603", "L-0603"},
      {{"L", nullptr}, "0805", "L-0805"}, {{"L", nullptr}, "1206", "L-1206"},
      {{"C", "E"}, "0402", "C-0402"},     {{"C", "E"}, "0603", "C-0603"},
      {{"C", "E"}, "0805", "C-0805"},     {{"C", "E"}, "1206", "C-1206"},
  };
  return kRules;
}

std::span<const UnitRule> unitRules() {
  using E = NumberEffect;
  // Order matters because the first match wins. For each letter the rows with a designator or
  // below-one test stand before the general row, and the null row, which accepts whatever is left,
  // must stay last. For example, 0.47 with N on a capacitor takes the below-one row and becomes
  // 470 pF.
  static constexpr UnitRule kRules[] = {
      {"R", {}, false, false, nullptr, 0, E::Keep},
      {"K", {"X", "Y"}, false, false, "", 1e3, E::Empty},
      {"K", {}, false, false, nullptr, 1e3, E::Keep},
      {"M", {"L"}, false, false, "mH", 1e3, E::Keep},
      {"M", {"C"}, false, true, nullptr, 0, E::Keep},
      {"M", {"X", "Y"}, false, false, "", 1e6, E::Empty},
      {"M", {}, false, false, nullptr, 1e6, E::Keep},
      {"PJ", {"CN", "CON", "J", "JP"}, false, false, "", 0, E::Empty},
      {"PJ", {}, false, true, nullptr, 0, E::Keep},
      {"N", {"L"}, false, false, "nH", 0, E::Keep},
      {"N", {}, true, false, "pF", 1e3, E::TimesThousand},
      {"N", {}, false, false, "nF", 1e3, E::Keep},
      {"U", {"L"}, false, false, "uH", 1e6, E::Keep},
      {"U", {}, true, false, "nF", 1e6, E::TimesThousand},
      {"U", {}, false, false, "uF", 1e6, E::Keep},
      {"H", {}, false, false, nullptr, 1e9, E::Keep},
      {"", {"R"}, false, false, "R", 0, E::Keep},
      {"", {"U", "IC"}, false, false, nullptr, 0, E::Empty},
      {"", {"C", "E"}, false, true, nullptr, 0, E::Keep},
      {nullptr, {}, false, false, nullptr, 0, E::Keep},
  };
  return kRules;
}

std::span<const CapacitorCodeRow> capacitorCodeRows() {
  // Code 104 splits into 10 and 4, giving 10 * 10 = 100 nF and 10 * 1e4 = 100000 pF. Last digits
  // 0, 8 and 9 have no row.
  static constexpr CapacitorCodeRow kRows[] = {
      {1, "pF", 10, 10},   {2, "nF", 0.1, 100}, {3, "nF", 1, 1e3},  {4, "nF", 10, 1e4},
      {5, "uF", 0.1, 1e5}, {6, "uF", 1, 1e6},   {7, "uF", 10, 1e7},
  };
  return kRows;
}

}  // namespace partwright::convert
