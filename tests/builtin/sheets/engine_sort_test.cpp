/*
 * Sorts small blocks through the worksheet interface and checks where the rows end up. The usual
 * pattern writes the keys in column A and a tag with the source row number beside them, sorts both
 * columns together, and reads the tags or values back. An expected list of tags is therefore the
 * source rows in their new order, which also shows whether rows with equal keys swapped.
 */
#include "engine_fixture.h"

namespace partwright::builtin::sheets {
namespace {

using automation::sheets::SortHeader;
using automation::sheets::SortOrder;
using Sort = EngineTest;

// Writes column A from VALUES and a running tag in B, so stability shows.
void fill(automation::sheets::Worksheet& ws, const std::vector<Value>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    ws.cells(static_cast<int>(i) + 1, 1)->setValue(values[i]);
    ws.cells(static_cast<int>(i) + 1, 2)->setValue(static_cast<int>(i) + 1);
  }
}

std::vector<int> tags(automation::sheets::Worksheet& ws, int rows) {
  std::vector<int> out;
  for (int r = 1; r <= rows; ++r) out.push_back(static_cast<int>(ws.cells(r, 2)->value().number()));
  return out;
}

TEST_F(Sort, NumbersThenTextsThenBooleansThenBlanks) {
  ws->columns(1)->setNumberFormat("@");  // keep "10" a text
  fill(*ws, {Value(true), Value("b"), Value(), Value(10.0), Value("10"), Value(-2.5), Value("A"),
             Value(false)});
  ws->range("A1:B8")->sort({.key1 = ws->range("A1")});
  // -2.5, 10, "10", "A", "b", FALSE, TRUE, blank
  EXPECT_EQ(tags(*ws, 8), (std::vector<int>{6, 4, 5, 7, 2, 8, 1, 3}));
}

TEST_F(Sort, DescendingKeepsBlanksLast) {
  fill(*ws, {Value(1.0), Value(), Value(3.0), Value("x")});
  // Descending turns the order of the types round as well: the text (tag 4) comes before 3 and 1.
  // The blank (tag 2) is not reversed and stays at the end.
  ws->range("A1:B4")->sort({.key1 = ws->range("A1"), .order1 = SortOrder::Descending});
  EXPECT_EQ(tags(*ws, 4), (std::vector<int>{4, 3, 1, 2}));
}

TEST_F(Sort, TextsIgnoreCaseStablyAndChineseGoesByPinyin) {
  fill(*ws, {"b", "B", "a", "中", "阿", "电阻", "电容", "A"});
  ws->range("A1:B8")->sort({.key1 = ws->range("A1")});
  std::vector<QString> order;
  for (int r = 1; r <= 8; ++r) order.push_back(ws->cells(r, 1)->value().text());
  // Latin first; pinyin among the Chinese: a (阿), dian rong (电容), dian zu (电阻), zhong (中).
  // Equal letters keep their order.
  const std::vector<QString> expected = {"a", "A", "b", "B", "阿", "电容", "电阻", "中"};
  EXPECT_EQ(order, expected);
}

TEST_F(Sort, ThreeKeysHeaderRowAndStability) {
  const char* rows[][3] = {{"k1", "k2", "k3"}, {"2", "b", "x"}, {"1", "b", "y"}, {"2", "a", "z"},
                           {"1", "b", "x"},    {"", "a", "a"},  {"1", "b", "x"}};
  // Column D gets the source index, so the header is 0 and the data rows are 1 to 6.
  for (int r = 0; r < 7; ++r) {
    for (int c = 0; c < 3; ++c) ws->cells(r + 1, c + 1)->setValue(rows[r][c]);
    ws->cells(r + 1, 4)->setValue(r);
  }
  // Key 1 equal to 1 gathers rows 2, 4 and 6; they tie on key 2, and the descending key 3 puts "y"
  // (2) before "x". Rows 4 and 6 are equal in all three keys and keep their order. Then come 3 and
  // 1, split by key 2, and row 5 with its blank key goes last.
  ws->range("A1:D7")->sort({.key1 = ws->range("A2"),
                            .key2 = ws->range("B2"),
                            .key3 = ws->range("C2"),
                            .order3 = SortOrder::Descending,
                            .header = SortHeader::Yes});
  std::vector<int> got;
  for (int r = 1; r <= 7; ++r) got.push_back(static_cast<int>(ws->cells(r, 4)->value().number()));
  EXPECT_EQ(got, (std::vector<int>{0, 2, 4, 6, 3, 1, 5}));
  EXPECT_EQ(at("A1"), Value("k1"));
}

TEST_F(Sort, FormatsMoveWithTheirRowsAndOtherColumnsStay) {
  fill(*ws, {2, 1});
  ws->range("A1")->interior()->setColor(255);
  put("D1", "stay");
  ws->range("A1:B2")->sort({.key1 = ws->range("A1")});
  EXPECT_EQ(ws->range("A2")->interior()->color(), 255);
  EXPECT_EQ(at("D1"), Value("stay"));
}

TEST_F(Sort, KeyOutsideTheRangeIsRefused) {
  fill(*ws, {2, 1});
  // Column C lies beside A1:B2, so the key names no column of the sorted block.
  EXPECT_EQ(errorOf([&] { ws->range("A1:B2")->sort({.key1 = ws->range("C1")}); }), 1004);
}

}  // namespace
}  // namespace partwright::builtin::sheets
