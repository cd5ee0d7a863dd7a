/*
 * Defines the format objects of a cell range over one shared base. The base holds the sheet handle
 * and the rectangle, and the derived classes read through topLeft() and write through paint().
 * Both resolve the handle on each call, so an object that outlives its sheet is refused on use.
 */
#pragma once

#include "automation/spreadsheet/borders.h"
#include "automation/spreadsheet/font.h"
#include "automation/spreadsheet/interior.h"
#include "builtin/sheets/engine/cell_format.h"
#include "builtin/sheets/engine/cell_rect.h"
#include "builtin/sheets/engine/format_painter.h"
#include "builtin/sheets/objects/sheet_handle.h"

namespace partwright::builtin::sheets {

// The common part of a range's Font, Interior and Borders: read the top-left format, paint all.
class RangeFormatPart {
 public:
  RangeFormatPart(SheetHandle handle, const CellRect& rect)
      : handle_(std::move(handle)), rect_(rect) {}

 protected:
  // The reference points to the format the sheet returned, so use it at once and do not keep it
  // across changes to the sheet.
  const CellFormat& topLeft() const { return handle_.sheet().format(rect_.top, rect_.left); }
  void paint(const FormatChange& change) { paintFormat(handle_.sheet(), rect_, change); }

 private:
  SheetHandle handle_;
  // Copied at construction and not changed afterwards.
  CellRect rect_;
};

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
  int colorIndex() override;
  void setColorIndex(int index) override;
};

// A range's fill. Having no fill is a state of its own: color() reports it as white, colorIndex()
// as ColorIndexNone.
class SheetsInterior final : public automation::sheets::Interior, private RangeFormatPart {
 public:
  using RangeFormatPart::RangeFormatPart;
  int color() override;
  void setColor(int color) override;
  int colorIndex() override;
  void setColorIndex(int index) override;
};

class SheetsBorders final : public automation::sheets::Borders, private RangeFormatPart {
 public:
  using RangeFormatPart::RangeFormatPart;
  // Answers for the top edge only and does not check that the line is present; lineStyle() does.
  int weight() override { return topLeft().borders.top.weight; }
  void setWeight(int weight) override;
  int lineStyle() override;
  void setLineStyle(int lineStyle) override;
  int color() override { return topLeft().borders.top.color; }
  void setColor(int color) override;
  void setColorIndex(int index) override;
};

}  // namespace partwright::builtin::sheets
