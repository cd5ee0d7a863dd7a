#pragma once

#include "command/command_context.h"
#include "handover/tool_state.h"

namespace partwright::compare {

// "Modify": writes the values of the active report sheet ("List Report", "BOM Report" or
// "Compare") back into PADS Layout, PADS Logic or a Protel netlist, by the active sheet's name and
// the words the source list contains. Only values that differ from the target are written.
void modifyCommand(command::CommandContext& ctx, handover::ToolState& tool);

}  // namespace partwright::compare
