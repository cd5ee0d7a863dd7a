/*
 * Converts between A1 text and 1-based positions for the file formats. Parsing builds up from
 * column letters to a cell and then a range, and a failure at a lower step makes the whole
 * reference fail with an empty optional. Writing composes the same pieces in reverse, without
 * dollar signs.
 */
#include "builtin/sheets/files/cell_reference.h"

#include "automation/spreadsheet/sheet_constants.h"
#include "builtin/sheets/engine/a1_address.h"

namespace partwright::builtin::sheets {

using automation::sheets::MaxColumns;
using automation::sheets::MaxRows;

QString CellReference::columnName(int column) { return columnLetters(column); }

std::optional<int> CellReference::parseColumn(QStringView letters) {
  // Three letters reach at most 18278, so the sum stays small until the limit check below.
  if (letters.isEmpty() || letters.size() > 3) return std::nullopt;
  int column = 0;
  for (const QChar c : letters) {
    const char16_t u = c.toUpper().unicode();
    if (u < u'A' || u > u'Z') return std::nullopt;
    // Base 26 with digits 1 to 26 and no zero: "AB" gives 1 * 26 + 2 = 28.
    column = column * 26 + (u - u'A' + 1);
  }
  if (column > MaxColumns) return std::nullopt;
  return column;
}

std::optional<CellRect> CellReference::parseCell(QStringView text) {
  qsizetype pos = 0;
  // Dollar signs are skipped and not recorded, so "$B$3" and "B3" give the same result.
  if (pos < text.size() && text[pos] == u'$') ++pos;
  const qsizetype lettersStart = pos;
  while (pos < text.size() && text[pos].isLetter()) ++pos;
  const auto column = parseColumn(text.mid(lettersStart, pos - lettersStart));
  if (!column) return std::nullopt;
  if (pos < text.size() && text[pos] == u'$') ++pos;
  const QStringView digits = text.mid(pos);
  // Seven digits stay below ten million, so row cannot overflow before its range check.
  if (digits.isEmpty() || digits.size() > 7) return std::nullopt;
  int row = 0;
  for (const QChar c : digits) {
    if (c < u'0' || c > u'9') return std::nullopt;
    row = row * 10 + (c.unicode() - u'0');
  }
  if (row < 1 || row > MaxRows) return std::nullopt;
  return CellRect{row, *column, row, *column};
}

std::optional<CellRect> CellReference::parseRange(QStringView text) {
  const qsizetype colon = text.indexOf(u':');
  if (colon < 0) return parseCell(text);
  const auto first = parseCell(text.left(colon));
  // A second colon lands in this part and fails there as a non-digit.
  const auto second = parseCell(text.mid(colon + 1));
  if (!first || !second) return std::nullopt;
  return first->united(*second);
}

QString CellReference::cellName(int row, int column) {
  return columnName(column) + QString::number(row);
}

QString CellReference::rangeName(const CellRect& rect) {
  const QString first = cellName(rect.top, rect.left);
  if (rect.top == rect.bottom && rect.left == rect.right) return first;
  return first + u':' + cellName(rect.bottom, rect.right);
}

}  // namespace partwright::builtin::sheets
