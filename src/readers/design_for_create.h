#pragma once

#include "automation/pads_program.h"
#include "readers/open_design.h"

#include <optional>

namespace partwright::command {
struct CommandContext;
}
namespace partwright::handover {
class ToolState;
}

namespace partwright::readers {

// The first steps of Create from PADS Logic or PADS Layout: the spreadsheet, then PADS (the
// design chosen when it asked for one), then the open design and its number of components.
// Nothing when a step stops Create: no spreadsheet, a cancelled design, or no components (which
// is reported); the conversion is then skipped.
std::optional<OpenDesign> designForCreate(command::CommandContext& ctx, handover::ToolState& tool,
                                          automation::PadsProgram program);

}  // namespace partwright::readers
