#pragma once

#include "command/command_context.h"
#include "handover/tool_state.h"

namespace partwright::readers {

// "Format BOM" from the board open in PADS Layout (started, with a board chosen, when it does
// not run): asks the two output questions and writes every component, then every jumper, into
// the Format BOM part list on sheet 2 of a new, visible workbook, with the part class of each
// designator. True when the list is ready for the conversion; a board without components is
// reported and gives false.
bool LayoutFormatBOM(command::CommandContext& ctx, handover::ToolState& tool);

}  // namespace partwright::readers
