#include "convert/change_report_order.h"

#include "common/cell_text.h"
#include "common/designator_sort_key.h"
#include "common/sort_key_column.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace partwright::convert {

namespace {

// Rows with equal designator keys are rare; only they need the text keys collated.
void orderTiesByText(const ChangeReportKeys& keys, std::vector<std::size_t>::iterator begin,
                     std::vector<std::size_t>::iterator end) {
  std::vector<Value> designators;
  std::vector<Value> footprints;
  for (auto i = begin; i != end; ++i) {
    designators.push_back(keys.designators[*i]);
    footprints.push_back(keys.footprints[*i]);
  }
  const SortKeyColumn byDesignator(designators);
  const SortKeyColumn byFootprint(footprints);
  std::vector<std::size_t> local(designators.size());
  std::iota(local.begin(), local.end(), 0);
  std::stable_sort(local.begin(), local.end(), [&](std::size_t a, std::size_t b) {
    const int order = byDesignator.compare(a, b);
    return order != 0 ? order < 0 : byFootprint.compare(a, b) < 0;
  });
  std::vector<std::size_t> rows(begin, end);
  for (std::size_t i = 0; i < local.size(); ++i) *(begin + static_cast<long>(i)) = rows[local[i]];
}

void orderByDesignator(const ChangeReportKeys& keys, std::vector<std::size_t>& order) {
  std::vector<QString> designators;
  designators.reserve(keys.designators.size());
  for (const Value& cell : keys.designators) designators.push_back(cellText(cell));
  std::vector<int> ranks = designatorKeyRanks(designators);
  for (int& rank : ranks) {
    if (rank == 0) rank = INT_MAX;  // no key: after all keys
  }
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return ranks[a] < ranks[b]; });
  for (auto run = order.begin(); run != order.end();) {
    auto next = run + 1;
    while (next != order.end() && ranks[*next] == ranks[*run]) ++next;
    if (next - run > 1) orderTiesByText(keys, run, next);
    run = next;
  }
}

void orderByValue(const ChangeReportKeys& keys, std::vector<std::size_t>& order) {
  const SortKeyColumn sort1(keys.sort1);
  const SortKeyColumn sort2(keys.sort2);
  const SortKeyColumn values(keys.values);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    int c = sort1.compare(a, b);
    if (c == 0) c = sort2.compare(a, b);
    if (c == 0) c = values.compare(a, b);
    return c < 0;
  });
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
