#pragma once

#include "automation/pads/attribute.h"
#include "builtin/pads/design_context.h"

#include <memory>

namespace partwright::builtin::pads {

// One attribute, looked up by name each time so that it follows the part's list.
class PadsAttribute final : public automation::pads::Attribute {
 public:
  PadsAttribute(DesignContext context, std::shared_ptr<ComponentData> component, QString name);

  QString name() override;
  QString value() override;

 private:
  DesignContext context_;
  std::shared_ptr<ComponentData> component_;
  QString name_;
};

}  // namespace partwright::builtin::pads
