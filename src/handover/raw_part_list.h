#pragma once

namespace partwright::handover {

// The raw part list a Create reader leaves for the conversion: sheet 2 of a new workbook, one
// row per designator under a header row. The conversion reads it by column position only.
namespace raw_part_list {
constexpr int Sheet = 2;
// The conversion fills sheets 1 and 3 around the raw list, so a new workbook needs three.
constexpr int SheetsNeeded = 3;
constexpr int HeaderRow = 1;
constexpr int FirstPartRow = 2;
}  // namespace raw_part_list

// Its columns. The netlist readers fill A to E; the PADS readers add F, the attribute named in
// the settings, and the PADS Layout reader G to M.
namespace raw_part_column {
constexpr int Number = 1;       // A
constexpr int Value = 2;        // B
constexpr int Footprint = 3;    // C
constexpr int Quantity = 4;     // D, always 1
constexpr int Designator = 5;   // E
constexpr int Attribute = 6;    // F
constexpr int Pins = 7;         // G
constexpr int Layer = 8;        // H
constexpr int Orientation = 9;  // I
constexpr int X = 10;           // J
constexpr int Y = 11;           // K
constexpr int Smd = 12;         // L
constexpr int Glued = 13;       // M
}  // namespace raw_part_column

}  // namespace partwright::handover
