#pragma once

#include "automation/spreadsheet/interior.h"
#include "builtin/sheets/objects/range_format_part.h"

namespace partwright::builtin::sheets {

// A range's Interior (its fill): reads the top-left cell, fills every cell of the range.
class SheetsInterior final : public automation::sheets::Interior, private RangeFormatPart {
 public:
  using RangeFormatPart::RangeFormatPart;
  int color() override;
  void setColor(int color) override;
  int colorIndex() override;
  void setColorIndex(int index) override;
};

}  // namespace partwright::builtin::sheets
