#pragma once

#include "command/command_context.h"
#include "convert/bom_classifier.h"
#include "handover/tool_state.h"

#include <QString>
#include <QStringList>

namespace partwright::automation::sheets {
class Worksheet;
}

namespace partwright::convert {

// Writes the classified five-column "BOM Report" on sheet 1 of the active workbook from the
// converted part list on sheet 3: the header row, then per class a title row and its lines, then
// the "Total:" row. Leaves sheet 1 the active sheet.
void 分类统计(command::CommandContext& ctx, handover::ToolState& tool);

// The block from A1 that already has the text format on sheet 1 (the conversion sets it before);
// the classification then formats only the rest of its own block.
struct TextFormattedBlock {
  int rows = 0;
  int columns = 0;
};
void 分类统计(command::CommandContext& ctx, handover::ToolState& tool,
              TextFormattedBlock alreadyText);

// Where the next class goes: the first row below the last filled cell of column A, and the rows
// from 1 whose columns A to E already have the text format.
struct ReportCursor {
  int nextRow = 2;
  int textRows = 0;
};

// One class the classifier kept (its quantity at least 1, or "Total:"): writes its title row and
// lines at the cursor and moves it below them. Rows beyond the text-formatted block get the text
// format first, so that values such as 047 or 1E3 stay as they were read.
void LeiChuli(automation::sheets::Worksheet& report, const BomClassBlock& block,
              ReportCursor& cursor);

}  // namespace partwright::convert
