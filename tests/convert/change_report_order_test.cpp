#include "convert/change_report_order.h"

#include "common/cell_text.h"
#include "common/designator_sort_key.h"
#include "common/sort_key_column.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>

namespace partwright::convert {
namespace {

// The order as the spreadsheet's two Sorts give it, each a stable sort comparing cell to cell.
std::vector<std::size_t> sortedBySheetRules(const ChangeReportKeys& keys, bool byDesignator) {
  std::vector<std::size_t> order(keys.values.size());
  std::iota(order.begin(), order.end(), 0);
  if (byDesignator) {
    std::vector<QString> designators;
    for (const Value& cell : keys.designators) designators.push_back(cellText(cell));
    const std::vector<int> ranks = designatorKeyRanks(designators);
    const SortKeyColumn designator(keys.designators);
    const SortKeyColumn footprint(keys.footprints);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      const int ra = ranks[a] == 0 ? INT_MAX : ranks[a];
      const int rb = ranks[b] == 0 ? INT_MAX : ranks[b];
      if (ra != rb) return ra < rb;
      const int c = designator.compare(a, b);
      return c != 0 ? c < 0 : footprint.compare(a, b) < 0;
    });
  }
  const SortKeyColumn sort1(keys.sort1);
  const SortKeyColumn sort2(keys.sort2);
  const SortKeyColumn values(keys.values);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    int c = sort1.compare(a, b);
    if (c == 0) c = sort2.compare(a, b);
    if (c == 0) c = values.compare(a, b);
    return c < 0;
  });
  return order;
}

// Row I of a list drawn from small pools of tricky cells, each column with its own stride so that
// the columns' ties fall on different rows: equal designator keys ("R1", "r1", "1R1"), rows
// without designator (empty, or a number's text of prefix digits only), texts the collation finds
// equal, empty cells and empty texts, and numbers, texts and booleans in one column.
ChangeReportKeys trickyList(std::size_t rows) {
  const std::vector<Value> designators = {Value("R1"),    Value("r1"), Value("1R1"), Value(),
                                          Value("C10"),   Value("C2"), Value(12),    Value("U1A"),
                                          Value("电阻1"), Value(""),   Value("R1"),  Value("IC99")};
  const std::vector<Value> footprints = {Value("0805"),   Value("0603"), Value("sot-23"),
                                         Value("SOT-23"), Value(),       Value(805)};
  const std::vector<Value> sortKeys = {Value(),     Value("A"),  Value("a"),  Value(1.0),
                                       Value(-0.0), Value(0.0),  Value(true), Value(false),
                                       Value(""),   Value("电"), Value("10"), Value(10.0)};
  const std::vector<Value> values = {Value("10K"), Value("10k"), Value("4K7"), Value(),
                                     Value(104),   Value("104"), Value("阻")};
  ChangeReportKeys keys;
  for (std::size_t i = 0; i < rows; ++i) {
    keys.designators.push_back(designators[(i * 5) % designators.size()]);
    keys.footprints.push_back(footprints[(i * 7 + i / 13) % footprints.size()]);
    keys.sort1.push_back(sortKeys[(i * 11 + i / 7) % sortKeys.size()]);
    keys.sort2.push_back(sortKeys[(i * 5 + i / 3) % sortKeys.size()]);
    keys.values.push_back(values[(i * 3 + i / 5) % values.size()]);
  }
  return keys;
}

// Short lists, and long ones whose columns are ranked on several threads.
TEST(ChangeReportOrder, EqualsTheOrderOfTheSheetsTwoSorts) {
  for (const std::size_t rows : {0, 1, 2, 7, 12, 60, 500, 40000}) {
    const ChangeReportKeys keys = trickyList(rows);
    for (const bool byDesignator : {false, true}) {
      EXPECT_EQ(changeReportOrder(keys, byDesignator), sortedBySheetRules(keys, byDesignator))
          << rows << " rows, by designator " << byDesignator;
    }
  }
}

}  // namespace
}  // namespace partwright::convert
