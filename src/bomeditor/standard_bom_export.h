#pragma once

namespace partwright::bomeditor {

class BOM_View;

// "导出BOM": the grid into a new workbook as a standard BOM with its closing "Total:" row.
void exportStandardBom(BOM_View& view);

}  // namespace partwright::bomeditor
