/*
 * Serves a jumper's properties from its shared record, reporting each call under the jumper's
 * current name first. Length is converted to the document's unit, while orientation is returned as
 * stored.
 */
#include "builtin/pads/pads_jumper.h"

#include "builtin/pads/pads_net.h"

namespace partwright::builtin::pads {

PadsJumper::PadsJumper(DesignContext context, std::shared_ptr<JumperData> jumper)
    : context_(std::move(context)), jumper_(std::move(jumper)) {}

QString PadsJumper::name() {
  context_.read(QStringLiteral("Jumper.Name"), {jumper_->name});
  return jumper_->name;
}

bool PadsJumper::selected() {
  context_.read(QStringLiteral("Jumper.Selected"), {jumper_->name});
  return jumper_->selected;
}

void PadsJumper::setSelected(bool selected) {
  context_.act(QStringLiteral("Jumper.Selected"), {jumper_->name, selected});
  jumper_->selected = selected;
  context_.changed();
}

double PadsJumper::length() {
  context_.read(QStringLiteral("Jumper.Length"), {jumper_->name});
  return context_.model->toUnit(jumper_->length);
}

double PadsJumper::orientation() {
  context_.read(QStringLiteral("Jumper.Orientation"), {jumper_->name});
  return jumper_->orientation;
}

std::shared_ptr<automation::pads::Net> PadsJumper::net() {
  context_.read(QStringLiteral("Jumper.Net"), {jumper_->name});
  // The record holds only the net's name, so the net is looked up on each call. A name that the
  // model does not know gives null.
  const auto net = context_.model->findNet(jumper_->net);
  return net ? std::make_shared<PadsNet>(context_, net) : nullptr;
}

}  // namespace partwright::builtin::pads
