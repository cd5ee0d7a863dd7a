#include "common/stable_sort_by_rank.h"

#include <gtest/gtest.h>

namespace partwright {
namespace {

// Equal ranks keep the order they come in (not the order of their positions), unused ranks
// between them change nothing, and a list of some positions only sorts those.
TEST(StableSortByRank, SortsByRankKeepingTheOrderOfEqualRanks) {
  const std::vector<std::uint32_t> ranks = {3, 0, 3, 9, 0, 3};
  std::vector<std::size_t> order = {5, 4, 3, 2, 1, 0};
  stableSortByRank(order, ranks, 10);
  EXPECT_EQ(order, (std::vector<std::size_t>{4, 1, 5, 2, 0, 3}));

  std::vector<std::size_t> some = {3, 0};
  stableSortByRank(some, ranks, 10);
  EXPECT_EQ(some, (std::vector<std::size_t>{0, 3}));

  std::vector<std::size_t> none;
  stableSortByRank(none, ranks, 10);
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace partwright
