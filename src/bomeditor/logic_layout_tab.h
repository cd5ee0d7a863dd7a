#pragma once

#include "handover/compare_sheet.h"

namespace partwright::bomeditor {

class BOM_View;

// The marks the tab "Logic<->Layout" leaves in the sheet "Compare".
inline constexpr int VisitedColour = handover::compare_sheet::rgb(255, 255, 50);
inline constexpr int FootprintMarkColour = handover::compare_sheet::rgb(155, 255, 200);
inline constexpr int ChangedColour = handover::compare_sheet::rgb(155, 155, 200);

// The clicked list: the left one shows the BOM side (B to D), the right one the design side.
enum class CompareSide { Left, Right };

// "导入对比xls": both sides of the sheet "Compare" into ListView5 and ListView6.
void LoadCompareLists(BOM_View& view);
// A click on a row of one list: the value box beside it, the part located in both programs, the
// row marked as visited.
void SelectCompareRow(BOM_View& view, CompareSide side);
// "M": the footprint cell of the selected row marked, on both sides while "同步修改" is ticked.
void MarkFootprint(BOM_View& view);
// Enter in Text9: the value written into PADS, the lists and the sheet.
void writeCompareValue(BOM_View& view);

}  // namespace partwright::bomeditor
