/*
 * Describes one pin as an automation object that holds its part and an index instead of a pointer
 * to the pin.
 */
#pragma once

#include "automation/pads/pin.h"
#include "builtin/pads/design_context.h"

#include <memory>

namespace partwright::builtin::pads {

class PadsPin final : public automation::pads::Pin {
 public:
  PadsPin(DesignContext context, std::shared_ptr<ComponentData> component, int index);

  QString name() override;
  bool selected() override;
  void setSelected(bool selected) override;
  double positionX() override;
  double positionY() override;
  std::shared_ptr<automation::pads::Net> net() override;
  std::shared_ptr<automation::pads::Sheet> sheet() override;

 private:
  // Resolves the pin afresh on each use, so no reference into pins is kept. index_ counts from 0
  // and must stay within pins.
  PinData& pin() const { return component_->pins[static_cast<size_t>(index_)]; }
  QString fullName() const { return pinFullName(*component_, pin()); }

  DesignContext context_;
  std::shared_ptr<ComponentData> component_;
  int index_;
};

}  // namespace partwright::builtin::pads
