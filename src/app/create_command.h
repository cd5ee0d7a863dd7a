#pragma once

#include "command/command_context.h"
#include "handover/tool_state.h"

namespace partwright::app {

// "Create": runs the reader the source text names, then the conversion unless the reader gave up.
void createCommand(command::CommandContext& ctx, handover::ToolState& tool);

}  // namespace partwright::app
