#pragma once

#include "command/command_context.h"
#include "handover/tool_state.h"

namespace partwright::readers {

// The two output questions of the Format BOM sources: split by side (Yes) or by mounting type
// (No, SplitModeAnswer "NO"), and keep the class lines (Yes) or drop them (No,
// KeepPartTypeAnswer "NO"). Each run sets both afresh.
void askFormatBomQuestions(command::CommandContext& ctx, handover::ToolState& tool);

}  // namespace partwright::readers
