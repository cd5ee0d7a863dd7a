#pragma once

#include <QString>

namespace partwright::automation::sheets {

// Range.Font: the font of every cell of a range. Reading gives the top-left cell's font; writing
// changes only the one property in every cell. Colours are red + 256*green + 65536*blue.
class Font {
 public:
  virtual ~Font() = default;

  virtual bool bold() = 0;
  virtual void setBold(bool bold) = 0;
  virtual double size() = 0;
  virtual void setSize(double points) = 0;
  virtual QString name() = 0;
  virtual void setName(const QString& name) = 0;
  virtual int color() = 0;
  virtual void setColor(int color) = 0;
  // Index into the 56-colour palette (1..56).
  virtual int colorIndex() = 0;
  virtual void setColorIndex(int index) = 0;
};

}  // namespace partwright::automation::sheets
