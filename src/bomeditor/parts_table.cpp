/*
 * Turns raw database cells into the prepared texts and keys that the match scans read. Both
 * factories reserve space and pass each row to add, the one place where rows_ and keys_ grow. A
 * signature is computed from the finished match texts, so these must be built first.
 */
#include "bomeditor/parts_table.h"

#include "bomeditor/match_rules.h"
#include "common/cell_text.h"

namespace partwright::bomeditor {

quint64 textSignature(const QString& text) {
  quint64 signature = 0;
  for (qsizetype i = 1; i < text.size(); ++i) {
    // Multiplying the first character makes the order count; a plain XOR would give "04" and "40"
    // the same value.
    const quint32 pair = (quint32(text[i - 1].unicode()) * 40503u) ^ text[i].unicode();
    // The product wraps at 32 bits and the shift keeps its top 6, a bit number from 0 to 63. A
    // text of fewer than two characters sets no bit, and a signature of 0 can rule nothing out.
    signature |= quint64(1) << ((pair * 2654435761u) >> 26);
  }
  return signature;
}

PartsTable PartsTable::fromTable(const ValueTable& table) {
  PartsTable db;
  db.rows_.reserve(static_cast<std::size_t>(table.rows()));
  db.keys_.reserve(static_cast<std::size_t>(table.rows()));
  for (int r = 1; r <= table.rows(); ++r) {
    std::array<QString, kDbColumns> cells;
    for (int c = 1; c <= kDbColumns && c <= table.columns(); ++c) {
      cells[static_cast<std::size_t>(c - 1)] = cellText(table.at(r, c));
    }
    db.add(cells);
  }
  return db;
}

PartsTable PartsTable::fromTexts(const std::vector<std::array<QString, kDbColumns>>& rows) {
  PartsTable db;
  db.rows_.reserve(rows.size());
  db.keys_.reserve(rows.size());
  for (const auto& cells : rows) db.add(cells);
  return db;
}

void PartsTable::add(const std::array<QString, kDbColumns>& cells) {
  PartsRow row;
  row.cells = cells;
  const QString& spec = row.cell(db_column::Specification);
  // Folding must come before upper-casing, which turns "μ" into U+039C, a character
  // FoldUnitSymbols does not look for. It works on the joined text, so an "Ω" in the name leaves a
  // "μ" of the specification unfolded here, though not in specFoldedUpper.
  row.autoText = FoldUnitSymbols(row.cell(db_column::Name) + spec);
  row.autoTextUpper = row.autoText.toUpper();
  row.specTwice = FoldUnitSymbols(spec + spec);
  row.specTwiceUpperAt = (QStringLiteral("@") + row.specTwice).toUpper();
  row.codeUpper = row.cell(db_column::Code).toUpper();
  row.nameUpper = row.cell(db_column::Name).toUpper();
  row.specFoldedUpper = FoldUnitSymbols(spec).toUpper();
  PartsMatchKey key;
  key.autoSignature = textSignature(row.autoText);
  key.autoUpperSignature = textSignature(row.autoTextUpper);
  const char* const codes[] = {"0402", "0603", "0805", "1206"};
  for (int k = 0; k < 4; ++k) {
    // The bits are independent: a text with both "0402" and "1206" gets 1 + 8 = 9.
    if (row.autoText.contains(QLatin1String(codes[k]))) key.packageCodes |= quint8(1u << k);
  }
  // Key and row are added together, so the same index in both vectors means the same database row.
  keys_.push_back(key);
  rows_.push_back(std::move(row));
}

}  // namespace partwright::bomeditor
