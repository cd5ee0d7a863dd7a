#pragma once

#include "command/command_context.h"
#include "handover/tool_state.h"

namespace partwright::convert {

// Puts rows 2 to LastRow of sheet 3 of the active workbook (columns A to Q) into natural
// designator order: by the designator's sort key, equal keys by the designator text, then by the
// footprint; rows without a designator last. Column F serves as scratch and is left empty below
// its header. A step that the spreadsheet refuses is skipped and the next one still runs.
void ref(command::CommandContext& ctx, handover::ToolState& tool);

}  // namespace partwright::convert
