/*
 * Turns a palette index into its colour for the format setters, refusing an index whose lookup
 * comes back negative.
 */
#include "builtin/sheets/objects/range_format_part.h"

#include "builtin/sheets/engine/palette.h"

namespace partwright::builtin::sheets {

int RangeFormatPart::requirePaletteColor(int index) {
  const int color = paletteColor(index);
  if (color < 0) refuse(QStringLiteral("ColorIndex %1 is not in the palette.").arg(index));
  return color;
}

}  // namespace partwright::builtin::sheets
