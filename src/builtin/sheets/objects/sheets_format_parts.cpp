/*
 * Carries out the font, fill and border settings of a cell range. Setters check or convert their
 * argument first and then hand paint() a small change to apply to the range, so a refused value
 * changes no cell. Getters look at the top-left cell only. Colour indexes are resolved through the
 * palette and end in the same setColor() as direct colours.
 */
#include "builtin/sheets/objects/sheets_format_parts.h"

#include "automation/spreadsheet/sheet_constants.h"
#include "builtin/sheets/engine/palette.h"

namespace partwright::builtin::sheets {
namespace {

// Equals 0xFFFFFF; reported as the colour of a cell without a fill.
constexpr int kWhite = 16777215;

int requirePaletteColor(int index) {
  const int color = paletteColor(index);
  // A negative lookup result marks an unknown index, so it must be refused before setColor() masks
  // it into an ordinary colour.
  if (color < 0) refuse(QStringLiteral("ColorIndex %1 is not in the palette.").arg(index));
  return color;
}

void forEachLine(CellFormat& f, const std::function<void(BorderLine&)>& fn) {
  fn(f.borders.left);
  fn(f.borders.top);
  fn(f.borders.right);
  fn(f.borders.bottom);
}

}  // namespace

void SheetsFont::setBold(bool bold) {
  paint([&](CellFormat& f) { f.bold = bold; });
}

void SheetsFont::setSize(double points) {
  // The range is inclusive: 1 and 409 pass, 0.5 and 409.5 are refused.
  if (points < 1 || points > 409) refuse(QStringLiteral("Font sizes run from 1 to 409."));
  paint([&](CellFormat& f) { f.fontSize = points; });
}

void SheetsFont::setName(const QString& name) {
  paint([&](CellFormat& f) { f.fontName = name; });
}

void SheetsFont::setColor(int color) {
  paint([&](CellFormat& f) { f.fontColor = color & 0xFFFFFF; });
}

// A colour that is not in the palette still yields an index, that of the nearest entry.
int SheetsFont::colorIndex() { return nearestPaletteIndex(topLeft().fontColor); }

void SheetsFont::setColorIndex(int index) {
  const int color =
      index == automation::sheets::ColorIndexAutomatic ? 0 : requirePaletteColor(index);
  setColor(color);
}

int SheetsInterior::color() {
  const int fill = topLeft().fillColor;
  // Reading an unfilled cell gives white, so passing the result to setColor() would turn no fill
  // into a real white fill. colorIndex() tells the two apart.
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
  // Handled before the palette lookup because it clears the fill instead of choosing a colour.
  if (index == automation::sheets::ColorIndexNone) {
    paint([](CellFormat& f) { f.fillColor = CellFormat::NoFill; });
    return;
  }
  setColor(requirePaletteColor(index));
}

void SheetsBorders::setWeight(int weight) {
  using namespace automation::sheets::border;
  if (weight != Hairline && weight != Thin && weight != Medium && weight != Thick)
    refuse(QStringLiteral("Border weight %1 is not known.").arg(weight));
  paint([&](CellFormat& f) {
    forEachLine(f, [&](BorderLine& line) {
      // An absent line is made continuous so that the new weight has a line to apply to; existing
      // styles are kept.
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
  // None is translated to 0 for storage. The line's weight and colour are left as they were.
  const int stored = lineStyle == automation::sheets::border::LineStyleNone ? 0 : lineStyle;
  paint([&](CellFormat& f) { forEachLine(f, [&](BorderLine& line) { line.lineStyle = stored; }); });
}

void SheetsBorders::setColor(int color) {
  paint([&](CellFormat& f) {
    forEachLine(f, [&](BorderLine& line) {
      if (!line.present()) line.lineStyle = automation::sheets::border::Continuous;
      // Bits above the low 24 are dropped, so 0x1000005 is stored as 5.
      line.color = color & 0xFFFFFF;
    });
  });
}

void SheetsBorders::setColorIndex(int index) {
  // Automatic becomes colour 0 without a lookup. Through setColor(), either choice also makes
  // absent lines continuous.
  setColor(index == automation::sheets::ColorIndexAutomatic ? 0 : requirePaletteColor(index));
}

}  // namespace partwright::builtin::sheets
