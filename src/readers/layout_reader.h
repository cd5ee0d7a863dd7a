#pragma once

#include "command/command_context.h"
#include "handover/tool_state.h"

namespace partwright::readers {

// The Create reader of the board open in PADS Layout: every part and jumper into the PADS Layout
// variant of the raw part list, and on request the placement files report.txt and report.csv in
// the program's own folder, each shown in the text viewer. Leaves the mirroring answer in
// tool.mirrorBottomX for Format BOM.
void Layout(command::CommandContext& ctx, handover::ToolState& tool);

}  // namespace partwright::readers
