/*
 * Attaches to the chosen PADS program through the context's desktop and passes on whatever the
 * lookup returns.
 */
#include "padstools/browser_pads.h"

#include "command/running_pads_document.h"

namespace partwright::padstools {

std::shared_ptr<ap::Application> attachRunning(command::CommandContext& ctx,
                                               automation::PadsProgram program) {
  return command::runningPadsProgram(ctx.desktop, program);
}

}  // namespace partwright::padstools
