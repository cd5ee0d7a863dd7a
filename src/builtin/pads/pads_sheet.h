/*
 * Describes a schematic sheet as an automation object that stores the sheet's name, not a pointer
 * to sheet data, beside the design context.
 */
#pragma once

#include "automation/pads/sheet.h"
#include "builtin/pads/design_context.h"

namespace partwright::builtin::pads {

class PadsSheet final : public automation::pads::Sheet {
 public:
  PadsSheet(DesignContext context, QString name);

  QString name() override;
  void activate() override;
  std::shared_ptr<automation::pads::Collection<automation::pads::Component>> components() override;

 private:
  DesignContext context_;
  QString name_;
};

}  // namespace partwright::builtin::pads
