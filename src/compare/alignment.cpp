#include "compare/alignment.h"

#include "handover/compare_sheet.h"

#include <QHash>
#include <QString>

namespace partwright::compare {

namespace sheet = handover::compare_sheet;

namespace {

// Designator cells looked up as they hold their values: the number 1 and the text "1" stay apart,
// an empty cell and the empty text meet. Texts are kept as views of the rows, which outlive the
// map, so no key is built per row.
class DesignatorMap {
 public:
  explicit DesignatorMap(std::size_t expected) { texts_.reserve(static_cast<qsizetype>(expected)); }

  // The slot of the designator, created with VALUE when missing; FOUND says whether it existed.
  int& slot(const Value& designator, int value, bool& found) {
    switch (designator.type()) {
      case Value::Type::Number:
        return lookUp(numbers_, designator.number(), value, found);
      case Value::Type::Bool:
        return lookUp(bools_, designator.boolean(), value, found);
      case Value::Type::Text:
        return lookUp(texts_, QStringView(designator.text()), value, found);
      case Value::Type::Empty:
        break;
    }
    return lookUp(texts_, QStringView(), value, found);
  }

  // The slot's value, or -1 when the designator has none.
  int find(const Value& designator) const {
    switch (designator.type()) {
      case Value::Type::Number:
        return numbers_.value(designator.number(), -1);
      case Value::Type::Bool:
        return bools_.value(designator.boolean(), -1);
      case Value::Type::Text:
        return texts_.value(QStringView(designator.text()), -1);
      case Value::Type::Empty:
        break;
    }
    return texts_.value(QStringView(), -1);
  }

 private:
  template <typename Map, typename Key>
  static int& lookUp(Map& map, const Key& key, int value, bool& found) {
    auto it = map.find(key);
    found = it != map.end();
    if (!found) it = map.insert(key, value);
    return *it;
  }

  QHash<QStringView, int> texts_;
  QHash<double, int> numbers_;
  QHash<bool, int> bools_;
};

// Rows of the side whose designator occurs more than once get their three cells marked; returns
// the number of pairs.
long long findPairs(const std::vector<CompareRow>& side, int firstColumn,
                    std::vector<CellMark>& marks) {
  DesignatorMap occurrences(side.size());
  bool found = false;
  for (const CompareRow& row : side) ++occurrences.slot(row.designator, 0, found);
  long long pairs = 0;
  std::vector<int> counts;
  counts.reserve(side.size());
  for (const CompareRow& row : side) {
    counts.push_back(occurrences.find(row.designator));
  }
  DesignatorMap counted(side.size());
  for (std::size_t k = 0; k < side.size(); ++k) {
    // Each designator's pairs are counted once, at its first row.
    counted.slot(side[k].designator, 0, found);
    if (!found) pairs += static_cast<long long>(counts[k]) * (counts[k] - 1) / 2;
  }
  if (pairs == 0) return 0;
  for (std::size_t k = 0; k < side.size(); ++k) {
    if (counts[k] > 1) {
      const int row = static_cast<int>(k) + sheet::FirstItemRow;
      marks.push_back({row, firstColumn, firstColumn + 2});
    }
  }
  return pairs;
}

DesignatorMap indexByDesignator(const std::vector<CompareRow>& side) {
  DesignatorMap index(side.size());
  bool found = false;
  for (std::size_t k = 0; k < side.size(); ++k) {
    // The last row of a designator wins, as a map filled row by row keeps it.
    index.slot(side[k].designator, 0, found) = static_cast<int>(k);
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
  const DesignatorMap bomIndex = indexByDesignator(bom);
  for (std::size_t k = 0; k < design.size(); ++k) {
    const int row = static_cast<int>(k) + sheet::FirstItemRow;
    const int found = bomIndex.find(design[k].designator);
    if (found < 0) {
      result.differenceMarks.push_back(
          {row, sheet::DesignDesignatorColumn, sheet::DesignValueColumn});
      ++result.designOnly;
      continue;
    }
    result.designDifferences +=
        markDifferences(design[k], bom[static_cast<std::size_t>(found)], row,
                        sheet::DesignFootprintColumn, result.differenceMarks);
  }

  const DesignatorMap designIndex = indexByDesignator(design);
  result.alignedBom.assign(design.size(), CompareRow{});
  for (const CompareRow& line : bom) {
    const int found = designIndex.find(line.designator);
    if (found < 0) {
      result.alignedBom.push_back(line);
      const int row = static_cast<int>(result.alignedBom.size()) - 1 + sheet::FirstItemRow;
      result.differenceMarks.push_back({row, sheet::BomDesignatorColumn, sheet::BomValueColumn});
      ++result.bomOnly;
      continue;
    }
    const auto p = static_cast<std::size_t>(found);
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
