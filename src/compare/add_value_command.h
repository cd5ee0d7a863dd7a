#pragma once

#include "command/command_context.h"
#include "handover/tool_state.h"

namespace partwright::compare {

// "Add Value": after a warning, fills the attribute "Value" of every part of the design open in
// PADS Layout (from "Comment") or PADS Logic (from "Part_Type"), by the word the source list
// contains.
void addValueCommand(command::CommandContext& ctx, handover::ToolState& tool);

}  // namespace partwright::compare
