/*
 * Folds every field of a cell format into one hash, by which FormatTable looks formats up. Equal
 * formats must hash alike, so only fields that CellFormat's operator== compares may go in.
 */
#include "builtin/sheets/engine/cell_format.h"

#include <QHash>

#include <functional>

namespace partwright::builtin::sheets {
namespace {

// The shifted copies of SEED make the order of the calls count; with a plain XOR, two equal border
// lines would cancel each other out.
void mix(size_t& seed, size_t value) {
  seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

void mixLine(size_t& seed, const BorderLine& line) {
  mix(seed, std::hash<int>{}(line.lineStyle));
  mix(seed, std::hash<int>{}(line.weight));
  mix(seed, std::hash<int>{}(line.color));
}

}  // namespace

size_t hashCellFormat(const CellFormat& format) {
  size_t seed = qHash(format.numberFormat);
  mix(seed, qHash(format.fontName));
  mix(seed, std::hash<double>{}(format.fontSize));
  mix(seed, std::hash<bool>{}(format.bold));
  mix(seed, std::hash<int>{}(format.fontColor));
  mix(seed, std::hash<int>{}(format.fillColor));
  mix(seed, std::hash<int>{}(format.horizontalAlignment));
  mix(seed, std::hash<int>{}(format.verticalAlignment));
  mix(seed, std::hash<bool>{}(format.wrapText));
  mixLine(seed, format.borders.left);
  mixLine(seed, format.borders.top);
  mixLine(seed, format.borders.right);
  mixLine(seed, format.borders.bottom);
  return seed;
}

}  // namespace partwright::builtin::sheets
