#pragma once

#include "common/value.h"

#include <QString>

#include <array>
#include <vector>

namespace partwright::bomeditor {

// The columns of a parts-database sheet, A to J, in the order of the standard BOM's first ten.
namespace db_column {
constexpr int Number = 1;
constexpr int Code = 2;
constexpr int Name = 3;
constexpr int Specification = 4;
constexpr int Unit = 5;
constexpr int Quantity = 6;
constexpr int Designators = 7;
constexpr int Price = 8;
constexpr int Supplier = 9;
constexpr int Quote = 10;
}  // namespace db_column

constexpr int kDbColumns = 10;

// One database row: its ten cells as text, and the texts the match rules test, prepared once at
// the connect so that a scan per BOM line does no case mapping or folding of its own.
struct PartsRow {
  std::array<QString, kDbColumns> cells;
  QString autoText;          // FoldUnitSymbols(name + specification)
  QString autoTextUpper;     // the same, upper-cased
  QString specTwice;         // FoldUnitSymbols(specification + specification)
  QString specTwiceUpperAt;  // "@" + specTwice, upper-cased
  QString codeUpper;
  QString nameUpper;
  QString specFoldedUpper;

  const QString& cell(int column) const { return cells[static_cast<std::size_t>(column - 1)]; }
};

// What the automatic match reads of every row on every BOM line, kept apart from the texts so
// that a scan touches a few bytes per row: which of the four package codes the match text
// holds, and the pair signatures (textSignature) of the match text and of its upper case.
struct PartsMatchKey {
  quint64 autoSignature = 0;
  quint64 autoUpperSignature = 0;
  quint8 packageCodes = 0;  // bit k: the k-th of "0402", "0603", "0805", "1206"
};

// A 64-bit summary of TEXT: one bit per pair of adjacent characters. When a text contains a
// needle, every bit of the needle's signature is set in the text's; so a signature that is not
// covered rules a containment out without looking at the text.
quint64 textSignature(const QString& text);

// The connected parts database: table row r is sheet row r + 2. Cells read as their text form; a
// number gives its shortest decimal text and an empty cell the empty text.
class PartsTable {
 public:
  PartsTable() = default;
  // The block "A3:J<last>" as read; columns past J are ignored, missing ones read empty.
  static PartsTable fromTable(const ValueTable& table);
  static PartsTable fromTexts(const std::vector<std::array<QString, kDbColumns>>& rows);

  int rows() const { return static_cast<int>(rows_.size()); }
  const PartsRow& row(int r) const { return rows_[static_cast<std::size_t>(r - 1)]; }
  const std::vector<PartsMatchKey>& keys() const { return keys_; }

 private:
  void add(const std::array<QString, kDbColumns>& cells);

  std::vector<PartsRow> rows_;
  std::vector<PartsMatchKey> keys_;
};

}  // namespace partwright::bomeditor
