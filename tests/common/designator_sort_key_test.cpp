#include "common/designator_sort_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>

namespace partwright {
namespace {

TEST(DesignatorSortKey, WorkedExample) {
  // Longest designator 3: codes of the letters, zeros for the missing characters, the rest.
  EXPECT_EQ(designatorSortKey(QStringLiteral("R1"), 3), "820049");
  EXPECT_EQ(designatorSortKey(QStringLiteral("R10"), 3), "824948");
  EXPECT_EQ(designatorSortKey(QStringLiteral("R2"), 3), "820050");
  EXPECT_EQ(designatorSortKey(QStringLiteral("C5"), 3), "670053");
  EXPECT_EQ(designatorSortKey(QStringLiteral("2R1"), 3), "820049");  // prefix digit skipped
  EXPECT_EQ(designatorSortKey(QStringLiteral("r1"), 3), "820049");
  EXPECT_EQ(designatorSortKey(QStringLiteral("12"), 3), "");  // prefix digits only: the key 0
  EXPECT_EQ(designatorSortKey(QString(), 3), std::nullopt);
  // A 0 ends nothing: 1 after 0 is still a prefix digit while no letter came.
  EXPECT_EQ(designatorSortKey(QStringLiteral("01R"), 3), "480082");
}

// The order the conversion gives a list: by key, keys equal by the designator text, no key last.
std::vector<QString> ordered(std::vector<QString> designators) {
  const std::vector<int> ranks = designatorKeyRanks(designators);
  std::vector<std::size_t> order(designators.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const int ra = ranks[a] == 0 ? INT_MAX : ranks[a];
    const int rb = ranks[b] == 0 ? INT_MAX : ranks[b];
    if (ra != rb) return ra < rb;
    return designators[a] < designators[b];
  });
  std::vector<QString> result;
  for (std::size_t i : order) result.push_back(designators[i]);
  return result;
}

TEST(DesignatorSortKey, OrdersLists) {
  struct Case {
    std::vector<QString> input;
    std::vector<QString> expected;
  };
  const Case cases[] = {
      {{"R10", "R1", "R2", "C5", "2R1"}, {"C5", "2R1", "R1", "R2", "R10"}},
      {{"R100", "R11", "R9", "R10", "R2", "R1"}, {"R1", "R2", "R9", "R10", "R11", "R100"}},
      {{"CN1", "C10", "C1"}, {"C1", "C10", "CN1"}},
      {{"R5", "2R5", "1R5"}, {"1R5", "2R5", "R5"}},
      {{"", "R1", "12"}, {"12", "R1", ""}},
      {{"U1"}, {"U1"}},
      // Longer than seven characters: a double would merge these keys, the digits do not.
      {{"CONN10002", "CONN10001", "CONN1000"}, {"CONN1000", "CONN10001", "CONN10002"}},
      {{"ABCDEFGH10", "ABCDEFGH9"}, {"ABCDEFGH9", "ABCDEFGH10"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ordered(c.input), c.expected) << c.input.front().toStdString();
}

TEST(DesignatorSortKey, EqualKeysShareARank) {
  const std::vector<int> ranks =
      designatorKeyRanks({QStringLiteral("R5"), QStringLiteral("1R5"), QStringLiteral("C1"),
                          QString(), QStringLiteral("r5")});
  EXPECT_EQ(ranks, (std::vector<int>{2, 2, 1, 0, 2}));
}

}  // namespace
}  // namespace partwright
