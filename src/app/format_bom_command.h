#pragma once

#include "command/command_context.h"
#include "handover/tool_state.h"

namespace partwright::app {

// "Format BOM" (Command5): the operation the exact text of the source list names; any other text
// shows "请选择对应选项!!!".
void formatBomCommand(command::CommandContext& ctx, handover::ToolState& tool);

}  // namespace partwright::app
