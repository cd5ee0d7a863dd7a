#pragma once

#include "automation/pads/decal.h"
#include "builtin/pads/design_context.h"

namespace partwright::builtin::pads {

// A decal of the board, known by its name; its parts are the parts that name it.
class PadsDecal final : public automation::pads::Decal {
 public:
  PadsDecal(DesignContext context, QString name);

  QString name() override;
  bool selected() override;
  void setSelected(bool selected) override;

 private:
  DesignContext context_;
  QString name_;
};

}  // namespace partwright::builtin::pads
