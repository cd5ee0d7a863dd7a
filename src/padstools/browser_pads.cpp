#include "padstools/browser_pads.h"

#include "automation/desktop.h"

namespace partwright::padstools {

std::shared_ptr<ap::Application> attachRunning(command::CommandContext& ctx,
                                               automation::PadsProgram program) {
  try {
    return ctx.desktop.getPads(automation::padsClassName(program));
  } catch (const automation::AutomationError&) {
    return nullptr;
  }
}

}  // namespace partwright::padstools
