#pragma once

namespace partwright::bomeditor {

class BOM_View;

// The commands of the tab "BOM View": the BOM lines, their parts located in PADS Layout or PADS
// Logic, the part's centre in PADS Layout, and a new value written into the parts of a line.

// "Import": the first sheet's lines, A to E from row 2, into ListView1.
void importBomLines(BOM_View& view);
// "Export": ListView1 into A to E of a new workbook, from row 2.
void exportBomLines(BOM_View& view);
// A click on a line: its designators into List3, its value into Text4, the first one located.
void bomLineClick(BOM_View& view);
// A click on a designator of List3: located in the program Combo2 names.
void designatorClick(BOM_View& view);
// A pick in Combo2: "坐标" is shown unless the pick is "Logic".
void toolPick(BOM_View& view);
// "坐标": the part's centre in PADS Layout, the view moved there.
void showPartCentre(BOM_View& view);
// Enter in Text4: the value written into every part of List3.
void writeLineValue(BOM_View& view);

}  // namespace partwright::bomeditor
