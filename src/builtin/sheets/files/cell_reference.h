#pragma once

#include "builtin/sheets/engine/cell_rect.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace partwright::builtin::sheets {

// A1 references as the file formats write them ("B3", "$B$3", "A1:G1"), without the engine's
// automation rules (no whole rows or columns, no reordering of corners beyond normalising).
class CellReference final {
 public:
  // "A" for 1, "XFD" for 16384.
  static QString columnName(int column);
  // 1 for "A" (any case); none when not letters or beyond the sheet.
  static std::optional<int> parseColumn(QStringView letters);
  // "B3" -> row 3, column 2; none when malformed or outside the sheet.
  static std::optional<CellRect> parseCell(QStringView text);
  // "A1:C4" or a single cell; the corners may come in any order.
  static std::optional<CellRect> parseRange(QStringView text);
  static QString cellName(int row, int column);
  // "A1:C4", or "A1" for a single cell.
  static QString rangeName(const CellRect& rect);
};

}  // namespace partwright::builtin::sheets
