#pragma once

#include "bomeditor/twips_rect.h"

#include <array>

namespace partwright::bomeditor {

// Where the edit boxes lie over the grid's columns, from the widths of its columns 1 to 7 and the
// boxes' present places (their tops and heights stay): Text5 over 物料编码, Text3 over 物料名称,
// Text2 over 物料规格, Text6 over 用量 and Text7 over 位号.
struct EditBoxPlaces {
  TwipsRect text5;
  TwipsRect text3;
  TwipsRect text2;
  TwipsRect text6;
  TwipsRect text7;
};

EditBoxPlaces PlaceEditBoxes(const std::array<int, 7>& columnWidths, const EditBoxPlaces& now);

}  // namespace partwright::bomeditor
