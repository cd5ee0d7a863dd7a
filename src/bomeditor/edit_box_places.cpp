/*
 * Computes the left edge and width of five edit boxes from the grid's column widths, passing their
 * tops and heights through.
 */
#include "bomeditor/edit_box_places.h"

namespace partwright::bomeditor {

namespace {

int leftOf(const std::array<int, 7>& widths, int column) {
  int left = 0;
  // Widths of 800 and 1250 before it put column 3 at 2050; with its offset of 45, text3 then
  // starts at 2095.
  for (int c = 1; c < column; ++c) left += widths[static_cast<std::size_t>(c - 1)];
  return left;
}

TwipsRect over(const std::array<int, 7>& widths, int column, int extraWidth, int offset,
               TwipsRect box) {
  box.left = leftOf(widths, column) + offset;
  box.width = widths[static_cast<std::size_t>(column - 1)] + extraWidth;
  return box;
}

}  // namespace

EditBoxPlaces PlaceEditBoxes(const std::array<int, 7>& columnWidths, const EditBoxPlaces& now) {
  return {.text5 = over(columnWidths, 2, 0, 45, now.text5),
          .text3 = over(columnWidths, 3, 0, 45, now.text3),
          .text2 = over(columnWidths, 4, 20, 60, now.text2),
          .text6 = over(columnWidths, 6, 20, 35, now.text6),
          .text7 = over(columnWidths, 7, 20, 35, now.text7)};
}

}  // namespace partwright::bomeditor
