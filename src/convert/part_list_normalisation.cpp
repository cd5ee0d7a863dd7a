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
void appendDesignatorShape(QString& key, const QString& designator) {
  bool afterDigit = false;
  for (QChar c : designator.toUpper()) {
    const bool digit = c >= u'0' && c <= u'9';
    if (!digit || !afterDigit) key += digit ? QChar(u'0') : c;
    afterDigit = digit;
  }
}

ValueRuleRow ruleRow(const ValueTable& table, const ValueTable& asRead, int r) {
  return {table.at(r, kValue), table.at(r, kFootprint), table.at(r, kDesignator),
          asRead.at(r, kValue), asRead.at(r, kFootprint)};
}

// Rows whose keys are equal get the same result from the rule.
QString ruleKey(const ValueTable& table, const ValueTable& asRead, int r) {
  const QChar unit(u'\x1f');
  const QString texts[] = {cellText(table.at(r, kValue)), cellText(table.at(r, kFootprint)),
                           cellText(table.at(r, kDesignator)), cellText(asRead.at(r, kValue)),
                           cellText(asRead.at(r, kFootprint))};
  qsizetype length = 4;
  for (const QString& text : texts) length += text.size();
  QString key;
  key.reserve(length);
  key += texts[0];
  key += unit;
  key += texts[1];
  key += unit;
  appendDesignatorShape(key, texts[2]);
  key += unit;
  key += texts[3];
  key += unit;
  key += texts[4];
  return key;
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

  if (clearMarks) {
    forEachChunk(rowCount, [&](std::size_t begin, std::size_t end) {
      for (std::size_t k = begin; k < end; ++k) clearMarkCells(table, rowOf(k), columns);
    });
  }
  const EqualTextGroups groups =
      groupEqualTexts(rowCount, [&](std::size_t k) { return ruleKey(table, asRead, rowOf(k)); });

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
  const std::size_t count = lastRow >= 2 ? static_cast<std::size_t>(lastRow - 1) : 0;
  for (std::vector<Value>* key :
       {&keys.designators, &keys.footprints, &keys.sort1, &keys.sort2, &keys.values}) {
    key->resize(count);
  }
  static const Value none;
  const auto cell = [&](int r, int c) -> const Value& {
    return r <= table.rows() ? table.at(r, c) : none;
  };
  // Each row's keys are its own: long lists make them side by side.
  forEachChunk(count, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      const int r = static_cast<int>(i) + 2;
      keys.designators[i] = cell(r, kDesignator);
      keys.footprints[i] = cell(r, kFootprint);
      keys.sort1[i] = typedEntry(Value(cellText(cell(r, columns.sort1))), false);
      // Both conversions format their Sort2 column "# ?/?", where a power such as 1/10 is a
      // number.
      keys.sort2[i] = typedEntry(Value(cellText(cell(r, columns.sort2))), false, true);
      keys.values[i] = cell(r, kValue);
    }
  });
  return keys;
}

}  // namespace partwright::convert
