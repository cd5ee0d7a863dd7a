#pragma once

#include "common/value.h"

#include <QStringList>

#include <vector>

namespace partwright::bomeditor {

class BOM_View;

// The grid lines of a five-column BOM block (number, value, footprint, quantity, designators):
// 序号, 物料名称 = footprint, 物料规格 = value, 用量, 位号, and 备注 = value, a blank and the
// footprint when there is a footprint.
std::vector<QStringList> linesOfFiveColumnBom(const ValueTable& block);
// The grid lines of a standard BOM block, columns A to K as they are.
std::vector<QStringList> linesOfStandardBom(const ValueTable& block);

// "导入BOM": the grid from sheet 1 of the active workbook.
void importStandardBom(BOM_View& view);

}  // namespace partwright::bomeditor
