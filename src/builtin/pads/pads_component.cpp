#include "builtin/pads/pads_component.h"

#include "automation/automation_error.h"
#include "builtin/pads/model_collection.h"
#include "builtin/pads/pads_attributes.h"
#include "builtin/pads/pads_gate.h"
#include "builtin/pads/pads_label.h"
#include "builtin/pads/pads_pin.h"

namespace partwright::builtin::pads {

using automation::AutomationError;
using automation::ErrorCode;
using automation::pads::Gate;
using automation::pads::Label;
using automation::pads::Pin;

namespace {

// A collection over one of a part's fixed lists (pins, gates, labels), by position.
template <class T, class Wrapper>
std::shared_ptr<automation::pads::Collection<T>> partList(
    const DesignContext& context, const std::shared_ptr<ComponentData>& component,
    const QString& callName, size_t size, std::function<QString(int)> nameOf) {
  auto list = [context, component, size] {
    std::vector<std::shared_ptr<T>> members;
    for (size_t i = 0; i < size; ++i) {
      members.push_back(std::make_shared<Wrapper>(context, component, static_cast<int>(i)));
    }
    return members;
  };
  auto find = [context, component, size, nameOf](const QString& name) -> std::shared_ptr<T> {
    for (size_t i = 0; i < size; ++i) {
      if (nameOf && nameOf(static_cast<int>(i)) == name) {
        return std::make_shared<Wrapper>(context, component, static_cast<int>(i));
      }
    }
    return nullptr;
  };
  // A part's lists are fixed in length, so Count needs no members.
  return std::make_shared<ModelCollection<T>>(context, callName, list, find,
                                              typename ModelCollection<T>::At{}, Membership::Fixed,
                                              [size] { return size; });
}

}  // namespace

PadsComponent::PadsComponent(DesignContext context, std::shared_ptr<ComponentData> component)
    : context_(std::move(context)), component_(std::move(component)) {}

void PadsComponent::read(const char* member) const {
  if (context_.readPassesUnseen()) return;
  context_.read(QStringLiteral("Component.") + QLatin1String(member), {component_->name});
}

QString PadsComponent::name() {
  read("Name");
  return component_->name;
}

void PadsComponent::setName(const QString& name) {
  context_.act(QStringLiteral("Component.Name"), {component_->name, name});
  if (name == component_->name) return;
  if (name.isEmpty()) {
    throw AutomationError(ErrorCode::Refused, QStringLiteral("A part needs a name"));
  }
  if (context_.model->findComponent(name)) {
    throw AutomationError(ErrorCode::Refused,
                          QStringLiteral("Part Number: %1 Already In Use").arg(name));
  }
  context_.model->renameComponent(*component_, name);
  context_.changed();
}

bool PadsComponent::selected() {
  read("Selected");
  return context_.model->isSelected(*component_);
}

void PadsComponent::setSelected(bool selected) {
  context_.act(QStringLiteral("Component.Selected"), {component_->name, selected});
  context_.model->setSelected(*component_, selected);
  context_.changed();
}

QString PadsComponent::partType() {
  read("PartType");
  return component_->partType;
}

std::shared_ptr<automation::pads::Attributes> PadsComponent::attributes() {
  read("Attributes");
  // The collection holds no state of its own (it reads the part's list at every call), so one per
  // component serves every call: a walk over the parts makes it once, not at every look-up.
  if (!attributes_) attributes_ = std::make_shared<PadsAttributes>(context_, component_);
  return attributes_;
}

std::shared_ptr<automation::pads::Collection<Pin>> PadsComponent::pins() {
  read("Pins");
  auto component = component_;
  return partList<Pin, PadsPin>(context_, component_, QStringLiteral("Pins"),
                                component_->pins.size(), [component](int i) {
                                  const auto& pin = component->pins[static_cast<size_t>(i)];
                                  return pinFullName(*component, pin);
                                });
}

QString PadsComponent::decal() {
  read("Decal");
  return component_->decal;
}

QString PadsComponent::pcbDecal() {
  read("PCBDecal");
  return component_->decal;
}

std::shared_ptr<automation::pads::Collection<Gate>> PadsComponent::gates() {
  read("Gates");
  auto component = component_;
  return partList<Gate, PadsGate>(context_, component_, QStringLiteral("Gates"),
                                  component_->gates.size(),
                                  [component](int i) { return gateName(*component, i); });
}

int PadsComponent::layer() {
  read("layer");
  return component_->layer;
}

double PadsComponent::positionX() {
  read("PositionX");
  return context_.model->toUnit(component_->x);
}

double PadsComponent::positionY() {
  read("PositionY");
  return context_.model->toUnit(component_->y);
}

double PadsComponent::centerX() {
  read("CenterX");
  return context_.model->toUnit(component_->centerX);
}

double PadsComponent::centerY() {
  read("CenterY");
  return context_.model->toUnit(component_->centerY);
}

double PadsComponent::orientation() {
  read("Orientation");
  return component_->orientation;
}

bool PadsComponent::isSMD() {
  read("IsSMD");
  return component_->smd;
}

bool PadsComponent::glued() {
  read("Glued");
  return component_->glued;
}

std::shared_ptr<automation::pads::Collection<Label>> PadsComponent::labels() {
  read("Labels");
  return partList<Label, PadsLabel>(context_, component_, QStringLiteral("Labels"),
                                    component_->labels.size(), {});
}

}  // namespace partwright::builtin::pads
