/*
 * Applies one border setting to all four edges of each painted cell, while lineStyle() answers
 * from the top edge of the top-left cell alone.
 */
#include "builtin/sheets/objects/sheets_borders.h"

#include "automation/spreadsheet/sheet_constants.h"

#include <functional>

namespace partwright::builtin::sheets {

namespace {

void forEachLine(CellFormat& f, const std::function<void(BorderLine&)>& fn) {
  fn(f.borders.left);
  fn(f.borders.top);
  fn(f.borders.right);
  fn(f.borders.bottom);
}

}  // namespace

void SheetsBorders::setWeight(int weight) {
  using namespace automation::sheets::border;
  if (weight != Hairline && weight != Thin && weight != Medium && weight != Thick)
    refuse(QStringLiteral("Border weight %1 is not known.").arg(weight));
  paint([&](CellFormat& f) {
    forEachLine(f, [&](BorderLine& line) {
      // A weight on an absent line would have nothing to show on, so the line becomes continuous
      // first; a present line keeps its style.
      if (!line.present()) line.lineStyle = Continuous;
      line.weight = weight;
    });
  });
}

int SheetsBorders::lineStyle() {
  const BorderLine& line = topLeft().borders.top;
  return line.present() ? line.lineStyle : automation::sheets::border::LineStyleNone;
}

void SheetsBorders::setLineStyle(int lineStyle) {
  // None is stored as 0, and lineStyle() reports a line that is not present as LineStyleNone
  // again. Weight and colour stay untouched.
  const int stored = lineStyle == automation::sheets::border::LineStyleNone ? 0 : lineStyle;
  paint([&](CellFormat& f) { forEachLine(f, [&](BorderLine& line) { line.lineStyle = stored; }); });
}

void SheetsBorders::setColor(int color) {
  paint([&](CellFormat& f) {
    forEachLine(f, [&](BorderLine& line) {
      if (!line.present()) line.lineStyle = automation::sheets::border::Continuous;
      // Keeps the low 24 bits: 0x1FF0000 is stored as 0xFF0000.
      line.color = color & 0xFFFFFF;
    });
  });
}

void SheetsBorders::setColorIndex(int index) {
  setColor(index == automation::sheets::ColorIndexAutomatic ? 0 : requirePaletteColor(index));
}

}  // namespace partwright::builtin::sheets
