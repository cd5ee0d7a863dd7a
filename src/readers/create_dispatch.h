#pragma once

#include "readers/netlist_readers.h"
#include "readers/prefix_digit_question.h"
#include "ui/command_context.h"

namespace partwright::readers {

// Runs the Create reader that the source text names; false when none does (the caller shows
// "请选择对应软件").
bool dispatchCreateReader(ui::CommandContext& ctx);

}  // namespace partwright::readers
