#pragma once

#include "automation/pads/pads_object.h"

#include <memory>

namespace partwright::automation::pads {

class Net;

class Jumper : public PadsObject {
 public:
  virtual double length() = 0;
  virtual double orientation() = 0;
  // Nothing when the jumper is on no net.
  virtual std::shared_ptr<Net> net() = 0;
};

}  // namespace partwright::automation::pads
