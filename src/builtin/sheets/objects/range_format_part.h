#pragma once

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
  const CellFormat& topLeft() const { return handle_.sheet().format(rect_.top, rect_.left); }
  void paint(const FormatChange& change) { paintFormat(handle_.sheet(), rect_, change); }
  // The colour of palette entry INDEX; an index outside the palette is refused (1004).
  static int requirePaletteColor(int index);

 private:
  SheetHandle handle_;
  CellRect rect_;
};

}  // namespace partwright::builtin::sheets
