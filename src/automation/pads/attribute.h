#pragma once

#include <QString>

namespace partwright::automation::pads {

// One attribute of a part. Its value (the default property) is the value text.
class Attribute {
 public:
  virtual ~Attribute() = default;

  virtual QString name() = 0;
  virtual QString value() = 0;
};

}  // namespace partwright::automation::pads
