/*
 * Reads a range's fill as a colour number or a palette index, and writes it back in the 24-bit
 * form kept in the cell format; NoFill marks a cell without a fill.
 */
#include "builtin/sheets/objects/sheets_interior.h"

#include "automation/spreadsheet/sheet_constants.h"
#include "builtin/sheets/engine/palette.h"

namespace partwright::builtin::sheets {

namespace {

constexpr int kWhite = 16777215;

}  // namespace

int SheetsInterior::color() {
  const int fill = topLeft().fillColor;
  // An unfilled cell reads as white here, so only colorIndex() tells it apart from a white fill.
  return fill == CellFormat::NoFill ? kWhite : fill;
}

void SheetsInterior::setColor(int color) {
  paint([&](CellFormat& f) { f.fillColor = color & 0xFFFFFF; });
}

int SheetsInterior::colorIndex() {
  const int fill = topLeft().fillColor;
  return fill == CellFormat::NoFill ? automation::sheets::ColorIndexNone
                                    : nearestPaletteIndex(fill);
}

void SheetsInterior::setColorIndex(int index) {
  if (index == automation::sheets::ColorIndexNone) {
    paint([](CellFormat& f) { f.fillColor = CellFormat::NoFill; });
    return;
  }
  setColor(requirePaletteColor(index));
}

}  // namespace partwright::builtin::sheets
