#include "convert/part_list_normalisation.h"

#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/worksheet.h"
#include "common/cell_text.h"
#include "common/equal_text_groups.h"
#include "common/parallel_chunks.h"
#include "common/typed_entry.h"
#include "convert/value_rule.h"

#include <cstddef>
#include <vector>

namespace partwright::convert {

namespace {

constexpr int kValue = 2;
constexpr int kFootprint = 3;
constexpr int kDesignator = 5;

Value textOrEmpty(const QString& text) { return text.isEmpty() ? Value() : Value(text); }

// The rule sees the designator only through the letters it contains and begins with; digit
// runs can stand for each other, so rows of equal values and footprints of one kind of part
// share one result.
QString designatorShape(const QString& designator) {
  QString shape;
  shape.reserve(designator.size());
  for (QChar c : designator.toUpper()) {
    const bool digit = c >= u'0' && c <= u'9';
    if (!digit || shape.isEmpty() || shape.back() != u'0') shape += digit ? QChar(u'0') : c;
  }
  return shape;
}

ValueRuleRow ruleRow(const ValueTable& table, const ValueTable& asRead, int r) {
  return {table.at(r, kValue), table.at(r, kFootprint), table.at(r, kDesignator),
          asRead.at(r, kValue), asRead.at(r, kFootprint)};
}

// Rows whose keys are equal get the same result from the rule.
QString ruleKey(const ValueRuleRow& row) {
  const QChar unit(u'\x1f');
  return cellText(row.value) + unit + cellText(row.footprint) + unit +
         designatorShape(cellText(row.designator)) + unit + cellText(row.readValue) + unit +
         cellText(row.readFootprint);
}

void clearMarkCells(ValueTable& table, int r, const MarkColumns& columns) {
  for (int c : {columns.valueChanged, columns.footprintChanged, columns.sort1, columns.sort2}) {
    table.at(r, c) = Value();
  }
}

void writeRuleResult(ValueTable& table, int r, const MarkColumns& columns,
                     const ValueRuleResult& result) {
  const QString yes = QStringLiteral("YES");
  if (result.value) table.at(r, kValue) = Value(*result.value);
  table.at(r, kFootprint) = textOrEmpty(result.footprint);
  if (result.valueChanged) table.at(r, columns.valueChanged) = Value(yes);
  if (result.footprintChanged) table.at(r, columns.footprintChanged) = Value(yes);
  table.at(r, columns.sort1) = textOrEmpty(result.sort1);
  table.at(r, columns.sort2) = textOrEmpty(result.sort2);
}

// A long list of texts freed side by side rather than one by one on the calling thread.
void releaseInChunks(std::vector<QString>& texts) {
  forEachChunk(texts.size(), [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) texts[i] = QString();
  });
  texts.clear();
}

}  // namespace

ValueTable readPartList(automation::sheets::Worksheet& list) {
  const auto used = list.usedRange();
  const int lastRow = used->row() + used->rows()->count() - 1;
  const int lastColumn = used->column() + used->columns()->count() - 1;
  return list.range(QStringLiteral("A1"))->resize(lastRow, lastColumn)->valueTable();
}

void normalisePartList(ValueTable& table, const ValueTable& asRead, bool rewriteValues,
                       const MarkColumns& columns, bool clearMarks) {
  const std::size_t rowCount = table.rows() >= 2 ? static_cast<std::size_t>(table.rows() - 1) : 0;
  const auto rowOf = [](std::size_t k) { return static_cast<int>(k) + 2; };

  std::vector<QString> keys(rowCount);
  forEachChunk(rowCount, [&](std::size_t begin, std::size_t end) {
    for (std::size_t k = begin; k < end; ++k) {
      if (clearMarks) clearMarkCells(table, rowOf(k), columns);
      keys[k] = ruleKey(ruleRow(table, asRead, rowOf(k)));
    }
  });
  const EqualTextGroups groups = groupEqualTexts(keys);
  releaseInChunks(keys);

  // The rule runs once per key, on the first row that has it, as the rows come in the list.
  std::vector<ValueRuleResult> results;
  results.reserve(groups.firstOfGroup.size());
  for (std::size_t first : groups.firstOfGroup) {
    results.push_back(applyValueRule(ruleRow(table, asRead, rowOf(first)), rewriteValues));
  }

  forEachChunk(rowCount, [&](std::size_t begin, std::size_t end) {
    for (std::size_t k = begin; k < end; ++k) {
      writeRuleResult(table, rowOf(k), columns, results[groups.groupOf[k]]);
    }
  });
}

ChangeReportKeys changeReportKeys(const ValueTable& table, int lastRow,
                                  const MarkColumns& columns) {
  ChangeReportKeys keys;
  const auto cell = [&](int r, int c) { return r <= table.rows() ? table.at(r, c) : Value(); };
  for (int r = 2; r <= lastRow; ++r) {
    keys.designators.push_back(cell(r, kDesignator));
    keys.footprints.push_back(cell(r, kFootprint));
    keys.sort1.push_back(typedEntry(Value(cellText(cell(r, columns.sort1))), false));
    // Both conversions format their Sort2 column "# ?/?", where a power such as 1/10 is a number.
    keys.sort2.push_back(typedEntry(Value(cellText(cell(r, columns.sort2))), false, true));
    keys.values.push_back(cell(r, kValue));
  }
  return keys;
}

}  // namespace partwright::convert
