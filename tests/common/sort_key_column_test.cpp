#include "common/sort_key_column.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace partwright {
namespace {

std::vector<Value> sorted(const std::vector<Value>& cells, bool descending) {
  const SortKeyColumn column(cells);
  std::vector<std::size_t> order(cells.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return column.compare(a, b, descending) < 0;
  });
  std::vector<Value> out;
  for (std::size_t i : order) out.push_back(cells[i]);
  return out;
}

// Latin text before Chinese text, as the spreadsheet programs sort.
TEST(SortKeyColumn, NumbersThenTextsThenBooleansWithEmptiesLast) {
  const std::vector<Value> cells = {Value("b"),    Value(),      Value(true), Value(10.0),
                                    Value("A"),    Value(""),    Value(2.0),  Value(false),
                                    Value("电阻"), Value("电容")};
  const std::vector<Value> ascending = {Value(2.0),    Value(10.0),   Value("A"),   Value("b"),
                                        Value("电容"), Value("电阻"), Value(false), Value(true),
                                        Value(),       Value("")};
  EXPECT_EQ(sorted(cells, false), ascending);
  const std::vector<Value> descending = {Value(true), Value(false), Value("电阻"), Value("电容"),
                                         Value("b"),  Value("A"),   Value(10.0),   Value(2.0),
                                         Value(),     Value("")};
  EXPECT_EQ(sorted(cells, true), descending);
}

// Each row: texts in their ascending order. Latin goes before Chinese at the first place where
// the texts differ, also after a common beginning; among Chinese texts pinyin decides.
TEST(SortKeyColumn, LatinBeforeChineseAndPinyinAmongChinese) {
  const std::vector<std::vector<const char*>> orders = {
      {"R1", "电阻"},
      {"zz", "阿"},
      {"10K R", "10K 电阻"},
      {"0805", "C-0603", "Resister", "电容"},
      {"阿", "电容", "电阻", "中"},
      {"LED 红", "LED 绿"},
      {"a", "B", "c", "安", "北"},
  };
  for (const auto& expected : orders) {
    std::vector<Value> cells;
    for (auto it = expected.rbegin(); it != expected.rend(); ++it) cells.emplace_back(*it);
    std::vector<Value> want;
    for (const char* text : expected) want.emplace_back(text);
    EXPECT_EQ(sorted(cells, false), want) << expected.front() << " .. " << expected.back();
  }
}

TEST(SortKeyColumn, TextsDifferingOnlyInCaseAreEqualSoTheSortStaysStable) {
  const std::vector<Value> cells = {Value("r1"), Value("R1"), Value("r1")};
  const SortKeyColumn column(cells);
  EXPECT_EQ(column.compare(0, 1), 0);
  EXPECT_EQ(column.compare(1, 2), 0);
}

}  // namespace
}  // namespace partwright
