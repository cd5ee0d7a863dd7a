/*
 * Looks up running PADS programs through the desktop and turns automation failures into null, so
 * callers need only one check. Other exceptions still pass through.
 */
#include "command/running_pads_document.h"

#include "automation/automation_error.h"
#include "automation/desktop.h"
#include "automation/pads/application.h"

namespace partwright::command {

std::shared_ptr<automation::pads::Document> runningPadsDocument(automation::Desktop& desktop,
                                                                const QString& className) {
  try {
    const auto app = desktop.getPads(className);
    // A null program is checked first; a failure of activeDocument is caught here as well.
    return app ? app->activeDocument() : nullptr;
  } catch (const automation::AutomationError&) {
    return nullptr;
  }
}

std::shared_ptr<automation::pads::Application> runningPadsProgram(automation::Desktop& desktop,
                                                                  automation::PadsProgram program) {
  try {
    return desktop.getPads(automation::padsClassName(program));
  } catch (const automation::AutomationError&) {
    return nullptr;
  }
}

}  // namespace partwright::command
