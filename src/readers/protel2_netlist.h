#pragma once

#include "readers/line_source.h"
#include "readers/netlist_entry.h"

#include <vector>

namespace partwright::readers {

// OrCAD netlist in Protel2 format (.net). The component blocks before the first net (the first
// line "(") are of fixed length: the keyword line "DESIGNATOR" stands every 58 lines from the
// third line on, followed by the designator, an unused line, the footprint, an unused line and the
// value. Only those keyword positions are looked at.
class Protel2Netlist final {
 public:
  static std::vector<NetlistEntry> read(LineSource& lines);
};

}  // namespace partwright::readers
