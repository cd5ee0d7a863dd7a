#pragma once

#include "automation/pads/pads_object.h"

#include <memory>

namespace partwright::automation::pads {

class Net;
class Sheet;

// A pin. Its name is "REF.PIN" ("U1.1").
class Pin : public PadsObject {
 public:
  virtual double positionX() = 0;
  virtual double positionY() = 0;
  // Nothing when the pin is on no net.
  virtual std::shared_ptr<Net> net() = 0;
  // Schematic: the sheet of the part's first gate. Nothing on a board.
  virtual std::shared_ptr<Sheet> sheet() = 0;
};

}  // namespace partwright::automation::pads
