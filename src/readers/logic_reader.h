#pragma once

#include "command/command_context.h"
#include "handover/tool_state.h"

namespace partwright::readers {

// The Create reader of the schematic open in PADS Logic: every part into the PADS Logic variant
// of the raw part list, on sheet 2 of a new workbook.
void Logic(command::CommandContext& ctx, handover::ToolState& tool);

}  // namespace partwright::readers
