#pragma once

#include "common/value.h"

namespace partwright::handover {

// The part list of the Format BOM path, sheet 2 of its workbook, one part a row under a header
// row; the conversion and the split report read it by column position. The PADS Layout source
// writes A to M (the table 16 columns wide), the Altium source's export brings N "Value-KEY".
namespace format_bom_list {
constexpr int Sheet = 2;
constexpr int Columns = 16;
constexpr int HeaderFill = 9478398;  // RGB(254, 160, 144)
}  // namespace format_bom_list

namespace format_bom_column {
constexpr int Number = 1;       // A "No."
constexpr int Value = 2;        // B "Value"
constexpr int Footprint = 3;    // C "PartDecal"
constexpr int Quantity = 4;     // D "Qty"
constexpr int Designator = 5;   // E "RefDes"
constexpr int PartClass = 6;    // F "Part Type"
constexpr int Pins = 7;         // G "Pins"
constexpr int Layer = 8;        // H "layer"
constexpr int Orientation = 9;  // I "Orient."
constexpr int X = 10;           // J "X"
constexpr int Y = 11;           // K "Y"
constexpr int Smd = 12;         // L "SMD"
constexpr int Glued = 13;       // M "Glued"
constexpr int ValueKey = 14;    // N "Value-KEY", Altium exports only
}  // namespace format_bom_column

// The header row A1 to column LASTCOLUMN (Glued or ValueKey) as one block.
inline ValueTable formatBomListHeader(int lastColumn) {
  const char* titles[] = {"No.",       "Value", "PartDecal", "Qty",      "RefDes",
                          "Part Type", "Pins",  "layer",     "Orient.",  "X",
                          "Y",         "SMD",   "Glued",     "Value-KEY"};
  ValueTable header(1, lastColumn);
  for (int c = 1; c <= lastColumn; ++c) header.at(1, c) = partwright::Value(titles[c - 1]);
  return header;
}

}  // namespace partwright::handover
