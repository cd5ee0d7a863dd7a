#pragma once

#include "automation/pads/pads_object.h"

#include <memory>

namespace partwright::automation::pads {

class Sheet;

// One gate of a schematic part: where it stands, on which sheet, and its eight label items.
class Gate : public PadsObject {
 public:
  virtual double positionX() = 0;
  virtual double positionY() = 0;
  virtual std::shared_ptr<Sheet> sheet() = 0;
  // Visibility(item), item 0 to 7; error 9 for another item.
  virtual int visibility(int item) = 0;
  virtual void setVisibility(int item, int value) = 0;
};

}  // namespace partwright::automation::pads
