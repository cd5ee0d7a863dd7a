/*
 * Passes the desktop and program on to runningPadsProgram in the command layer and returns its
 * result unchanged, null included.
 */
#include "padstools/running_program.h"

#include "command/running_pads_document.h"

namespace partwright::padstools {

std::shared_ptr<automation::pads::Application> runningProgram(automation::Desktop& desktop,
                                                              automation::PadsProgram program) {
  return command::runningPadsProgram(desktop, program);
}

}  // namespace partwright::padstools
