#include "convert/change_report_order.h"

#include "common/cell_text.h"
#include "common/designator_sort_key.h"
#include "common/parallel_chunks.h"
#include "common/sort_key_column.h"
#include "common/stable_sort_by_rank.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

namespace partwright::convert {

namespace {

using Run = std::pair<std::size_t, std::size_t>;  // [first, last) of positions in an order

// The runs of two or more rows with equal ranks in ORDER, which is sorted by RANKS.
std::vector<Run> equalRuns(const std::vector<std::size_t>& order,
                           const std::vector<std::uint32_t>& ranks) {
  std::vector<Run> runs;
  for (std::size_t first = 0; first < order.size();) {
    std::size_t last = first + 1;
    while (last < order.size() && ranks[order[last]] == ranks[order[first]]) ++last;
    if (last - first > 1) runs.emplace_back(first, last);
    first = last;
  }
  return runs;
}

// Rows with equal designator keys are rare; only they need the text keys collated, all of them
// in one go. The rows of RUNS, one after the other, as their designator and footprint ranks.
std::vector<std::uint64_t> textKeysOfRuns(const ChangeReportKeys& keys,
                                          const std::vector<std::size_t>& order,
                                          const std::vector<Run>& runs) {
  std::vector<Value> designators;
  std::vector<Value> footprints;
  for (const auto& [first, last] : runs) {
    for (std::size_t i = first; i < last; ++i) {
      designators.push_back(keys.designators[order[i]]);
      footprints.push_back(keys.footprints[order[i]]);
    }
  }
  const SortKeyColumn byDesignator(designators);
  const SortKeyColumn byFootprint(footprints);
  std::vector<std::uint64_t> textKeys(designators.size());
  for (std::size_t i = 0; i < textKeys.size(); ++i) {
    textKeys[i] = std::uint64_t{byDesignator.ranks()[i]} << 32 | byFootprint.ranks()[i];
  }
  return textKeys;
}

// Orders each run of equal designator keys by designator text, then footprint, stably.
void orderTiesByText(const ChangeReportKeys& keys, const std::vector<std::uint32_t>& ranks,
                     std::vector<std::size_t>& order) {
  const std::vector<Run> runs = equalRuns(order, ranks);
  if (runs.empty()) return;
  const std::vector<std::uint64_t> textKeys = textKeysOfRuns(keys, order, runs);
  std::size_t firstKey = 0;
  for (const auto& [first, last] : runs) {
    std::vector<std::size_t> local(last - first);
    std::iota(local.begin(), local.end(), firstKey);
    std::stable_sort(local.begin(), local.end(),
                     [&](std::size_t a, std::size_t b) { return textKeys[a] < textKeys[b]; });
    const std::vector<std::size_t> rows(order.begin() + static_cast<long>(first),
                                        order.begin() + static_cast<long>(last));
    for (std::size_t i = 0; i < local.size(); ++i) order[first + i] = rows[local[i] - firstKey];
    firstKey += last - first;
  }
}

// The designator ranks with the designators without key after all keys.
std::vector<std::uint32_t> designatorRanks(const ChangeReportKeys& keys) {
  std::vector<QString> designators(keys.designators.size());
  forEachChunk(designators.size(), [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) designators[i] = cellText(keys.designators[i]);
  });
  const std::vector<int> keyRanks = designatorKeyRanks(designators);
  const int noKey = keyRanks.empty() ? 0 : *std::max_element(keyRanks.begin(), keyRanks.end()) + 1;
  std::vector<std::uint32_t> ranks(keyRanks.size());
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    ranks[i] = static_cast<std::uint32_t>(keyRanks[i] == 0 ? noKey : keyRanks[i]);
  }
  return ranks;
}

void orderByDesignator(const ChangeReportKeys& keys, std::vector<std::size_t>& order) {
  const std::vector<std::uint32_t> ranks = designatorRanks(keys);
  const std::uint32_t rankCount =
      ranks.empty() ? 0 : *std::max_element(ranks.begin(), ranks.end()) + 1;
  stableSortByRank(order, ranks, rankCount);
  orderTiesByText(keys, ranks, order);
}

void orderByValue(const ChangeReportKeys& keys, std::vector<std::size_t>& order) {
  // One stable pass per key, the least significant first: the value, Sort2, then Sort1.
  for (const std::vector<Value>* column : {&keys.values, &keys.sort2, &keys.sort1}) {
    const SortKeyColumn key(*column);
    stableSortByRank(order, key.ranks(), key.rankCount());
  }
}

}  // namespace

std::vector<std::size_t> changeReportOrder(const ChangeReportKeys& keys, bool byDesignator) {
  std::vector<std::size_t> order(keys.values.size());
  std::iota(order.begin(), order.end(), 0);
  if (byDesignator) orderByDesignator(keys, order);
  orderByValue(keys, order);
  return order;
}

}  // namespace partwright::convert
