#pragma once

#include "handover/special_bom_layout.h"

namespace partwright::automation::sheets {
class Application;
class Worksheet;
}  // namespace partwright::automation::sheets

namespace partwright::handover {

// Writes LAYOUT into SHEET, a new empty sheet of the active workbook, and finishes it as the
// "Special BOM": text format over columns A to 4 + N before any value, the lines from row 2 with
// their item cells merged over a line's rows, the header "No", "Value", "Decal", "QTY" and "Name"
// (merged over the N designator columns), font size 9 with wrapping, fitted columns, the filter
// on the header, highlighted rows without a first designator and the borders of the table. Leaves
// the sheet selected.
void writeSpecialBomSheet(automation::sheets::Application& app,
                          automation::sheets::Worksheet& sheet, const SpecialBomLayout& layout);

}  // namespace partwright::handover
