/*
 * Exposes a range's font through the automation interface, with private inheritance keeping the
 * shared range helpers out of its public face. A getter gives the top-left cell's value even when
 * other cells differ.
 */
#pragma once

#include "automation/spreadsheet/font.h"
#include "builtin/sheets/objects/range_format_part.h"

namespace partwright::builtin::sheets {

// A range's Font: reads the top-left cell, sets every cell of the range.
class SheetsFont final : public automation::sheets::Font, private RangeFormatPart {
 public:
  using RangeFormatPart::RangeFormatPart;
  bool bold() override { return topLeft().bold; }
  void setBold(bool bold) override;
  double size() override { return topLeft().fontSize; }
  void setSize(double points) override;
  QString name() override { return topLeft().fontName; }
  void setName(const QString& name) override;
  int color() override { return topLeft().fontColor; }
  void setColor(int color) override;
  // The nearest palette entry, so setting the result back may change the stored colour.
  int colorIndex() override;
  void setColorIndex(int index) override;
};

}  // namespace partwright::builtin::sheets
