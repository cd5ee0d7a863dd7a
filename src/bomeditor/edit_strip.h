#pragma once

class QLineEdit;

namespace partwright::bomeditor {

class BOM_View;

// A click on the grid: "C" home, then the clicked line into the strip and the boxes (Text2,
// Text6, Text7), the boxes and the strip's and candidates' columns after the grid's, and "+" and
// "-" beside the line.
void gridClick(BOM_View& view);
// The edit strip from the grid's selected line: ListView4, EditRow and Text2.
void LoadEditStrip(BOM_View& view);
// A search box gets the focus: "C" moves into its right end.
void focusBox(BOM_View& view, QLineEdit* box);
// "C": clears the box it stands in, or at its clear-all place the three search boxes.
void clearButtonClick(BOM_View& view);
// "+": a new line after the last one.
void appendLine(BOM_View& view);
// "-": removes the edited line.
void deleteLine(BOM_View& view);

}  // namespace partwright::bomeditor
