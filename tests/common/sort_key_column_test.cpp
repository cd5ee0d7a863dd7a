#include "common/sort_key_column.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// The spreadsheet's rule stated directly, cell against cell, with the collator's own comparison.
int referenceCompare(const SortCollator& collator, const Value& x, const Value& y) {
  const auto kind = [](const Value& v) {
    if (v.isNumber()) return 0;
    if (v.isText()) return v.text().isEmpty() ? 3 : 1;
    return v.isBool() ? 2 : 3;
  };
  const int kx = kind(x);
  const int ky = kind(y);
  if (kx == 3 || ky == 3) return (kx == 3) - (ky == 3);
  if (kx != ky) return kx < ky ? -1 : 1;
  if (kx == 1) {
    const int order = collator.compare(x.text(), y.text());
    return (order > 0) - (order < 0);
  }
  const double a = kx == 0 ? x.number() : x.boolean();
  const double b = ky == 0 ? y.number() : y.boolean();
  return (a > b) - (a < b);
}

int sign(long long v) { return (v > 0) - (v < 0); }

// Ties, empty cells and empty texts, -0 and 0, the three kinds, texts the collation finds equal
// ("r1", "R1"), and a column long enough to be read in several blocks, whose dictionaries are
// joined: every pair of cells compares, and ranks, as the rule says, either way round.
TEST(SortKeyColumn, RanksAndComparisonsFollowTheRuleOnEveryPair) {
  const std::vector<Value> pool = {
      Value("r1"), Value("R1"),  Value(),         Value(""),       Value(0.0),    Value(-0.0),
      Value(-1.5), Value(1e300), Value(true),     Value(false),    Value("电阻"), Value("b"),
      Value("B"),  Value("10"),  Value(10.0),     Value("0805"),   Value("阿"),   Value(" "),
      Value("a-"), Value("a"),   Value("LED 红"), Value("LED 绿"), Value(2.0),    Value(true)};
  const SortCollator collator = makeSortCollator();
  for (const std::size_t length : {pool.size(), std::size_t{70001}}) {
    std::vector<Value> cells;
    // A stride prime to the pool's size puts every value in every block, in changing order.
    for (std::size_t i = 0; i < length; ++i) cells.push_back(pool[(i * 7) % pool.size()]);
    const SortKeyColumn column(cells);
    // Positions spread over the whole column, one for each value of the pool.
    std::vector<std::size_t> probes;
    for (std::size_t k = 0; k < pool.size(); ++k) {
      probes.push_back(length - 1 - k * (length / pool.size()));
    }
    for (std::size_t a : probes) {
      for (std::size_t b : probes) {
        const int want = referenceCompare(collator, cells[a], cells[b]);
        const bool oneEmpty = column.ranks()[a] == column.rankCount() - 1 ||
                              column.ranks()[b] == column.rankCount() - 1;
        SCOPED_TRACE(testing::Message() << length << ": " << a << " " << b);
        EXPECT_EQ(column.compare(a, b), want);
        EXPECT_EQ(column.compare(a, b, true), oneEmpty ? want : -want);
        EXPECT_EQ(sign(static_cast<long long>(column.ranks()[a]) - column.ranks()[b]), want);
        EXPECT_LT(column.ranks()[a], column.rankCount());
      }
    }
  }
}

// A sheet holds no NaN, but one must not break the order: it sorts after every other number.
TEST(SortKeyColumn, NotANumberSortsAfterTheNumbers) {
  const std::vector<Value> cells = {Value(std::nan("")), Value("a"), Value(1.0), Value(),
                                    Value(std::nan(""))};
  const SortKeyColumn column(cells);
  EXPECT_EQ(column.compare(0, 4), 0);
  EXPECT_GT(column.compare(0, 2), 0);
  EXPECT_LT(column.compare(0, 1), 0);
  EXPECT_LT(column.compare(0, 3), 0);
}

}  // namespace
}  // namespace partwright
