#pragma once

#include "command/command_context.h"
#include "handover/tool_state.h"

#include <QString>

namespace partwright::compare {

// The button of the third frame, by its caption: "Protel Ref" lists a netlist's parts with
// repeated designators marked, "Pads Protel" carries the values of the PADS Layout board into a
// netlist; any other caption does nothing.
void protelNetlistTool(command::CommandContext& ctx, handover::ToolState& tool,
                       const QString& caption);

// "Protel Ref": the parts of a Protel netlist in a new workbook, repeated designators in red.
void checkProtelRefDes(command::CommandContext& ctx, handover::ToolState& tool);

// "Pads Protel": the values of the board open in PADS Layout (started with a chosen design when
// none runs) into the comment lines of a Protel netlist, rewritten in place.
void padsToProtel(command::CommandContext& ctx, handover::ToolState& tool);

}  // namespace partwright::compare
