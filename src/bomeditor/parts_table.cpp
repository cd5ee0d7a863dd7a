#include "bomeditor/parts_table.h"

#include "bomeditor/match_rules.h"
#include "common/cell_text.h"

namespace partwright::bomeditor {

PartsTable PartsTable::fromTable(const ValueTable& table) {
  PartsTable db;
  db.rows_.reserve(static_cast<std::size_t>(table.rows()));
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
  for (const auto& cells : rows) db.add(cells);
  return db;
}

void PartsTable::add(const std::array<QString, kDbColumns>& cells) {
  PartsRow row;
  row.cells = cells;
  const QString& spec = row.cell(db_column::Specification);
  row.autoText = FoldUnitSymbols(row.cell(db_column::Name) + spec);
  row.autoTextUpper = row.autoText.toUpper();
  row.specTwice = FoldUnitSymbols(spec + spec);
  row.specTwiceUpperAt = (QStringLiteral("@") + row.specTwice).toUpper();
  row.codeUpper = row.cell(db_column::Code).toUpper();
  row.nameUpper = row.cell(db_column::Name).toUpper();
  row.specFoldedUpper = FoldUnitSymbols(spec).toUpper();
  rows_.push_back(std::move(row));
}

}  // namespace partwright::bomeditor
