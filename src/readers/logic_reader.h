#pragma once

#include "ui/command_context.h"

namespace partwright::readers {

// The Create reader of the schematic open in PADS Logic: every part into the PADS Logic variant
// of the raw part list, on sheet 2 of a new workbook.
void Logic(ui::CommandContext& ctx);

}  // namespace partwright::readers
