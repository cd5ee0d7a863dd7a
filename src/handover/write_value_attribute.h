#pragma once

#include <QString>

namespace partwright::automation::pads {
class Component;
}

namespace partwright::handover {

// Replaces one attribute of a part as PADS takes it: the attribute is deleted, when the part has
// it, and added again with the new text. Other failures are the caller's to report.
void writeAttribute(automation::pads::Component& part, const QString& name, const QString& value);

// A part's value is its attribute "Value".
void writeValueAttribute(automation::pads::Component& part, const QString& value);

}  // namespace partwright::handover
