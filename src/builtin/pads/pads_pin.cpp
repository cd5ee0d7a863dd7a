/*
 * Answers automation calls on one pin of a part. Each call is first reported to the context with
 * the pin's full name and touches the model only afterwards, so a call that throws while being
 * reported leaves the pin unchanged.
 */
#include "builtin/pads/pads_pin.h"

#include "builtin/pads/pads_net.h"
#include "builtin/pads/pads_sheet.h"

namespace partwright::builtin::pads {

PadsPin::PadsPin(DesignContext context, std::shared_ptr<ComponentData> component, int index)
    : context_(std::move(context)), component_(std::move(component)), index_(index) {}

QString PadsPin::name() {
  context_.read(QStringLiteral("Pin.Name"), {fullName()});
  return fullName();
}

bool PadsPin::selected() {
  context_.read(QStringLiteral("Pin.Selected"), {fullName()});
  return pin().selected;
}

void PadsPin::setSelected(bool selected) {
  context_.act(QStringLiteral("Pin.Selected"), {fullName(), selected});
  // The flag is written before changed(), so whatever reacts to the change reads the new value.
  pin().selected = selected;
  context_.changed();
}

double PadsPin::positionX() {
  context_.read(QStringLiteral("Pin.PositionX"), {fullName()});
  return context_.model->toUnit(pin().x);
}

double PadsPin::positionY() {
  context_.read(QStringLiteral("Pin.PositionY"), {fullName()});
  return context_.model->toUnit(pin().y);
}

std::shared_ptr<automation::pads::Net> PadsPin::net() {
  context_.read(QStringLiteral("Pin.Net"), {fullName()});
  // The pin knows its net by name only, so the lookup runs on each call; a name without a net
  // gives null.
  const auto net = context_.model->findNet(pin().net);
  return net ? std::make_shared<PadsNet>(context_, net) : nullptr;
}

std::shared_ptr<automation::pads::Sheet> PadsPin::sheet() {
  context_.read(QStringLiteral("Pin.Sheet"), {fullName()});
  // Otherwise the first gate's sheet answers for the whole part: with gates on A and B, each pin
  // reports A.
  if (!context_.model->isSchematic() || component_->gates.empty()) return nullptr;
  return std::make_shared<PadsSheet>(context_, component_->gates.front().sheet);
}

}  // namespace partwright::builtin::pads
