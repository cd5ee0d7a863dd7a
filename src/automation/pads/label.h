#pragma once

#include <QString>

namespace partwright::automation::pads {

// A label of a board part. Its value (the default property) is the label's default value, such
// as "Ref.Des." or "Value". Positions are board coordinates in the document's unit.
class Label {
 public:
  virtual ~Label() = default;

  virtual QString value() = 0;
  virtual int display() = 0;
  virtual void setDisplay(int display) = 0;
  virtual double positionX() = 0;
  virtual void setPositionX(double x) = 0;
  virtual double positionY() = 0;
  virtual void setPositionY(double y) = 0;
  virtual double orientation() = 0;
  virtual void setOrientation(double degrees) = 0;
  virtual int rightReading() = 0;
  virtual void setRightReading(int rightReading) = 0;
  virtual int horzJustification() = 0;
  virtual void setHorzJustification(int justification) = 0;
  virtual int vertJustification() = 0;
  virtual void setVertJustification(int justification) = 0;
};

}  // namespace partwright::automation::pads
