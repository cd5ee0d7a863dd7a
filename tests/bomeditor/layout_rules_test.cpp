#include "bomeditor/edit_box_places.h"
#include "bomeditor/standard_special_bom.h"

#include <gtest/gtest.h>

namespace partwright::bomeditor {
namespace {

TEST(PlaceEditBoxes, LaysTheBoxesOverTheirColumns) {
  const EditBoxPlaces now{{0, 5220, 0, 270},
                          {0, 5220, 0, 270},
                          {0, 5220, 0, 270},
                          {0, 5220, 0, 270},
                          {0, 5220, 0, 270}};
  const EditBoxPlaces placed = PlaceEditBoxes({800, 1250, 1250, 2500, 750, 750, 2500}, now);
  EXPECT_EQ(placed.text5, (TwipsRect{845, 5220, 1250, 270}));
  EXPECT_EQ(placed.text3, (TwipsRect{2095, 5220, 1250, 270}));
  EXPECT_EQ(placed.text2, (TwipsRect{3360, 5220, 2520, 270}));
  EXPECT_EQ(placed.text6, (TwipsRect{6585, 5220, 770, 270}));
  EXPECT_EQ(placed.text7, (TwipsRect{7335, 5220, 2520, 270}));
  // A widened 物料编码 moves everything to its right.
  const EditBoxPlaces wider = PlaceEditBoxes({800, 2000, 1250, 2500, 750, 750, 2500}, now);
  EXPECT_EQ(wider.text5.width, 2000);
  EXPECT_EQ(wider.text3.left, 2845);
}

// Standard BOM rows (A to G) of number, code, name, spec, unit, quantity and designators.
ValueTable block(std::initializer_list<std::array<const char*, 7>> rows) {
  ValueTable table(static_cast<int>(rows.size()), 7);
  int r = 0;
  for (const auto& row : rows) {
    ++r;
    for (int c = 1; c <= 7; ++c) {
      if (*row[c - 1]) table.at(r, c) = Value(QString::fromUtf8(row[c - 1]));
    }
  }
  return table;
}

TEST(StandardSpecialBom, SpreadsDesignatorsFromColumnG) {
  const ValueTable input =
      block({{"1", "R-1", "R0603", "10K", "PCS", "12", "R1,R2,R3,R4,R5,R6,R7,R8,R9,R10,R11,R12"},
             {"2", "C-1", "C0603", "1uF", "PCS", "0", ""},
             {"3", "C-2", "C0603", "1uF", "PCS", "6", ",C2"},
             {"Total:", "", "", "", "", "18", ""}});
  const handover::SpecialBomLayout layout = layoutStandardSpecialBom(input, 5, ",");
  EXPECT_EQ(layout.lastColumn(), 11);
  EXPECT_EQ(layout.lastRow(), 7);
  ASSERT_EQ(layout.lines.size(), 4u);
  EXPECT_EQ(layout.lines[0].firstRow, 2);
  EXPECT_EQ(layout.lines[0].lastRow, 4);
  const ValueTable& cells = layout.cells;
  EXPECT_EQ(cells.at(1, 6), Value("12"));
  EXPECT_EQ(cells.at(1, 7), Value("R1"));
  EXPECT_EQ(cells.at(2, 11), Value("R10"));
  EXPECT_EQ(cells.at(3, 8), Value("R12"));
  EXPECT_TRUE(cells.at(2, 6).isEmpty());   // 用量 only on the first row
  EXPECT_EQ(cells.at(5, 8), Value("C2"));  // a leading separator leaves G empty
  // The empty and the leading-separator lines are marked; the closing row is not.
  EXPECT_EQ(layout.highlighted, (std::vector<int>{5, 6}));
}

TEST(StandardSpecialBom, AcceptsFiveToTwentyCells) {
  const std::pair<std::optional<QString>, std::optional<int>> cases[] = {
      {QStringLiteral("5"), 5},
      {QStringLiteral("20"), 20},
      {QStringLiteral(" 7 "), 7},
      {QStringLiteral("4"), std::nullopt},
      {QStringLiteral("21"), std::nullopt},
      {QStringLiteral("abc"), std::nullopt},
      {QString(), std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& [answer, cells] : cases) {
    EXPECT_EQ(designatorCellsAnswer(answer), cells) << answer.value_or("<cancel>").toStdString();
  }
}

}  // namespace
}  // namespace partwright::bomeditor
