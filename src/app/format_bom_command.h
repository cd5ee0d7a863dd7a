#pragma once

#include "command/command_context.h"
#include "handover/tool_state.h"
#include "partreport/build_part_report.h"

namespace partwright::app {

// "Format BOM" (Command5): the operation the exact text of the source list names; any other text
// shows "请选择对应选项!!!". STATUS shows the program's status text while the part report runs.
void formatBomCommand(command::CommandContext& ctx, handover::ToolState& tool,
                      const partreport::ProgramStatusText& status);

}  // namespace partwright::app
