#include "readers/allegro_netlist.h"

#include "readers/line_cuts.h"

namespace partwright::readers {

std::vector<NetlistEntry> AllegroNetlist::read(LineSource& lines) {
  std::vector<NetlistEntry> entries;
  QString line;
  while (lines.next(line)) {
    if (line.contains(u"$NETS")) {
      break;
    }
    if (line.contains(u"$PACKAGES")) {
      continue;
    }
    // The value starts after the first comma but its length runs from the last one, so with
    // several commas it comes out shorter (or empty).
    const qsizetype firstComma = cuts::first(line, u",");
    entries.push_back({
        .designator = cuts::afterLast(line, u" "),
        .footprint = cuts::beforeFirst(line, u","),
        .value =
            cuts::from(line, firstComma + 1, cuts::first(line, u"!") - cuts::last(line, u",") - 1),
    });
  }
  return entries;
}

}  // namespace partwright::readers
