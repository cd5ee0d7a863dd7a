#pragma once

namespace partwright::automation::pads {

// The document's ActiveView. Extents are in the document's unit.
class View {
 public:
  virtual ~View() = default;

  virtual void setExtentsToSelection() = 0;
  virtual void setExtents(double x1, double y1, double x2, double y2) = 0;
  // Fits the view to the shown sheet (a schematic) or to the whole board.
  virtual void setExtentsToSheet() = 0;
  virtual double zoom() = 0;
  virtual void setScale(double factor) = 0;
  virtual void refresh() = 0;
};

}  // namespace partwright::automation::pads
