#pragma once

#include "readers/line_source.h"
#include "readers/netlist_entry.h"

#include <vector>

namespace partwright::readers {

// OrCAD component file in Mentor EE format (.CMP): trimmed lines "DESIGNATOR FOOTPRINT,VALUE"
// up to the first empty line; lines holding "# " are comments.
class MentorComponentFile final {
 public:
  static std::vector<NetlistEntry> read(LineSource& lines);
};

}  // namespace partwright::readers
