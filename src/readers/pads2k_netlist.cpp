/*
 * Cuts PADS2K part lines into entries by their blanks and first comma, one line at a time.
 */
#include "readers/pads2k_netlist.h"

#include "readers/line_cuts.h"

namespace partwright::readers {

std::vector<NetlistEntry> Pads2kNetlist::read(LineSource& lines) {
  std::vector<NetlistEntry> entries;
  QString line;
  while (lines.next(line)) {
    if (line.isEmpty()) {
      break;
    }
    if (line.contains(u"*PA")) {
      continue;
    }
    // In "R1 0603,10K" the last blank is character 3 and the comma character 8, so 8 - 3 - 1 = 4
    // characters give "0603".
    const qsizetype lastBlank = cuts::last(line, u" ");
    entries.push_back({
        .designator = cuts::beforeFirst(line, u" "),
        .footprint = cuts::from(line, lastBlank + 1, cuts::first(line, u",") - lastBlank - 1),
        .value = cuts::afterFirst(line, u","),
    });
  }
  return entries;
}

}  // namespace partwright::readers
