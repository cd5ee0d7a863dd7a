/*
 * Reads A1-style addresses into rectangles and writes rectangles back as absolute addresses.
 * parseA1 splits the text at its colon, has parsePart read each side, and decides from the parts
 * present whether the address means cells, whole columns or whole rows. Rows and columns count
 * from 1, which frees 0 to mean that a side names none. absoluteAddress goes the other way through
 * columnLetters and picks the form from the rectangle alone.
 */
#include "builtin/sheets/engine/a1_address.h"

#include "automation/spreadsheet/sheet_constants.h"

#include <algorithm>

namespace partwright::builtin::sheets {
namespace {

using automation::sheets::MaxColumns;
using automation::sheets::MaxRows;

// One side of an address: a cell, a column letter run or a row number.
struct Part {
  int row = 0;     // 0: none
  int column = 0;  // 0: none
};

std::optional<Part> parsePart(QStringView text) {
  Part part;
  qsizetype i = 0;
  if (i < text.size() && text[i] == u'$') ++i;
  qint64 column = 0;
  qsizetype letters = 0;
  while (i < text.size() && text[i].isLetter() && text[i].unicode() < 128) {
    column = column * 26 + (text[i].toUpper().unicode() - u'A' + 1);
    // Checking inside the loop stops a long run of letters before the number can overflow.
    if (column > MaxColumns) return std::nullopt;
    ++i;
    ++letters;
  }
  if (i < text.size() && text[i] == u'$') {
    if (letters == 0) return std::nullopt;
    ++i;
  }
  qint64 row = 0;
  qsizetype digits = 0;
  while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) {
    row = row * 10 + (text[i].unicode() - u'0');
    if (row > MaxRows) return std::nullopt;
    ++i;
    ++digits;
  }
  if (i != text.size() || (letters == 0 && digits == 0)) return std::nullopt;
  // Row 0 also stands for no row, so without this check A0 would pass as the bare column A.
  if (digits > 0 && row == 0) return std::nullopt;
  part.column = static_cast<int>(column);
  part.row = static_cast<int>(row);
  return part;
}

}  // namespace

std::optional<ParsedAddress> parseA1(const QString& address, bool allowBare) {
  const QString text = address.trimmed();
  const auto colon = text.indexOf(u':');
  if (text.isEmpty() || text.indexOf(u':', colon + 1) > 0) return std::nullopt;
  const auto first = parsePart(colon < 0 ? QStringView(text) : QStringView(text).left(colon));
  if (!first) return std::nullopt;
  // A lone address serves as both corners, so B3 becomes a one-cell rectangle.
  const auto second = colon < 0 ? first : parsePart(QStringView(text).mid(colon + 1));
  if (!second) return std::nullopt;
  // Both sides must have the same shape; a mix such as A1:B matches none of the three and is
  // refused.
  const bool cells = first->row && first->column && second->row && second->column;
  const bool columns = !first->row && !second->row && first->column && second->column;
  const bool rows = !first->column && !second->column && first->row && second->row;
  if ((columns || rows) && colon < 0 && !allowBare) return std::nullopt;
  ParsedAddress parsed;
  if (cells) {
    parsed.rect = {std::min(first->row, second->row), std::min(first->column, second->column),
                   std::max(first->row, second->row), std::max(first->column, second->column)};
  } else if (columns) {
    parsed.kind = AddressKind::Columns;
    parsed.rect = {1, std::min(first->column, second->column), MaxRows,
                   std::max(first->column, second->column)};
  } else if (rows) {
    parsed.kind = AddressKind::Rows;
    parsed.rect = {std::min(first->row, second->row), 1, std::max(first->row, second->row),
                   MaxColumns};
  } else {
    return std::nullopt;
  }
  return parsed;
}

QString columnLetters(int column) {
  QString letters;
  while (column > 0) {
    // Letters have no zero digit, hence the shift by one: 28 gives B, then 1 gives A, making AB,
    // while 26 gives Z and stops. Zero or less returns an empty string.
    const int digit = (column - 1) % 26;
    letters.prepend(QChar(u'A' + digit));
    column = (column - 1) / 26;
  }
  return letters;
}

QString absoluteAddress(const CellRect& rect) {
  const auto cell = [](int row, int column) {
    return QStringLiteral("$%1$%2").arg(columnLetters(column)).arg(row);
  };
  const bool wholeColumns = rect.top == 1 && rect.bottom == MaxRows;
  const bool wholeRows = rect.left == 1 && rect.right == MaxColumns;
  if (wholeColumns && !wholeRows)
    return QStringLiteral("$%1:$%2").arg(columnLetters(rect.left), columnLetters(rect.right));
  // The whole sheet passes both tests and is written as rows.
  if (wholeRows) return QStringLiteral("$%1:$%2").arg(rect.top).arg(rect.bottom);
  if (rect.top == rect.bottom && rect.left == rect.right) return cell(rect.top, rect.left);
  return cell(rect.top, rect.left) + u':' + cell(rect.bottom, rect.right);
}

}  // namespace partwright::builtin::sheets
