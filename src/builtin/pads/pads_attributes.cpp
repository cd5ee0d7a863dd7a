#include "builtin/pads/pads_attributes.h"

#include "automation/automation_error.h"
#include "builtin/pads/pads_attribute.h"

#include <algorithm>

namespace partwright::builtin::pads {

using automation::AutomationError;
using automation::ErrorCode;

PadsAttributes::PadsAttributes(DesignContext context, std::shared_ptr<ComponentData> component)
    : context_(std::move(context)), component_(std::move(component)) {}

std::shared_ptr<automation::pads::Attribute> PadsAttributes::wrap(const QString& name) const {
  return std::make_shared<PadsAttribute>(context_, component_, name);
}

int PadsAttributes::count() {
  context_.read(QStringLiteral("Attributes.Count"), {component_->name});
  return static_cast<int>(component_->attributes.size());
}

std::shared_ptr<automation::pads::Attribute> PadsAttributes::item(int index) {
  context_.read(QStringLiteral("Attributes.Item"), {component_->name, index});
  if (index < 1 || index > static_cast<int>(component_->attributes.size())) {
    throw AutomationError(ErrorCode::NoSuchItem, QStringLiteral("Subscript out of range"));
  }
  return wrap(component_->attributes[static_cast<size_t>(index - 1)].first);
}

std::shared_ptr<automation::pads::Attribute> PadsAttributes::item(const QString& name) {
  if (!context_.readPassesUnseen()) {
    context_.read(QStringLiteral("Attributes.Item"), {component_->name, name});
  }
  const auto& list = component_->attributes;
  const bool found =
      std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.first == name; });
  return found ? wrap(name) : nullptr;
}

void PadsAttributes::remove(const QString& name) {
  context_.act(QStringLiteral("Attributes.Delete"), {component_->name, name});
  auto& list = component_->attributes;
  const auto it = std::find_if(list.begin(), list.end(),
                               [&](const auto& entry) { return entry.first == name; });
  if (it == list.end()) {
    throw AutomationError(ErrorCode::NoSuchItem,
                          QStringLiteral("%1 has no attribute %2").arg(component_->name, name));
  }
  list.erase(it);
  context_.changed();
}

void PadsAttributes::add(const QString& name, const QString& value) {
  context_.act(QStringLiteral("Attributes.Add"), {component_->name, name, value});
  auto& list = component_->attributes;
  const bool exists =
      std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.first == name; });
  if (exists || name.isEmpty()) {
    throw AutomationError(
        ErrorCode::Refused,
        QStringLiteral("%1 cannot take the attribute \"%2\"").arg(component_->name, name));
  }
  list.emplace_back(name, value);
  context_.changed();
}

}  // namespace partwright::builtin::pads
