#include "convert/part_list_normalisation.h"

#include "common/cell_text.h"
#include "convert/value_rule.h"

#include <gtest/gtest.h>

#include <QHash>

namespace partwright::convert {
namespace {

constexpr MarkColumns kMarks{7, 8, 9, 10};

Value textOrEmpty(const QString& text) { return text.isEmpty() ? Value() : Value(text); }

// The rows one after the other, the rule's result kept per key and the rule run on the first row
// of each key: what the normalisation must give for any list.
void normaliseOneByOne(ValueTable& table, const ValueTable& asRead, bool rewriteValues,
                       bool clearMarks) {
  QHash<QString, ValueRuleResult> results;
  for (int r = 2; r <= table.rows(); ++r) {
    if (clearMarks) {
      for (int c : {kMarks.valueChanged, kMarks.footprintChanged, kMarks.sort1, kMarks.sort2}) {
        table.at(r, c) = Value();
      }
    }
    const ValueRuleRow row{table.at(r, 2), table.at(r, 3), table.at(r, 5), asRead.at(r, 2),
                           asRead.at(r, 3)};
    QString shape;
    for (QChar c : cellText(row.designator).toUpper()) {
      const bool digit = c >= u'0' && c <= u'9';
      if (!digit || shape.isEmpty() || shape.back() != u'0') shape += digit ? QChar(u'0') : c;
    }
    const QChar unit(u'\x1f');
    const QString key = cellText(row.value) + unit + cellText(row.footprint) + unit + shape + unit +
                        cellText(row.readValue) + unit + cellText(row.readFootprint);
    auto found = results.find(key);
    if (found == results.end()) found = results.insert(key, applyValueRule(row, rewriteValues));
    if (found->value) table.at(r, 2) = Value(*found->value);
    table.at(r, 3) = textOrEmpty(found->footprint);
    if (found->valueChanged) table.at(r, kMarks.valueChanged) = Value("YES");
    if (found->footprintChanged) table.at(r, kMarks.footprintChanged) = Value("YES");
    table.at(r, kMarks.sort1) = textOrEmpty(found->sort1);
    table.at(r, kMarks.sort2) = textOrEmpty(found->sort2);
  }
}

// A list long enough to be cut into chunks: parts of several kinds, values as numbers and as
// equal texts (the first row of a key decides its result), empty cells, designators whose digit
// runs differ, non-ASCII text, marks left from before, and as-read cells that differ.
ValueTable longMixedList(int parts) {
  const Value values[] = {"4k7",  "10", 10,          "104", "0R1",   Value(), "1UF 10%",
                          "电阻", 4.7,  "100NF/50V", "R10", "LM358", "10uH"};
  const Value footprints[] = {"0603", "R-0603", Value(), "sot-23", "C1206", 603, "封装"};
  const Value designators[] = {"R5", "R12", "C1", "c7", "U3", "", "L2", "1R5", "RP1", "模块9"};
  ValueTable table(parts + 1, 10);
  for (int r = 2; r <= parts + 1; ++r) {
    const auto pick = [r](const auto& list, int step) {
      return list[static_cast<std::size_t>(r * step + r / 7) % std::size(list)];
    };
    table.at(r, 1) = r - 1;
    table.at(r, 2) = pick(values, 5);
    table.at(r, 3) = pick(footprints, 3);
    table.at(r, 4) = 1;
    table.at(r, 5) = pick(designators, 7);
    if (r % 3 == 0) table.at(r, kMarks.valueChanged) = "old";
    if (r % 4 == 0) table.at(r, kMarks.sort2) = 9;
  }
  return table;
}

ValueTable asReadOf(const ValueTable& table) {
  ValueTable asRead(table.rows(), 3);
  for (int r = 1; r <= table.rows(); ++r) {
    for (int c = 1; c <= 3; ++c) asRead.at(r, c) = table.at(r, c);
    if (r % 11 == 0) asRead.at(r, 2) = "10";  // the value was changed since it was read
  }
  return asRead;
}

TEST(PartListNormalisation, LongListGivesWhatOneRowAfterTheOtherGives) {
  // 20000 rows make two chunks.
  for (const int parts : {0, 1, 50, 20000}) {
    const ValueTable list = longMixedList(parts);
    const ValueTable asRead = asReadOf(list);
    for (const bool rewriteValues : {false, true}) {
      for (const bool clearMarks : {false, true}) {
        SCOPED_TRACE(testing::Message()
                     << parts << " parts, rewrite " << rewriteValues << ", clear " << clearMarks);
        ValueTable expected = list;
        normaliseOneByOne(expected, asRead, rewriteValues, clearMarks);
        ValueTable table = list;
        normalisePartList(table, asRead, rewriteValues, kMarks, clearMarks);
        EXPECT_TRUE(table == expected);
      }
    }
  }
}

}  // namespace
}  // namespace partwright::convert
