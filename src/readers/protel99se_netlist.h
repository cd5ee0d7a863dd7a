#pragma once

#include "readers/line_source.h"
#include "readers/netlist_entry.h"

#include <vector>

namespace partwright::readers {

// Protel 99 SE / Altium Designer netlist (.net): each component block opens with a line that is
// exactly "[", followed by the designator, footprint and comment lines. Nets are passed over.
class Protel99seNetlist final {
 public:
  static std::vector<NetlistEntry> read(LineSource& lines);
};

}  // namespace partwright::readers
