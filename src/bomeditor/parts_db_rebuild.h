#pragma once

namespace partwright::bomeditor {

class BOM_View;

// The hidden rebuild of a parts-database workbook, run by a double-click on Text5 holding "枫":
// sheet 1 rows 3 onward, columns A to E, from the rows of sheets 2 and 3, numbered in one run.
void RebuildPartsDb(BOM_View& view);

}  // namespace partwright::bomeditor
