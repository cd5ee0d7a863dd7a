#include "readers/protel99se_netlist.h"

namespace partwright::readers {

std::vector<NetlistEntry> Protel99seNetlist::read(LineSource& lines) {
  std::vector<NetlistEntry> entries;
  // Only the fields of a block are kept; every other line is looked at, not copied.
  QStringView line;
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
