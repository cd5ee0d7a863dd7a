#include "compare/alignment.h"

#include "common/number_to_text.h"
#include "handover/compare_sheet.h"

#include <QHash>
#include <QString>

namespace partwright::compare {

namespace sheet = handover::compare_sheet;

namespace {

// The key under which a designator cell is looked up: its type and its text, so that the number 1
// and the text "1" stay apart while an empty cell and the empty text meet.
QString designatorKey(const Value& value) {
  switch (value.type()) {
    case Value::Type::Empty:
      return QStringLiteral("t");
    case Value::Type::Text:
      return u't' + value.text();
    case Value::Type::Number:
      return u'n' + numberToText(value.number());
    case Value::Type::Bool:
      return value.boolean() ? QStringLiteral("bTrue") : QStringLiteral("bFalse");
  }
  return {};
}

// Rows (0-based) of the side whose designator occurs more than once, and the number of pairs.
long long findPairs(const std::vector<CompareRow>& side, int firstColumn,
                    std::vector<CellMark>& marks) {
  QHash<QString, int> occurrences;
  occurrences.reserve(static_cast<qsizetype>(side.size()));
  for (const CompareRow& row : side) ++occurrences[designatorKey(row.designator)];
  long long pairs = 0;
  for (const long long count : std::as_const(occurrences)) pairs += count * (count - 1) / 2;
  if (pairs == 0) return 0;
  for (std::size_t k = 0; k < side.size(); ++k) {
    if (occurrences.value(designatorKey(side[k].designator)) > 1) {
      const int row = static_cast<int>(k) + sheet::FirstItemRow;
      marks.push_back({row, firstColumn, firstColumn + 2});
    }
  }
  return pairs;
}

QHash<QString, int> indexByDesignator(const std::vector<CompareRow>& side) {
  QHash<QString, int> index;
  index.reserve(static_cast<qsizetype>(side.size()));
  for (std::size_t k = 0; k < side.size(); ++k) {
    index.insert(designatorKey(side[k].designator), static_cast<int>(k));
  }
  return index;
}

// Marks the footprint and value cells of ROW that differ, in the columns from FOOTPRINT_COLUMN.
int markDifferences(const CompareRow& own, const CompareRow& other, int row, int footprintColumn,
                    std::vector<CellMark>& marks) {
  int differences = 0;
  if (!sameCell(own.footprint, other.footprint)) {
    marks.push_back({row, footprintColumn, footprintColumn});
    ++differences;
  }
  if (!sameCell(own.value, other.value)) {
    marks.push_back({row, footprintColumn + 1, footprintColumn + 1});
    ++differences;
  }
  return differences;
}

void alignSides(const std::vector<CompareRow>& bom, const std::vector<CompareRow>& design,
                Alignment& result) {
  const QHash<QString, int> bomIndex = indexByDesignator(bom);
  for (std::size_t k = 0; k < design.size(); ++k) {
    const int row = static_cast<int>(k) + sheet::FirstItemRow;
    const auto found = bomIndex.constFind(designatorKey(design[k].designator));
    if (found == bomIndex.constEnd()) {
      result.differenceMarks.push_back(
          {row, sheet::DesignDesignatorColumn, sheet::DesignValueColumn});
      ++result.designOnly;
      continue;
    }
    result.designDifferences +=
        markDifferences(design[k], bom[static_cast<std::size_t>(*found)], row,
                        sheet::DesignFootprintColumn, result.differenceMarks);
  }

  const QHash<QString, int> designIndex = indexByDesignator(design);
  result.alignedBom.assign(design.size(), CompareRow{});
  for (const CompareRow& line : bom) {
    const auto found = designIndex.constFind(designatorKey(line.designator));
    if (found == designIndex.constEnd()) {
      result.alignedBom.push_back(line);
      const int row = static_cast<int>(result.alignedBom.size()) - 1 + sheet::FirstItemRow;
      result.differenceMarks.push_back({row, sheet::BomDesignatorColumn, sheet::BomValueColumn});
      ++result.bomOnly;
      continue;
    }
    const auto p = static_cast<std::size_t>(*found);
    result.alignedBom[p] = line;
    result.bomDifferences +=
        markDifferences(line, design[p], static_cast<int>(p) + sheet::FirstItemRow,
                        sheet::BomFootprintColumn, result.differenceMarks);
  }
}

}  // namespace

Alignment alignByDesignator(const std::vector<CompareRow>& bom,
                            const std::vector<CompareRow>& design) {
  Alignment result;
  result.bomPairs = findPairs(bom, sheet::BomDesignatorColumn, result.duplicateMarks);
  result.designPairs = findPairs(design, sheet::DesignDesignatorColumn, result.duplicateMarks);
  if (result.bomPairs > 0 || result.designPairs > 0) return result;
  result.aligned = true;
  alignSides(bom, design, result);
  return result;
}

}  // namespace partwright::compare
