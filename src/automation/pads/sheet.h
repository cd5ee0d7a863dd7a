#pragma once

#include "automation/pads/collection.h"

#include <QString>

#include <memory>

namespace partwright::automation::pads {

class Component;

// A schematic sheet.
class Sheet {
 public:
  virtual ~Sheet() = default;

  virtual QString name() = 0;
  // Makes this the shown sheet of the document.
  virtual void activate() = 0;
  // The parts with a gate on this sheet, in the document's collection order.
  virtual std::shared_ptr<Collection<Component>> components() = 0;
};

}  // namespace partwright::automation::pads
