#include "compare/netlist_value_writes.h"

#include "handover/protel_netlist.h"

#include <QHash>
#include <QStringView>

namespace partwright::compare {

using handover::ProtelNetlist;

namespace {

// The designator lines of each designator in file order, as a chain: first[d] is the first line
// of d, next[k] the one after designator line k. One lookup per value instead of a walk over the
// whole file per value, and no allocation per designator.
class DesignatorIndex {
 public:
  explicit DesignatorIndex(const ProtelNetlist& netlist) : lines_(netlist.designatorLines()) {
    next_.assign(lines_.size(), -1);
    chains_.reserve(lines_.size());
    slots_.reserve(static_cast<qsizetype>(lines_.size()));
    for (std::size_t k = 0; k < lines_.size(); ++k) {
      const QStringView designator = netlist.lineView(lines_[k]);
      const auto line = static_cast<qsizetype>(k);
      const auto slot = slots_.constFind(designator);
      if (slot == slots_.constEnd()) {
        slots_.insert(designator, static_cast<qsizetype>(chains_.size()));
        chains_.push_back({line, line});
      } else {
        Chain& chain = chains_[static_cast<std::size_t>(*slot)];
        next_[static_cast<std::size_t>(chain.last)] = line;
        chain.last = line;
      }
    }
  }

  // Calls visit(line) for each designator line of DESIGNATOR in file order until it returns true.
  template <typename Visit>
  void forEach(QStringView designator, Visit&& visit) const {
    const auto found = slots_.constFind(designator);
    if (found == slots_.constEnd()) return;
    for (qsizetype k = chains_[static_cast<std::size_t>(*found)].first; k >= 0;
         k = next_[static_cast<std::size_t>(k)]) {
      if (visit(lines_[static_cast<std::size_t>(k)])) return;
    }
  }

 private:
  struct Chain {
    qsizetype first;
    qsizetype last;
  };
  std::vector<qsizetype> lines_;
  std::vector<qsizetype> next_;
  std::vector<Chain> chains_;
  // Views into the netlist's own text, which replacing comment lines leaves in place.
  QHash<QStringView, qsizetype> slots_;
};

}  // namespace

int writeReviewedValues(ProtelNetlist& netlist, const std::vector<DesignatorValue>& values) {
  const DesignatorIndex index(netlist);
  int replaced = 0;
  for (const DesignatorValue& entry : values) {
    if (entry.designator.isEmpty()) continue;
    index.forEach(entry.designator, [&](qsizetype j) {
      const qsizetype comment = j + ProtelNetlist::CommentOffset;
      if (netlist.lineView(comment) == entry.value) return false;
      netlist.replaceLine(comment, entry.value);
      ++replaced;
      return true;
    });
  }
  return replaced;
}

void carryBoardValues(ProtelNetlist& netlist, const std::vector<DesignatorValue>& parts) {
  QHash<QStringView, const QString*> firstValue;
  firstValue.reserve(static_cast<qsizetype>(parts.size()));
  for (const DesignatorValue& part : parts) {
    if (!firstValue.contains(part.designator)) firstValue.insert(part.designator, &part.value);
  }
  for (const qsizetype j : netlist.designatorLines()) {
    const auto found = firstValue.constFind(netlist.lineView(j));
    if (found != firstValue.constEnd()) {
      netlist.replaceLine(j + ProtelNetlist::CommentOffset, **found);
    }
  }
}

}  // namespace partwright::compare
