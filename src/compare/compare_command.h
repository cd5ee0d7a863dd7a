#pragma once

#include "command/command_context.h"
#include "handover/tool_state.h"

namespace partwright::automation::sheets {
class Worksheet;
}

namespace partwright::compare {

// "Compare": lines up the BOM on sheet 1 of the active workbook against PADS Layout, PADS Logic or
// a Protel netlist, by the exact text of the source list, in the sheet "Compare".
void compareCommand(command::CommandContext& ctx, handover::ToolState& tool);

// The comparing step on a sheet "Compare" whose two sides are filled: numbers the items, writes
// the header, marks repeated designators or else aligns the sides and marks the differences, and
// says how it ended. A failing call throws StepFailure.
void compareExcel(command::CommandContext& ctx, automation::sheets::Worksheet& sheet);

}  // namespace partwright::compare
