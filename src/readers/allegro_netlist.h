#pragma once

#include "readers/line_source.h"
#include "readers/netlist_entry.h"

#include <vector>

namespace partwright::readers {

// OrCAD netlist in Allegro format (.net): every line up to the first that contains "$NETS" is a
// package line "FOOTPRINT,VALUE! ... DESIGNATOR", except the "$PACKAGES" line.
class AllegroNetlist final {
 public:
  static std::vector<NetlistEntry> read(LineSource& lines);
};

}  // namespace partwright::readers
