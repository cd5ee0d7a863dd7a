#pragma once

#include "automation/spreadsheet/borders.h"
#include "builtin/sheets/objects/range_format_part.h"

namespace partwright::builtin::sheets {

// A range's Borders: the four edges of every cell of the range.
class SheetsBorders final : public automation::sheets::Borders, private RangeFormatPart {
 public:
  using RangeFormatPart::RangeFormatPart;
  int weight() override { return topLeft().borders.top.weight; }
  void setWeight(int weight) override;
  int lineStyle() override;
  void setLineStyle(int lineStyle) override;
  int color() override { return topLeft().borders.top.color; }
  void setColor(int color) override;
  void setColorIndex(int index) override;
};

}  // namespace partwright::builtin::sheets
