/*
 * Declares the automation object for one gate of a part. It shares the part's record and finds the
 * gate in it by index whenever it is used.
 */
#pragma once

#include "automation/pads/gate.h"
#include "builtin/pads/design_context.h"

#include <memory>

namespace partwright::builtin::pads {

class PadsGate final : public automation::pads::Gate {
 public:
  PadsGate(DesignContext context, std::shared_ptr<ComponentData> component, int index);

  QString name() override;
  bool selected() override;
  void setSelected(bool selected) override;
  double positionX() override;
  double positionY() override;
  std::shared_ptr<automation::pads::Sheet> sheet() override;
  int visibility(int item) override;
  void setVisibility(int item, int value) override;

 private:
  // Looked up on each use, so no reference to an element is kept between calls. The index must be
  // within the part's gates, as it is not checked here.
  GateData& gate() const { return component_->gates[static_cast<size_t>(index_)]; }
  QString gateName() const;
  static void checkItem(int item);

  DesignContext context_;
  std::shared_ptr<ComponentData> component_;
  int index_;
};

}  // namespace partwright::builtin::pads
