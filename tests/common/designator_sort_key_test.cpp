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
  // Codes of more than two digits are written whole; the zeros still go in after two digits a
  // letter, and a designator's length is its own, not that of its upper case ("ß" is "SS").
  EXPECT_EQ(designatorSortKey(QStringLiteral("R~1"), 4), "820012649");
  EXPECT_EQ(designatorSortKey(QStringLiteral("ä1"), 2), "196");
  EXPECT_EQ(designatorSortKey(QStringLiteral("ß"), 3), "83830000");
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

// The ranks of a list are the order of its keys as numbers, whatever the keys' lengths: keys longer
// than one machine word, keys that are all zeros, non-ASCII designators, and lists long enough to
// be keyed on several threads.
TEST(DesignatorSortKey, RanksOrderTheKeysAsNumbers) {
  const std::vector<QString> pool = {"R1",
                                     "r1",
                                     "1R1",
                                     "R10",
                                     "R01",
                                     "12",
                                     "0",
                                     "00",
                                     "",
                                     "9",
                                     "C5",
                                     "ü2",
                                     "Ü2",
                                     "ß",
                                     "SS",
                                     "R~1",
                                     "R{",
                                     "电阻1",
                                     "U1A",
                                     "U1",
                                     "IC100",
                                     "IC99",
                                     "R1-2",
                                     "R1-10",
                                     "CONN10002",
                                     "CONN1000",
                                     "ABCDEFGHIJKLMNOPQRSTU1",
                                     "ABCDEFGHIJKLMNOPQRSTU10",
                                     "abcdefghijklmnopqrstu2",
                                     "R"};
  for (const std::size_t length : {pool.size(), std::size_t{50000}}) {
    std::vector<QString> designators;
    for (std::size_t i = 0; i < length; ++i) designators.push_back(pool[(i * 7) % pool.size()]);
    qsizetype longest = 0;
    for (const QString& designator : designators) longest = std::max(longest, designator.size());
    const std::vector<int> ranks = designatorKeyRanks(designators);
    std::vector<std::size_t> probes;
    for (std::size_t k = 0; k < pool.size(); ++k) {
      probes.push_back(length - 1 - k * (length / pool.size()));
    }
    for (std::size_t a : probes) {
      const auto keyA = designatorSortKey(designators[a], longest);
      EXPECT_EQ(ranks[a] == 0, !keyA) << designators[a].toStdString();
      if (!keyA) continue;
      for (std::size_t b : probes) {
        const auto keyB = designatorSortKey(designators[b], longest);
        if (!keyB) continue;
        const int want = compareSortKeys(*keyA, *keyB);
        EXPECT_EQ((ranks[a] > ranks[b]) - (ranks[a] < ranks[b]), (want > 0) - (want < 0))
            << designators[a].toStdString() << " " << designators[b].toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace partwright
