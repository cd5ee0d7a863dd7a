#pragma once

#include "command/command_context.h"
#include "handover/tool_state.h"

namespace partwright::readers {

// "Format BOM" from a part list that Altium Designer exported as .xls: the first sheet of the
// active workbook (or, when no spreadsheet program runs, of the file chosen in the dialog) gets
// the Format BOM header and becomes sheet 2 between two new sheets for the reports; the two
// output questions follow. True when the list is ready for the conversion; a list that cannot be
// read is reported and gives false, a cancelled dialog gives false silently.
bool AltiumFormatBOM(command::CommandContext& ctx, handover::ToolState& tool);

}  // namespace partwright::readers
