/*
 * Answers automation calls on one schematic sheet, which is known by its name alone. Its parts are
 * handed out as a collection built from two functions, one that lists and one that finds by name,
 * and both must apply the same membership test or they would disagree.
 */
#include "builtin/pads/pads_sheet.h"

#include "builtin/pads/model_collection.h"
#include "builtin/pads/pads_component.h"

#include <algorithm>

namespace partwright::builtin::pads {

using automation::pads::Component;

namespace {

// One gate is enough: a part with gates on A and B belongs to both sheets, and a part without
// gates to none.
bool onSheet(const ComponentData& component, const QString& sheet) {
  return std::any_of(component.gates.begin(), component.gates.end(),
                     [&](const GateData& gate) { return gate.sheet == sheet; });
}

}  // namespace

PadsSheet::PadsSheet(DesignContext context, QString name)
    : context_(std::move(context)), name_(std::move(name)) {}

QString PadsSheet::name() {
  context_.read(QStringLiteral("Sheet.Name"), {name_});
  return name_;
}

void PadsSheet::activate() {
  context_.act(QStringLiteral("Sheet.Activate"), {name_});
  context_.model->activeSheet = name_;
  context_.changed();
}

std::shared_ptr<automation::pads::Collection<Component>> PadsSheet::components() {
  context_.read(QStringLiteral("Sheet.Components"), {name_});
  // The functions below capture copies instead of this, because the collection may outlive the
  // sheet object.
  auto context = context_;
  auto sheet = name_;
  auto list = [context, sheet] {
    std::vector<std::shared_ptr<Component>> parts;
    for (const auto& component : context.model->components) {
      if (onSheet(*component, sheet))
        parts.push_back(std::make_shared<PadsComponent>(context, component));
    }
    return parts;
  };
  auto find = [context, sheet](const QString& name) -> std::shared_ptr<Component> {
    const auto component = context.model->findComponent(name);
    // A part that exists but has no gate on this sheet is answered like an unknown name.
    if (!component || !onSheet(*component, sheet)) return nullptr;
    return std::make_shared<PadsComponent>(context, component);
  };
  return std::make_shared<ModelCollection<Component>>(context_, QStringLiteral("Components"), list,
                                                      find);
}

}  // namespace partwright::builtin::pads
