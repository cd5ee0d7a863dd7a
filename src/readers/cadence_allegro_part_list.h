#pragma once

#include "readers/line_source.h"
#include "readers/netlist_entry.h"

#include <vector>

namespace partwright::readers {

// Cadence Allegro part list (.txt): lines "'FOOTPRINT'!...!'VALUE'; REF1 REF2 ..." up to the net
// section ("$NETS"). A designator list that ends with "," goes on in the next line. Each
// designator gives one entry.
class CadenceAllegroPartList final {
 public:
  static std::vector<NetlistEntry> read(LineSource& lines);
};

}  // namespace partwright::readers
