#include "compare/netlist_value_writes.h"

#include "handover/protel_netlist.h"

#include <QHash>

namespace partwright::compare {

using handover::ProtelNetlist;

namespace {

// The designator lines of each designator, in file order: a lookup per value instead of a walk
// over the whole file per value.
QHash<QString, std::vector<qsizetype>> designatorLineIndex(const ProtelNetlist& netlist) {
  QHash<QString, std::vector<qsizetype>> index;
  for (const qsizetype j : netlist.designatorLines()) index[netlist.line(j)].push_back(j);
  return index;
}

}  // namespace

int writeReviewedValues(ProtelNetlist& netlist, const std::vector<DesignatorValue>& values) {
  const QHash<QString, std::vector<qsizetype>> index = designatorLineIndex(netlist);
  int replaced = 0;
  for (const DesignatorValue& entry : values) {
    if (entry.designator.isEmpty()) continue;
    const auto found = index.constFind(entry.designator);
    if (found == index.constEnd()) continue;
    for (const qsizetype j : *found) {
      const qsizetype comment = j + ProtelNetlist::CommentOffset;
      if (netlist.line(comment) == entry.value) continue;
      netlist.replaceLine(comment, entry.value);
      ++replaced;
      break;
    }
  }
  return replaced;
}

void carryBoardValues(ProtelNetlist& netlist, const std::vector<DesignatorValue>& parts) {
  QHash<QString, QString> firstValue;
  firstValue.reserve(static_cast<qsizetype>(parts.size()));
  for (const DesignatorValue& part : parts) {
    if (!firstValue.contains(part.designator)) firstValue.insert(part.designator, part.value);
  }
  for (const qsizetype j : netlist.designatorLines()) {
    const auto found = firstValue.constFind(netlist.line(j));
    if (found != firstValue.constEnd()) {
      netlist.replaceLine(j + ProtelNetlist::CommentOffset, *found);
    }
  }
}

}  // namespace partwright::compare
