/*
 * Assigns runs of columns to a ColumnRuns in order and compares the value each column ends up
 * with, as forEachColumn reports it, with a map written out by hand.
 */
#include "builtin/sheets/files/column_runs.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

namespace partwright::builtin::sheets {
namespace {

// Later runs override earlier ones exactly where they meet; the rest of each earlier run stays.
TEST(ColumnRuns, ALaterRunOverridesOnlyWhereItMeetsTheEarlierOnes) {
  using Assign = std::tuple<int, int, int>;  // first, last, value
  const struct {
    const char* label;
    std::vector<Assign> assigns;
    std::map<int, int> expected;
  } cases[] = {
      {"inside", {{1, 5, 1}, {2, 3, 2}}, {{1, 1}, {2, 2}, {3, 2}, {4, 1}, {5, 1}}},
      {"over the end", {{1, 3, 1}, {3, 5, 2}}, {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}}},
      {"over the start", {{3, 5, 1}, {1, 3, 2}}, {{1, 2}, {2, 2}, {3, 2}, {4, 1}, {5, 1}}},
      {"over several",
       {{1, 1, 1}, {3, 3, 2}, {5, 6, 3}, {2, 5, 4}},
       {{1, 1}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 3}}},
      {"the same run again", {{2, 4, 1}, {2, 4, 2}}, {{2, 2}, {3, 2}, {4, 2}}},
      {"apart", {{1, 1, 1}, {16384, 16384, 2}}, {{1, 1}, {16384, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ColumnRuns<int> runs;
    // List order matters, as the last run wins. In "over several", 2..5 replaces column 3 and cuts
    // 5..6 down to 6, so column 6 keeps 3.
    for (const auto& [first, last, value] : c.assigns) runs.assign(first, last, value);
    // Comparing whole maps also catches columns nobody assigned: "apart" may report nothing
    // between 1 and 16384.
    std::map<int, int> columns;
    runs.forEachColumn([&](int column, int value) { columns[column] = value; });
    EXPECT_EQ(columns, c.expected);
  }
}

}  // namespace
}  // namespace partwright::builtin::sheets
