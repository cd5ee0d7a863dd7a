#pragma once

namespace partwright::bomeditor {

class BOM_View;

// The expanded layout of the tab "标准化BOM" (15375 x 9000), then PlaceEditBoxes.
void applyExpandedLayout(BOM_View& view);
// The compact layout of the other tabs (10425 x 7230).
void CompactLayout(BOM_View& view);
// Lays Text5, Text3, Text2, Text6 and Text7 over their grid columns.
void placeEditBoxesOnGrid(BOM_View& view);
// A click on a tab: "+收起" and the layout the new tab has.
void tabChange(BOM_View& view);
// "+收起" / "-展开" (Command12).
void collapseOrExpand(BOM_View& view);
// "默认列宽" (Command4).
void defaultColumnWidths(BOM_View& view);

}  // namespace partwright::bomeditor
