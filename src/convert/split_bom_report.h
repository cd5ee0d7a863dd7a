#pragma once

#include "common/value.h"

#include <QString>

#include <vector>

namespace partwright::convert {

// How the Format BOM report is split: by board side (column H, "Top" / "Bottom") or by mounting
// type (column L, "Yes" / "No").
enum class SplitMode { Side, MountingType };

enum class SplitRowKind { Section, ClassLine, Group, Total };

// The rows of the split "BOM Report" below its header, columns A to E, and the kind of each.
struct SplitBomReport {
  ValueTable rows;
  std::vector<SplitRowKind> kinds;
};

// The split report of PARTS, the converted and sorted list (one part a row, columns A to O of
// "Change Report"): a section per split value (one section when either has no part, then over
// all parts), in each the class blocks in the Format BOM class order, a class line with the
// class's count and one line per value, footprint and split value with the designators joined by
// SEPARATOR; group lines are numbered through the whole report; then "Total:" with all parts.
SplitBomReport splitBomReport(const ValueTable& parts, SplitMode mode, const QString& separator);

// The Format BOM class order; a part of any other class gets no line.
const std::vector<QString>& bomClassOrder();

}  // namespace partwright::convert
