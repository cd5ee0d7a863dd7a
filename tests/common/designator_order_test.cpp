/*
 * Checks the natural order of designators, first pair by pair and then by sorting a list with
 * DesignatorLess.
 */
#include "common/designator_order.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>

namespace partwright {
namespace {

// Reduces a result to -1, 0 or 1, so the rows fix the order and not the size of the result.
int sign(int n) { return (n > 0) - (n < 0); }

TEST(DesignatorOrder, ComparesPrefixThenNumberByValueThenRest) {
  // Leading zeros decide last: R1 goes before R01A because of the rest, while R01 goes before R1.
  // The numbers with 20 and 21 digits exceed 64 bits.
  const struct {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {
      {"R2", "R10", -1},
      {"C5", "R1", -1},
      {"R1", "R1", 0},
      {"R1", "RN1", -1},
      {"U1A", "U1B", -1},
      {"R9", "R10A", -1},
      {"R10A", "R10", 1},
      {"R01", "R1", -1},
      {"R1", "R01A", -1},
      {"R007", "R7", -1},
      {"R0", "R00", -1},
      {"", "R1", -1},
      {"r1", "R1", 1},
      {"1", "R1", -1},
      {"R1-2", "R1-10", -1},
      {"IC99999999999999999999", "IC100000000000000000000", -1},
      {"IC100000000000000000001", "IC100000000000000000000", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sign(compareDesignators(c.a, c.b)), c.expected) << c.a << " vs " << c.b;
    // The swapped pair must give the opposite sign, as sorting relies on it.
    EXPECT_EQ(sign(compareDesignators(c.b, c.a)), -c.expected) << c.b << " vs " << c.a;
  }
}

TEST(DesignatorOrder, SortsAListNaturally) {
  QStringList list{"R10", "C5", "R2", "R1", "U1", "C10", "R01", "C1", "R1A", ""};
  std::stable_sort(list.begin(), list.end(), DesignatorLess{});
  EXPECT_EQ(list, (QStringList{"", "C1", "C5", "C10", "R01", "R1", "R1A", "R2", "R10", "U1"}));
}

}  // namespace
}  // namespace partwright
