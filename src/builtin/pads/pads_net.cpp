/*
 * Serves a net's properties from its shared record and builds the collection of its pins. The net
 * keeps no list of pins: membership is decided by comparing the net name held by each pin with the
 * name of this net.
 */
#include "builtin/pads/pads_net.h"

#include "builtin/pads/model_collection.h"
#include "builtin/pads/pads_pin.h"

namespace partwright::builtin::pads {

using automation::pads::Pin;

PadsNet::PadsNet(DesignContext context, std::shared_ptr<NetData> net)
    : context_(std::move(context)), net_(std::move(net)) {}

QString PadsNet::name() {
  context_.read(QStringLiteral("Net.Name"), {net_->name});
  return net_->name;
}

bool PadsNet::selected() {
  context_.read(QStringLiteral("Net.Selected"), {net_->name});
  return net_->selected;
}

void PadsNet::setSelected(bool selected) {
  context_.act(QStringLiteral("Net.Selected"), {net_->name, selected});
  net_->selected = selected;
  context_.changed();
}

double PadsNet::length() {
  context_.read(QStringLiteral("Net.Length"), {net_->name});
  return context_.model->toUnit(net_->length);
}

std::shared_ptr<automation::pads::Collection<Pin>> PadsNet::pins() {
  context_.read(QStringLiteral("Net.Pins"), {net_->name});
  auto context = context_;
  // Sharing the record, and not this object, lets the collection outlive the PadsNet it came from.
  auto net = net_;
  auto list = [context, net] {
    std::vector<std::shared_ptr<Pin>> pins;
    for (const auto& component : context.model->components) {
      for (size_t i = 0; i < component->pins.size(); ++i) {
        // The name is read from the record as the list is built, and i is the pin's index within
        // its part, not within the net.
        if (component->pins[i].net == net->name) {
          pins.push_back(std::make_shared<PadsPin>(context, component, static_cast<int>(i)));
        }
      }
    }
    return pins;
  };
  auto find = [context, net](const QString& name) -> std::shared_ptr<Pin> {
    const auto found = context.model->findPin(name);
    // findPin searches the whole design, so a pin that exists but belongs to another net must be
    // turned away here. The first test also guards the access to found in the second.
    if (!found || found->first->pins[static_cast<size_t>(found->second)].net != net->name) {
      return nullptr;
    }
    return std::make_shared<PadsPin>(context, found->first, found->second);
  };
  return std::make_shared<ModelCollection<Pin>>(context_, QStringLiteral("Pins"), list, find);
}

}  // namespace partwright::builtin::pads
