#pragma once

#include "common/value.h"

#include <vector>

namespace partwright::convert {

// The key cells of the rows of the "Change Report" that its two sorts read, as the sheet holds
// them (one entry per row, in sheet order).
struct ChangeReportKeys {
  std::vector<Value> designators;  // E
  std::vector<Value> footprints;   // C
  std::vector<Value> sort1;        // I
  std::vector<Value> sort2;        // J
  std::vector<Value> values;       // B
};

// The positions of the rows in the order the list ends in: first, when byDesignator, the
// designator order (by the designator's sort key, rows without a key last, then by designator
// and footprint), then the value order (Sort1, Sort2, value). Both sorts are stable and
// compare cells as the spreadsheet's Sort does.
std::vector<std::size_t> changeReportOrder(const ChangeReportKeys& keys, bool byDesignator);

}  // namespace partwright::convert
