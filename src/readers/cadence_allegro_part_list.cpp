#include "readers/cadence_allegro_part_list.h"

#include "readers/line_cuts.h"

#include <QStringList>

namespace partwright::readers {

namespace {

// A line that ends with "," goes on in the next line, joined without a blank. At the end of the
// file the dangling comma is dropped, as there is nothing left to join.
QString joinContinuations(QString line, LineSource& lines) {
  QString next;
  while (line.endsWith(u',')) {
    line.chop(1);
    if (!lines.next(next)) {
      return cuts::trimBlanks(line);
    }
    line = cuts::trimBlanks(line + next);
  }
  return line;
}

// Field 0 is the footprint as written; field 2 holds "VALUE;" and the designators separated by
// blanks. The text before the first blank of the list is never a designator. A line with fewer
// than three fields holds no designator list and gives nothing.
void readPartLine(const QString& line, std::vector<NetlistEntry>& entries) {
  const QStringList fields = line.split(u'!');
  if (fields.size() < 3) {
    return;
  }
  const QStringList pieces = (fields.at(2) + u';').split(u';');
  QString value = pieces.at(0);
  value.remove(u'\'');
  value = cuts::trimBlanks(value);
  const QStringList designators = (pieces.at(1) + u' ').split(u' ');
  for (qsizetype i = 1; i < designators.size(); ++i) {
    if (!cuts::trimBlanks(designators.at(i)).isEmpty()) {
      entries.push_back(
          {.designator = designators.at(i), .footprint = fields.at(0), .value = value});
    }
  }
}

}  // namespace

std::vector<NetlistEntry> CadenceAllegroPartList::read(LineSource& lines) {
  std::vector<NetlistEntry> entries;
  QString line;
  if (!lines.next(line)) {
    return entries;
  }
  // Only the first line of the file is trimmed as read; later part lines keep leading blanks in
  // their footprint.
  line = cuts::trimBlanks(line);
  do {
    if (line.contains(u"$NETS")) {
      break;
    }
    if (line.contains(u'!')) {
      readPartLine(joinContinuations(line, lines), entries);
    }
  } while (lines.next(line));
  return entries;
}

}  // namespace partwright::readers
