#pragma once

#include "handover/special_bom_layout.h"

#include <QString>

#include <optional>

namespace partwright::bomeditor {

class BOM_View;

// The Special BOM of a standard BOM block (columns A to G from row 2): each line's designators
// spread over PER_ROW cells a row from column G; 序号 to 单位 and 用量 stand in a line's first
// row (the sheet merges them over the line's rows). highlighted leaves out the closing row.
handover::SpecialBomLayout layoutStandardSpecialBom(const ValueTable& block, int perRow,
                                                    const QString& separator);

// The answer to the question for the designator cells per row: a number from 5 to 20, else none.
std::optional<int> designatorCellsAnswer(const std::optional<QString>& answer);

// "特殊BOM": the sheet "Special BOM" before sheet 1 of the active workbook.
void buildSpecialBom(BOM_View& view);

}  // namespace partwright::bomeditor
