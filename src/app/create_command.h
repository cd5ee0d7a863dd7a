#pragma once

#include "ui/command_context.h"

namespace partwright::app {

// "Create": runs the reader the source text names, then the conversion unless the reader gave up.
void createCommand(ui::CommandContext& ctx);

}  // namespace partwright::app
