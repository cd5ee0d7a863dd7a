#pragma once

#include <QString>

namespace partwright::automation::pads {

// A via of a board.
class Via {
 public:
  virtual ~Via() = default;

  virtual double positionX() = 0;
  virtual double positionY() = 0;
  // The net's name; "" when the via is on no net.
  virtual QString netName() = 0;
};

}  // namespace partwright::automation::pads
