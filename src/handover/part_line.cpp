/*
 * Reads a part's "Value" attribute and builds its display line from name, decal and value.
 */
#include "handover/part_line.h"

#include "automation/pads/attributes.h"
#include "automation/pads/component.h"

namespace partwright::handover {

QString displayValue(const std::optional<QString>& value) {
  // An attribute that exists but is empty stays empty; only a missing one gives the marker.
  return value ? value->toUpper() : kNoValue;
}

std::optional<QString> valueAttribute(automation::pads::Component& part) {
  const auto attribute = part.attributes()->item(QStringLiteral("Value"));
  if (!attribute) return std::nullopt;
  return attribute->value();
}

QString partLine(const QString& name, const QString& decal, const QString& display) {
  return name + QStringLiteral("  ") + decal + QStringLiteral("  ") + display;
}

}  // namespace partwright::handover
