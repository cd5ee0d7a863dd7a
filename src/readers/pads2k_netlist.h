#pragma once

#include "readers/line_source.h"
#include "readers/netlist_entry.h"

#include <vector>

namespace partwright::readers {

// OrCAD netlist in PADS2K format (.asc): untrimmed lines "DESIGNATOR FOOTPRINT,VALUE" up to the
// first empty line; lines holding "*PA" are section headers.
class Pads2kNetlist final {
 public:
  static std::vector<NetlistEntry> read(LineSource& lines);
};

}  // namespace partwright::readers
