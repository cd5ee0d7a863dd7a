#pragma once

#include "command/command_context.h"
#include "handover/tool_state.h"

namespace partwright::convert {

// The second half of "Create": turns the raw part list on sheet 2 of the active workbook into
// the report workbook, "BOM Report" (sheet 1), "List Report" (sheet 2, the raw list) and
// "Change Report" (sheet 3, the normalised list in value order).
void 转换(command::CommandContext& ctx, handover::ToolState& tool);

// Deletes the class title rows of "BOM Report", found by the fill of the first one; the
// "Total:" row stays.
void shuchuII(command::CommandContext& ctx, handover::ToolState& tool);

}  // namespace partwright::convert
