#pragma once

#include "builtin/sheets/engine/cell_rect.h"

#include <QString>

#include <optional>

namespace partwright::builtin::sheets {

// How an address names its block: plain cells, whole rows ("1:2") or whole columns ("A:H").
enum class AddressKind { Cells, Rows, Columns };

struct ParsedAddress {
  CellRect rect;
  AddressKind kind = AddressKind::Cells;
};

// A1 addresses without case and with optional "$": "A1", "a2:E1" (the corners in any order),
// "A:H", "B", "1:2", "3". Bare "B" and "3" are taken only with allowBare (Columns("B"), Rows("3")).
// None for anything else (several areas, sheet names, names outside the sheet).
std::optional<ParsedAddress> parseA1(const QString& address, bool allowBare = false);

// "A", "Z", "AA", ... for 1, 26, 27, ...
QString columnLetters(int column);
// "$A$1" or "$A$1:$E$2".
QString absoluteAddress(const CellRect& rect);

}  // namespace partwright::builtin::sheets
