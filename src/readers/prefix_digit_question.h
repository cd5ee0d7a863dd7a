#pragma once

#include "command/command_context.h"
#include "handover/tool_state.h"

#include <QString>

#include <optional>

namespace partwright::readers {

// The prefix-digit question every Create reader asks: how many designator prefix digits the BOM
// is classified by. Sets tool.prefixDigitCount from the answer; the answer never ends the run.
void askPrefixDigitCount(command::CommandContext& ctx, handover::ToolState& tool);

// The count an answer stands for: 0 for an empty answer or Cancel, a number rounded half to even
// when it lies in -32768..32767, and no value (the earlier count stays) for anything else.
std::optional<int> prefixDigitCountFromAnswer(const std::optional<QString>& answer);

}  // namespace partwright::readers
