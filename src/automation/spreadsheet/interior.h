#pragma once

namespace partwright::automation::sheets {

// Range.Interior: the fill of every cell of a range. Reading gives the top-left cell's fill: a cell
// without fill reads Color 16777215 (white) and ColorIndex -4142 (none). Colours are
// red + 256*green + 65536*blue; ColorIndex is the standard 56-colour palette (1..56).
class Interior {
 public:
  virtual ~Interior() = default;

  virtual int color() = 0;
  virtual void setColor(int color) = 0;
  virtual int colorIndex() = 0;
  // 1..56 picks a palette colour; -4142 (ColorIndexNone) removes the fill; others throw 1004.
  virtual void setColorIndex(int index) = 0;
};

}  // namespace partwright::automation::sheets
