#pragma once

#include "ui/command_context.h"

namespace partwright::app {

// "Format BOM" (Command5): the operation the exact text of the source list names; any other text
// shows "请选择对应选项!!!".
void formatBomCommand(ui::CommandContext& ctx);

}  // namespace partwright::app
