#pragma once

#include "command/command_context.h"
#include "handover/tool_state.h"

namespace partwright::readers {

// The Create reader of the workbook open in the spreadsheet program ("Excel"): once the user
// confirms that its first sheet follows the raw part list's layout, that sheet becomes sheet 2
// between two new sheets for the reports, and the user's other sheets follow them in their
// order. Nothing of the user's is rewritten.
void Excel(command::CommandContext& ctx, handover::ToolState& tool);

}  // namespace partwright::readers
