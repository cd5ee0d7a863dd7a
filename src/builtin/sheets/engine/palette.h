#pragma once

namespace partwright::builtin::sheets {

// The spreadsheet's standard 56-colour palette (ColorIndex 1..56), as colour numbers
// red + 256*green + 65536*blue.
int paletteColor(int index);  // -1 for an index outside 1..56
// The palette index of the nearest colour (an exact match first).
int nearestPaletteIndex(int color);

}  // namespace partwright::builtin::sheets
