#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace partwright {

// Reorders ORDER, a list of positions, by RANKS[position] ascending, keeping the present order of
// positions with equal ranks (every rank below RANKCOUNT). A counting sort: linear in the list
// and the ranks, so sorting by several keys is one pass per key, the least significant first.
void stableSortByRank(std::vector<std::size_t>& order, const std::vector<std::uint32_t>& ranks,
                      std::uint32_t rankCount);

}  // namespace partwright
