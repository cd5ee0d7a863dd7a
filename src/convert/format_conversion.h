#pragma once

#include "command/command_context.h"
#include "handover/tool_state.h"

namespace partwright::convert {

// The conversion of the Format BOM path: normalises the part list on sheet 2 of the active
// workbook into "Change Report" (sheet 3, in value order; an Altium list first in designator
// order), writes the split "BOM Report" on sheet 1 (by mounting type when SplitModeAnswer is
// "NO", else by side), drops its class lines when KeepPartTypeAnswer is "NO", names and finishes
// the three sheets. It does not attach: the list builder hands over the spreadsheet program.
void Format转换(command::CommandContext& ctx, handover::ToolState& tool);

// The split BOM Report on sheet 1 from the sorted list on sheet 3 (rows 2 to PartCount + 1).
void fenceng(command::CommandContext& ctx, handover::ToolState& tool);  // by board side
void fentype(command::CommandContext& ctx, handover::ToolState& tool);  // by mounting type

// Deletes the class lines of the split BOM Report, found by their fill in column E.
void shuchu(command::CommandContext& ctx, handover::ToolState& tool);

}  // namespace partwright::convert
