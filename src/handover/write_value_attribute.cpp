/*
 * Replaces a part's attribute by removing it and adding it anew; only a NoSuchItem error from the
 * removal is passed over.
 */
#include "handover/write_value_attribute.h"

#include "automation/automation_error.h"
#include "automation/pads/component.h"

namespace partwright::handover {

void writeAttribute(automation::pads::Component& part, const QString& name, const QString& value) {
  const auto attributes = part.attributes();
  try {
    attributes->remove(name);
  } catch (const automation::AutomationError& error) {
    // A part without the attribute simply gets it added.
    if (!error.is(automation::ErrorCode::NoSuchItem)) throw;
  }
  // Reached only when the old attribute has been removed or was not there.
  attributes->add(name, value);
}

void writeValueAttribute(automation::pads::Component& part, const QString& value) {
  writeAttribute(part, QStringLiteral("Value"), value);
}

}  // namespace partwright::handover
