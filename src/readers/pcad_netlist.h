#pragma once

#include "readers/line_source.h"
#include "readers/netlist_entry.h"

#include <vector>

namespace partwright::readers {

// OrCAD netlist in PCAD format (.net): the instance lines holding "{I", as
// "{I FOOTPRINT,VALUE.PRT DESIGNATOR".
class PcadNetlist final {
 public:
  static std::vector<NetlistEntry> read(LineSource& lines);
};

}  // namespace partwright::readers
