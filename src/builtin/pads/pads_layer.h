/*
 * Declares the automation object for one layer, sharing the layer's record with the model so that
 * a change of visibility is seen there too.
 */
#pragma once

#include "automation/pads/layer.h"
#include "builtin/pads/design_context.h"

#include <memory>

namespace partwright::builtin::pads {

class PadsLayer final : public automation::pads::Layer {
 public:
  PadsLayer(DesignContext context, std::shared_ptr<LayerData> layer);

  int number() override;
  QString name() override;
  int layerType() override;
  bool visible() override;
  void setVisible(bool visible) override;

 private:
  DesignContext context_;
  std::shared_ptr<LayerData> layer_;
};

}  // namespace partwright::builtin::pads
