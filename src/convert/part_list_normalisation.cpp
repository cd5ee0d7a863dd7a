#include "convert/part_list_normalisation.h"

#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/worksheet.h"
#include "common/cell_text.h"
#include "common/typed_entry.h"
#include "convert/value_rule.h"

#include <QHash>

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

}  // namespace

ValueTable readPartList(automation::sheets::Worksheet& list) {
  const auto used = list.usedRange();
  const int lastRow = used->row() + used->rows()->count() - 1;
  const int lastColumn = used->column() + used->columns()->count() - 1;
  return list.range(QStringLiteral("A1"))->resize(lastRow, lastColumn)->valueTable();
}

void normalisePartList(ValueTable& table, const ValueTable& asRead, bool rewriteValues,
                       const MarkColumns& columns, bool clearMarks) {
  const QString yes = QStringLiteral("YES");
  QHash<QString, ValueRuleResult> results;
  const QChar unit(u'\x1f');
  for (int r = 2; r <= table.rows(); ++r) {
    if (clearMarks) {
      for (int c : {columns.valueChanged, columns.footprintChanged, columns.sort1, columns.sort2}) {
        table.at(r, c) = Value();
      }
    }
    const ValueRuleRow row{table.at(r, kValue), table.at(r, kFootprint), table.at(r, kDesignator),
                           asRead.at(r, kValue), asRead.at(r, kFootprint)};
    const QString key = cellText(row.value) + unit + cellText(row.footprint) + unit +
                        designatorShape(cellText(row.designator)) + unit + cellText(row.readValue) +
                        unit + cellText(row.readFootprint);
    auto found = results.find(key);
    if (found == results.end()) found = results.insert(key, applyValueRule(row, rewriteValues));
    const ValueRuleResult& result = *found;
    if (result.value) table.at(r, kValue) = Value(*result.value);
    table.at(r, kFootprint) = textOrEmpty(result.footprint);
    if (result.valueChanged) table.at(r, columns.valueChanged) = Value(yes);
    if (result.footprintChanged) table.at(r, columns.footprintChanged) = Value(yes);
    table.at(r, columns.sort1) = textOrEmpty(result.sort1);
    table.at(r, columns.sort2) = textOrEmpty(result.sort2);
  }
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
