#pragma once

namespace partwright::bomeditor {

class BOM_View;

// "连接数据": PartsDb from the first sheet of a chosen database workbook, rows 3 to the last
// filled row of column A, columns A to J.
void connectPartsDb(BOM_View& view);

}  // namespace partwright::bomeditor
