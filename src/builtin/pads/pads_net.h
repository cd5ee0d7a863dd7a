/*
 * Exposes one net of the open design as an automation object, pairing the design context with
 * shared ownership of the net's data, so the data lives at least as long as the object.
 */
#pragma once

#include "automation/pads/net.h"
#include "builtin/pads/design_context.h"

#include <memory>

namespace partwright::builtin::pads {

class PadsNet final : public automation::pads::Net {
 public:
  PadsNet(DesignContext context, std::shared_ptr<NetData> net);

  QString name() override;
  bool selected() override;
  void setSelected(bool selected) override;
  double length() override;
  std::shared_ptr<automation::pads::Collection<automation::pads::Pin>> pins() override;

 private:
  DesignContext context_;
  std::shared_ptr<NetData> net_;
};

}  // namespace partwright::builtin::pads
