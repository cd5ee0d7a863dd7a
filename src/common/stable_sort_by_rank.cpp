/*
 * Sorts positions by counting them per rank, then placing them in their present order.
 */
#include "common/stable_sort_by_rank.h"

#include <utility>

namespace partwright {

void stableSortByRank(std::vector<std::size_t>& order, const std::vector<std::uint32_t>& ranks,
                      std::uint32_t rankCount) {
  std::vector<std::size_t> start(static_cast<std::size_t>(rankCount) + 1, 0);
  // Counted one slot up, so the running sum turns start[r] into rank r's first place: ranks 1, 0,
  // 1 give 0, 1, 3.
  for (std::size_t position : order) ++start[ranks[position] + 1];
  for (std::size_t r = 1; r < start.size(); ++r) start[r] += start[r - 1];
  std::vector<std::size_t> sorted(order.size());
  for (std::size_t position : order) sorted[start[ranks[position]]++] = position;
  order = std::move(sorted);
}

}  // namespace partwright
