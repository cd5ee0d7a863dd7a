#pragma once

#include "command/command_context.h"
#include "handover/tool_state.h"
#include "readers/netlist_readers.h"
#include "readers/prefix_digit_question.h"

namespace partwright::readers {

// Runs the Create reader that the source text names; false when none does (the caller shows
// "请选择对应软件").
bool dispatchCreateReader(command::CommandContext& ctx, handover::ToolState& tool);

}  // namespace partwright::readers
