/*
 * Writes font settings to the whole range through paint() and finds the colour index from the
 * top-left cell's colour.
 */
#include "builtin/sheets/objects/sheets_font.h"

#include "automation/spreadsheet/sheet_constants.h"
#include "builtin/sheets/engine/palette.h"

namespace partwright::builtin::sheets {

void SheetsFont::setBold(bool bold) {
  paint([&](CellFormat& f) { f.bold = bold; });
}

void SheetsFont::setSize(double points) {
  // Both limits are accepted, while 409.5 is refused. The check precedes paint(), so a refused
  // size changes no cell.
  if (points < 1 || points > 409) refuse(QStringLiteral("Font sizes run from 1 to 409."));
  paint([&](CellFormat& f) { f.fontSize = points; });
}

void SheetsFont::setName(const QString& name) {
  paint([&](CellFormat& f) { f.fontName = name; });
}

void SheetsFont::setColor(int color) {
  paint([&](CellFormat& f) { f.fontColor = color & 0xFFFFFF; });
}

int SheetsFont::colorIndex() { return nearestPaletteIndex(topLeft().fontColor); }

void SheetsFont::setColorIndex(int index) {
  // Automatic is stored as colour 0, so it cannot be told from an explicit 0 later.
  const int color =
      index == automation::sheets::ColorIndexAutomatic ? 0 : requirePaletteColor(index);
  setColor(color);
}

}  // namespace partwright::builtin::sheets
