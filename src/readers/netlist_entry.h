#pragma once

#include <QString>

namespace partwright::readers {

// One part as a netlist line rule cut it out of the file. The running number and the quantity 1
// are added when the entries are written, so a rule only yields what the file holds.
struct NetlistEntry {
  QString designator;
  QString footprint;
  QString value;

  friend bool operator==(const NetlistEntry&, const NetlistEntry&) = default;
};

}  // namespace partwright::readers
