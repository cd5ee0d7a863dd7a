#pragma once

#include "command/command_context.h"

#include <QString>

namespace partwright::padstools {

// "确定" of the renumbering window: renames the parts selected in PADS Logic to PREFIX (their own
// prefix when empty) and running numbers from the start box's text START_TEXT, writes temp.txt
// in the program's folder and shows it when a part got its new name.
void renumberSelectedParts(command::CommandContext& ctx, const QString& prefix,
                           const QString& startText);

// "Filter": selects the PADS Logic parts whose names contain the keyword asked for.
void selectPartsByKeyword(command::CommandContext& ctx);

}  // namespace partwright::padstools
