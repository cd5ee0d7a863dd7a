/*
 * Serves a layer's properties straight from its shared record. Calls are reported by layer name,
 * even when the number is asked for, and visibility is the one property that can be written.
 */
#include "builtin/pads/pads_layer.h"

namespace partwright::builtin::pads {

PadsLayer::PadsLayer(DesignContext context, std::shared_ptr<LayerData> layer)
    : context_(std::move(context)), layer_(std::move(layer)) {}

int PadsLayer::number() {
  context_.read(QStringLiteral("Layer.Number"), {layer_->name});
  return layer_->number;
}

QString PadsLayer::name() {
  context_.read(QStringLiteral("Layer.Name"), {layer_->name});
  return layer_->name;
}

int PadsLayer::layerType() {
  context_.read(QStringLiteral("Layer.LayerType"), {layer_->name});
  return layer_->type;
}

bool PadsLayer::visible() {
  context_.read(QStringLiteral("Layer.Visible"), {layer_->name});
  return layer_->visible;
}

void PadsLayer::setVisible(bool visible) {
  context_.act(QStringLiteral("Layer.Visible"), {layer_->name, visible});
  // Stored after the report and before changed, so that the notice goes out with the new value
  // already in place.
  layer_->visible = visible;
  context_.changed();
}

}  // namespace partwright::builtin::pads
