/*
 * Turns a column of key cells into compact keys once, so that comparing two rows later needs no
 * collation. The constructor sorts cells into kinds, collates each distinct text and replaces it
 * by a rank; compare() then looks only at kinds, numbers and ranks. Positions passed to compare()
 * are those of the vector given to the constructor. Separately, typedGeneralEntry() decides
 * whether an entered text becomes a number, a text or an empty cell.
 */
#include "convert/sheet_sort_order.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace partwright::convert {

namespace {

QCollator sheetCollator() {
  QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  return collator;
}

// Accepts the text only when the whole of it, less outer spaces, is one number: "1E3" gives 1000,
// while "4K7", "1E" and a lone "." give nothing and so stay text.
std::optional<double> plainDecimalNumber(const QString& text) {
  qsizetype i = 0;
  qsizetype end = text.size();
  while (i < end && text[i] == u' ') ++i;
  while (end > i && text[end - 1] == u' ') --end;
  if (i == end) return std::nullopt;
  const qsizetype start = i;
  if (text[i] == u'+' || text[i] == u'-') ++i;
  qsizetype digits = 0;
  while (i < end && text[i] >= u'0' && text[i] <= u'9') ++i, ++digits;
  if (i < end && text[i] == u'.') {
    ++i;
    while (i < end && text[i] >= u'0' && text[i] <= u'9') ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < end && (text[i] == u'e' || text[i] == u'E')) {
    ++i;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) ++i;
    qsizetype exponentDigits = 0;
    while (i < end && text[i] >= u'0' && text[i] <= u'9') ++i, ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != end) return std::nullopt;
  bool ok = false;
  const double number = QStringView(text).mid(start, end - start).toDouble(&ok);
  // A number too large for a double, such as "1E400", is refused and stays text.
  if (!ok || !std::isfinite(number)) return std::nullopt;
  // Turns negative zero into plain zero, so "-0" and "0" give the same number.
  return number == 0 ? 0.0 : number;
}

}  // namespace

Value typedGeneralEntry(const QString& text) {
  if (text.isEmpty()) return Value();
  if (const std::optional<double> number = plainDecimalNumber(text)) return Value(*number);
  return Value(text);
}

SheetSortColumn::SheetSortColumn(const std::vector<Value>& cells) : keys_(cells.size()) {
  // Texts repeat a lot (values, footprints): each distinct text is collated once.
  QHash<QString, int> distinct;
  std::vector<QString> texts;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Value& cell = cells[i];
    Key& key = keys_[i];
    switch (cell.type()) {
      case Value::Type::Number:
        key.kind = 0;
        key.number = cell.number();
        break;
      case Value::Type::Text: {
        // The sheet keeps no empty text: such a cell is empty.
        if (cell.text().isEmpty()) break;
        key.kind = 1;
        const auto found = distinct.constFind(cell.text());
        if (found != distinct.cend()) {
          key.textRank = *found;
        } else {
          // For now this is the text's index in texts, in order of first appearance; the loop at
          // the end of the constructor swaps it for the rank.
          key.textRank = static_cast<int>(texts.size());
          distinct.insert(cell.text(), key.textRank);
          texts.push_back(cell.text());
        }
        break;
      }
      case Value::Type::Bool:
        key.kind = 2;
        key.number = cell.boolean() ? 1 : 0;
        break;
      case Value::Type::Empty:
        break;
    }
  }
  if (texts.empty()) return;

  const QCollator collator = sheetCollator();
  std::vector<QCollatorSortKey> sortKeys;
  sortKeys.reserve(texts.size());
  for (const QString& text : texts) sortKeys.push_back(collator.sortKey(text));
  std::vector<int> byCollation(texts.size());
  for (std::size_t i = 0; i < byCollation.size(); ++i) byCollation[i] = static_cast<int>(i);
  std::sort(byCollation.begin(), byCollation.end(),
            [&](int a, int b) { return sortKeys[a].compare(sortKeys[b]) < 0; });
  // Neighbours that collate equal share a rank. With texts "b", "A", "a" at indexes 0, 1, 2, "A"
  // and "a" get rank 0 and "b" gets rank 1, so the order std::sort leaves between equal texts has
  // no effect.
  std::vector<int> rank(texts.size());
  int current = 0;
  for (std::size_t i = 0; i < byCollation.size(); ++i) {
    if (i > 0 && sortKeys[byCollation[i - 1]].compare(sortKeys[byCollation[i]]) != 0) ++current;
    rank[byCollation[i]] = current;
  }
  for (Key& key : keys_) {
    if (key.kind == 1) key.textRank = rank[key.textRank];
  }
}

// The kind decides first; number and textRank mean something only within one kind. Two empty cells
// are equal.
int SheetSortColumn::compare(std::size_t a, std::size_t b) const {
  const Key& x = keys_[a];
  const Key& y = keys_[b];
  if (x.kind != y.kind) return x.kind < y.kind ? -1 : 1;
  switch (x.kind) {
    case 0:
    case 2:
      return (x.number > y.number) - (x.number < y.number);
    case 1:
      return (x.textRank > y.textRank) - (x.textRank < y.textRank);
    default:
      return 0;
  }
}

}  // namespace partwright::convert
