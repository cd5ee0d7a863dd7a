#pragma once

#include "automation/pads/attributes.h"
#include "builtin/pads/design_context.h"

#include <memory>

namespace partwright::builtin::pads {

class PadsAttributes final : public automation::pads::Attributes {
 public:
  PadsAttributes(DesignContext context, std::shared_ptr<ComponentData> component);

  int count() override;
  std::shared_ptr<automation::pads::Attribute> item(int index) override;
  std::shared_ptr<automation::pads::Attribute> item(const QString& name) override;
  void remove(const QString& name) override;
  void add(const QString& name, const QString& value) override;

 private:
  std::shared_ptr<automation::pads::Attribute> wrap(const QString& name) const;

  DesignContext context_;
  std::shared_ptr<ComponentData> component_;
};

}  // namespace partwright::builtin::pads
