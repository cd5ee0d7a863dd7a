/*
 * Reduces an application that may be missing or failing to a plain result, so the caller has no
 * exception of this kind to handle.
 */
#include "readers/open_design.h"

#include "automation/automation_error.h"
#include "automation/pads/application.h"
#include "automation/pads/component.h"
#include "automation/pads/document.h"

namespace partwright::readers {

OpenDesign openDesignOf(const std::shared_ptr<automation::pads::Application>& app) {
  OpenDesign design;
  if (!app) return design;
  try {
    design.document = app->activeDocument();
    if (design.document) design.componentCount = design.document->components()->count();
  } catch (const automation::AutomationError&) {
    // The document is assigned before the count is read, so a failing count leaves it set, with 0
    // components.
    design.componentCount = 0;
  }
  return design;
}

}  // namespace partwright::readers
