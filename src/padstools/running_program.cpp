#include "padstools/running_program.h"

#include "automation/automation_error.h"
#include "automation/desktop.h"

namespace partwright::padstools {

std::shared_ptr<automation::pads::Application> runningProgram(automation::Desktop& desktop,
                                                              automation::PadsProgram program) {
  try {
    return desktop.getPads(automation::padsClassName(program));
  } catch (const automation::AutomationError&) {
    return nullptr;
  }
}

}  // namespace partwright::padstools
