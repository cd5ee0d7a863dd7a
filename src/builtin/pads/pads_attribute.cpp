#include "builtin/pads/pads_attribute.h"

#include "automation/automation_error.h"

namespace partwright::builtin::pads {

PadsAttribute::PadsAttribute(DesignContext context, std::shared_ptr<ComponentData> component,
                             QString name)
    : context_(std::move(context)), component_(std::move(component)), name_(std::move(name)) {}

QString PadsAttribute::name() {
  context_.read(QStringLiteral("Attribute.Name"), {component_->name, name_});
  return name_;
}

QString PadsAttribute::value() {
  if (!context_.readPassesUnseen()) {
    context_.read(QStringLiteral("Attribute.Value"), {component_->name, name_});
  }
  for (const auto& [name, value] : component_->attributes) {
    if (name == name_) return value;
  }
  // Deleted since it was looked up.
  throw automation::AutomationError(automation::ErrorCode::Refused,
                                    QStringLiteral("The attribute %1 no longer exists").arg(name_));
}

}  // namespace partwright::builtin::pads
