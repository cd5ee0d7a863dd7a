#pragma once

#include "ui/command_context.h"

namespace partwright::readers {

// The Create reader of the board open in PADS Layout: every part and jumper into the PADS Layout
// variant of the raw part list, and on request the placement files report.txt and report.csv in
// the program's own folder, each shown in the text viewer. Leaves the mirroring answer in
// ctx.tool.mirrorBottomX for Format BOM.
void Layout(ui::CommandContext& ctx);

}  // namespace partwright::readers
