#include "readers/pcad_netlist.h"

#include "readers/line_cuts.h"

namespace partwright::readers {

namespace {

// The value ends at the "." that opens the part-file suffix ("4.7uF.PRT"): the last "." before
// the designator, so that decimal points in the value and dots in the footprint do not cut it.
// Without such a "." after the first comma, the value ends at the line's first ".".
QString pcadValue(const QString& line) {
  const qsizetype firstComma = cuts::first(line, u",");
  const qsizetype lastBlank = cuts::last(line, u" ");
  const qsizetype suffixDot =
      lastBlank > 1 ? line.lastIndexOf(u'.', lastBlank - 2) + 1 : qsizetype{0};
  if (firstComma > 0 && suffixDot > firstComma) {
    return cuts::from(line, firstComma + 1, suffixDot - firstComma - 1);
  }
  return cuts::from(line, firstComma + 1, cuts::first(line, u".") - cuts::last(line, u",") - 1);
}

}  // namespace

std::vector<NetlistEntry> PcadNetlist::read(LineSource& lines) {
  std::vector<NetlistEntry> entries;
  QString line;
  while (lines.next(line)) {
    if (!line.contains(u"{I")) {
      continue;
    }
    const qsizetype firstBlank = cuts::first(line, u" ");
    entries.push_back({
        .designator = cuts::afterLast(line, u" "),
        .footprint = cuts::from(line, firstBlank + 1, cuts::first(line, u",") - firstBlank - 1),
        .value = pcadValue(line),
    });
  }
  return entries;
}

}  // namespace partwright::readers
