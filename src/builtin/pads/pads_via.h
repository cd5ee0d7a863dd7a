/*
 * Describes a via by its index in the model's list; the via is looked up on each use, so the index
 * must stay within that list.
 */
#pragma once

#include "automation/pads/via.h"
#include "builtin/pads/design_context.h"

namespace partwright::builtin::pads {

class PadsVia final : public automation::pads::Via {
 public:
  PadsVia(DesignContext context, int index);

  double positionX() override;
  double positionY() override;
  QString netName() override;

 private:
  const ViaData& via() const { return context_.model->vias[static_cast<size_t>(index_)]; }

  DesignContext context_;
  int index_;
};

}  // namespace partwright::builtin::pads
