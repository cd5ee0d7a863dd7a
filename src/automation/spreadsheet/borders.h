#pragma once

namespace partwright::automation::sheets {

// Range.Borders: all borders of every cell of a range, the inside lines included. Reading gives the
// top-left cell's top border. Setting a weight on cells without a line draws a continuous line.
class Borders {
 public:
  virtual ~Borders() = default;

  virtual int weight() = 0;
  virtual void setWeight(int weight) = 0;  // border::Hairline, Thin, Medium, Thick
  virtual int lineStyle() = 0;
  virtual void setLineStyle(int lineStyle) = 0;  // border::LineStyleNone removes the lines
  virtual int color() = 0;
  virtual void setColor(int color) = 0;
  virtual void setColorIndex(int index) = 0;
};

}  // namespace partwright::automation::sheets
