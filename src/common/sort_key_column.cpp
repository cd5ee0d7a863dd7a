#include "common/sort_key_column.h"

#include <QHash>

#include <algorithm>

namespace partwright {

SortCollator makeSortCollator() { return SortCollator(); }

SortKeyColumn::SortKeyColumn(const std::vector<Value>& cells) : keys_(cells.size()) {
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

  const SortCollator collator = makeSortCollator();
  std::vector<QByteArray> sortKeys;
  sortKeys.reserve(texts.size());
  for (const QString& text : texts) sortKeys.push_back(collator.sortKey(text));
  std::vector<int> byCollation(texts.size());
  for (std::size_t i = 0; i < byCollation.size(); ++i) byCollation[i] = static_cast<int>(i);
  std::sort(byCollation.begin(), byCollation.end(),
            [&](int a, int b) { return sortKeys[a] < sortKeys[b]; });
  std::vector<int> rank(texts.size());
  int current = 0;
  for (std::size_t i = 0; i < byCollation.size(); ++i) {
    if (i > 0 && sortKeys[byCollation[i - 1]] != sortKeys[byCollation[i]]) ++current;
    rank[byCollation[i]] = current;
  }
  for (Key& key : keys_) {
    if (key.kind == 1) key.textRank = rank[key.textRank];
  }
}

int SortKeyColumn::compare(std::size_t a, std::size_t b, bool descending) const {
  const Key& x = keys_[a];
  const Key& y = keys_[b];
  if (x.kind == 3 || y.kind == 3) return (x.kind == 3) - (y.kind == 3);
  int order = 0;
  if (x.kind != y.kind) {
    order = x.kind < y.kind ? -1 : 1;
  } else if (x.kind == 1) {
    order = (x.textRank > y.textRank) - (x.textRank < y.textRank);
  } else {
    order = (x.number > y.number) - (x.number < y.number);
  }
  return descending ? -order : order;
}

}  // namespace partwright
