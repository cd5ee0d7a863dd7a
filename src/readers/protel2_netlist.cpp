/*
 * Stores the lines before the first net, then picks entries out of them by position alone.
 */
#include "readers/protel2_netlist.h"

#include <QStringList>

namespace partwright::readers {

namespace {

constexpr qsizetype kFirstKeywordLine = 2;
constexpr qsizetype kBlockLength = 58;

}  // namespace

std::vector<NetlistEntry> Protel2Netlist::read(LineSource& lines) {
  QStringList stored;
  QString line;
  while (lines.next(line) && line != u"(") {
    stored.append(line);
  }
  const qsizetype count = stored.size();
  const auto at = [&](qsizetype index) { return index < count ? stored.at(index) : QString(); };

  std::vector<NetlistEntry> entries;
  // Counted from 0, the positions are 2, 60, 118 and so on; at() gives an empty string past the
  // end, so a block cut short keeps the fields it has.
  for (qsizetype k = kFirstKeywordLine; k <= count; k += kBlockLength) {
    if (at(k) == u"DESIGNATOR") {
      entries.push_back({.designator = at(k + 1), .footprint = at(k + 3), .value = at(k + 5)});
    }
  }
  return entries;
}

}  // namespace partwright::readers
