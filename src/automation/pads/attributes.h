#pragma once

#include "automation/pads/attribute.h"
#include "automation/pads/collection.h"

#include <QString>

namespace partwright::automation::pads {

// A part's attributes, in order. item(name) is Nothing (null) when the part has no attribute of
// that name; names compare exactly.
class Attributes : public Collection<Attribute> {
 public:
  // Attributes.Delete: removes the attribute; the others keep their order. Error 9 when the part
  // has no attribute of that name.
  virtual void remove(const QString& name) = 0;
  // Attributes.Add: appends the attribute. Error 1004 when the part already has one of that name.
  virtual void add(const QString& name, const QString& value) = 0;
};

}  // namespace partwright::automation::pads
