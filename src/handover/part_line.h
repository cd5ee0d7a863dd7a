#pragma once

#include <QString>

#include <optional>

namespace partwright::automation::pads {
class Component;
}

namespace partwright::handover {

// The marker of a part without the attribute "Value": mixed case, so it never equals a real
// value, which is always upper-cased.
inline const QString kNoValue = QStringLiteral("Nothing");

// A part's display value: its "Value" upper-cased, or "Nothing" when it has none.
QString displayValue(const std::optional<QString>& value);
// The attribute "Value" of the part; none when the part has no such attribute.
std::optional<QString> valueAttribute(automation::pads::Component& part);

// The line that describes one part: name, decal and display value, two blanks between them.
QString partLine(const QString& name, const QString& decal, const QString& display);

}  // namespace partwright::handover
