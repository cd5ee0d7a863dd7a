/*
 * Trims each line before testing it, so that a line of blanks alone also ends the list, then cuts
 * the three fields out by the positions of blanks and commas.
 */
#include "readers/mentor_component_file.h"

#include "readers/line_cuts.h"

namespace partwright::readers {

std::vector<NetlistEntry> MentorComponentFile::read(LineSource& lines) {
  std::vector<NetlistEntry> entries;
  QString raw;
  while (lines.next(raw)) {
    const QString line = cuts::trimBlanks(raw);
    if (line.isEmpty()) {
      break;
    }
    if (line.contains(u"# ")) {
      continue;
    }
    // In "R1 0805,10K" the last blank is at 3 and the comma at 8, so the footprint is 8 - 3 - 1 =
    // 4 units from position 4: "0805".
    const qsizetype lastBlank = cuts::last(line, u" ");
    entries.push_back({
        .designator = cuts::beforeFirst(line, u" "),
        .footprint = cuts::from(line, lastBlank + 1, cuts::first(line, u",") - lastBlank - 1),
        .value = cuts::afterLast(line, u","),
    });
  }
  return entries;
}

}  // namespace partwright::readers
