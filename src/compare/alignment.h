#pragma once

#include "compare/compare_row.h"

#include <vector>

namespace partwright::compare {

// A block of cells of one sheet row to fill with the marking colour.
struct CellMark {
  int row;
  int firstColumn;
  int lastColumn;

  friend bool operator==(const CellMark&, const CellMark&) = default;
};

// The outcome of lining up the BOM side against the design side by designator.
struct Alignment {
  // Pairs of rows with equal designators, every pair counted (three equal ones are three pairs).
  long long bomPairs = 0;
  long long designPairs = 0;
  // B:D or F:H of every row that belongs to a pair, in row order, BOM side first.
  std::vector<CellMark> duplicateMarks;

  // Filled only when neither side has pairs.
  bool aligned = false;
  // The new B:D, one row per design row (empty where no BOM line has its designator), then the BOM
  // lines the design lacks, in BOM order.
  std::vector<CompareRow> alignedBom;
  // Design-only rows (F:H), differing design cells (G, H), BOM-only rows (B:D) and differing BOM
  // cells (C, D).
  std::vector<CellMark> differenceMarks;
  int designDifferences = 0;
  int designOnly = 0;
  int bomDifferences = 0;
  int bomOnly = 0;

  int differences() const { return designDifferences + designOnly + bomDifferences + bomOnly; }
};

// The comparing step of "Compare" on the two sides as read from the sheet, row k of a side
// standing in sheet row k + 1. Lookups go through a hash of the designators, so the cost grows
// with the rows, not with their square.
Alignment alignByDesignator(const std::vector<CompareRow>& bom,
                            const std::vector<CompareRow>& design);

}  // namespace partwright::compare
