/*
 * Declares the automation object for one jumper, in which only the selection can be changed.
 */
#pragma once

#include "automation/pads/jumper.h"
#include "builtin/pads/design_context.h"

#include <memory>

namespace partwright::builtin::pads {

class PadsJumper final : public automation::pads::Jumper {
 public:
  PadsJumper(DesignContext context, std::shared_ptr<JumperData> jumper);

  QString name() override;
  bool selected() override;
  void setSelected(bool selected) override;
  double length() override;
  double orientation() override;
  std::shared_ptr<automation::pads::Net> net() override;

 private:
  DesignContext context_;
  // Shared ownership keeps the record valid for as long as this object is held.
  std::shared_ptr<JumperData> jumper_;
};

}  // namespace partwright::builtin::pads
