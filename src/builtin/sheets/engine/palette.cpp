/*
 * Converts between palette indexes and colour numbers. The table holds red in the high byte while
 * colour numbers hold it in the low byte, so paletteColor swaps the two ends, and
 * nearestPaletteIndex compares only the swapped form.
 */
#include "builtin/sheets/engine/palette.h"

#include <array>
#include <climits>
#include <cstddef>

namespace partwright::builtin::sheets {
namespace {

// As 0xRRGGBB, in palette order.
constexpr std::array<int, 56> kPalette = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

int red(int color) { return color & 0xFF; }
int green(int color) { return (color >> 8) & 0xFF; }
int blue(int color) { return (color >> 16) & 0xFF; }

}  // namespace

int paletteColor(int index) {
  if (index < 1 || index > 56) return -1;
  const int rgb = kPalette[static_cast<size_t>(index - 1)];
  // Index 5, stored as 0x0000FF, becomes 65536 * 255 = 16711680.
  return ((rgb >> 16) & 0xFF) + 256 * ((rgb >> 8) & 0xFF) + 65536 * (rgb & 0xFF);
}

// Only the low 24 bits count, so CellFormat::NoFill (-1) reads as white and gives 2; a caller that
// must tell the two apart has to test for it first.
int nearestPaletteIndex(int color) {
  int best = 1;
  int bestDistance = INT_MAX;
  for (int index = 1; index <= 56; ++index) {
    const int candidate = paletteColor(index);
    const int dr = red(candidate) - red(color);
    const int dg = green(candidate) - green(color);
    const int db = blue(candidate) - blue(color);
    const int distance = dr * dr + dg * dg + db * db;
    // Strictly less keeps the lowest index where the palette repeats a colour: blue stands at 5
    // and 32, and 5 is returned.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = index;
    }
  }
  return best;
}

}  // namespace partwright::builtin::sheets
