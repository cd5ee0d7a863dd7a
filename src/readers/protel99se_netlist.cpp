#include "readers/protel99se_netlist.h"

namespace partwright::readers {

std::vector<NetlistEntry> Protel99seNetlist::read(LineSource& lines) {
  std::vector<NetlistEntry> entries;
  QString line;
  while (lines.next(line)) {
    if (line != u"[") {
      continue;
    }
    // A block cut short by the end of the file keeps the fields it has; the missing ones stay
    // empty.
    NetlistEntry entry;
    lines.next(entry.designator);
    lines.next(entry.footprint);
    lines.next(entry.value);
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace partwright::readers
