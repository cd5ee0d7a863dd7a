#pragma once

#include "automation/pads/collection.h"
#include "automation/pads/pads_object.h"

#include <memory>

namespace partwright::automation::pads {

class Pin;

class Net : public PadsObject {
 public:
  virtual double length() = 0;
  // The pins that name this net.
  virtual std::shared_ptr<Collection<Pin>> pins() = 0;
};

}  // namespace partwright::automation::pads
