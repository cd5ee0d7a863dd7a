#pragma once

#include "common/value.h"

#include <QString>

#include <vector>

namespace partwright::handover {

// A BOM line spread over N designator cells per row: its first sheet row and its last.
struct SpecialBomLine {
  int firstRow = 0;
  int lastRow = 0;
};

// The "Special BOM" of a five-column BOM (number, value, footprint, quantity, designator list),
// as the rows it takes from row 2 on. cells holds columns A to 4 + N of rows 2 onward (its row 1
// is sheet row 2); item cells stand only in a line's first row, since a line of several rows is
// merged over them and keeps only its first row's values. highlighted lists the sheet rows whose
// first designator cell (E) is empty.
struct SpecialBomLayout {
  int perRow = 0;
  int itemColumns = 4;
  ValueTable cells;
  std::vector<SpecialBomLine> lines;
  std::vector<int> highlighted;

  int lastRow() const { return cells.rows() + 1; }
  int lastColumn() const { return perRow + itemColumns; }
};

// The rule of the Special BOM: each line's designator list (column 5 of INPUT, split on
// SEPARATOR by the designator-list rule, pieces kept as they are) fills PERROW cells a row, the
// line taking as many rows as that needs (an empty list counts as one empty piece); lines follow
// each other in input order. PERROW must be at least 1 and SEPARATOR not empty.
SpecialBomLayout layoutSpecialBom(const ValueTable& input, int perRow, const QString& separator);

// The shape of the input the rule reads: the item columns 1 to ITEMS that a line carries into its
// first row, and the column of the designator list. The five-column BOM has 4 and 5; the standard
// BOM (number to unit, quantity, designators) has 6 and 7.
struct SpecialBomShape {
  int items = 4;
  int designators = 5;
};
SpecialBomLayout layoutSpecialBom(const ValueTable& input, int perRow, const QString& separator,
                                  const SpecialBomShape& shape);

}  // namespace partwright::handover
