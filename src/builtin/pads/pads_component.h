/*
 * Declares the object through which automation callers see one part of a design. It pairs a design
 * context with a shared part record, so the record stays alive as long as this object does. Name
 * and selection are the two properties that can be written here; the rest are getters, some of
 * which hand out further objects such as pins, gates and labels.
 */
#pragma once

#include "automation/pads/component.h"
#include "builtin/pads/design_context.h"

#include <memory>

namespace partwright::builtin::pads {

class PadsComponent final : public automation::pads::Component {
 public:
  PadsComponent(DesignContext context, std::shared_ptr<ComponentData> component);

  QString name() override;
  void setName(const QString& name) override;
  bool selected() override;
  void setSelected(bool selected) override;
  QString partType() override;
  std::shared_ptr<automation::pads::Attributes> attributes() override;
  std::shared_ptr<automation::pads::Collection<automation::pads::Pin>> pins() override;
  QString decal() override;
  QString pcbDecal() override;
  std::shared_ptr<automation::pads::Collection<automation::pads::Gate>> gates() override;
  int layer() override;
  double positionX() override;
  double positionY() override;
  double centerX() override;
  double centerY() override;
  double orientation() override;
  bool isSMD() override;
  bool glued() override;
  std::shared_ptr<automation::pads::Collection<automation::pads::Label>> labels() override;

 private:
  void read(const char* member) const;

  DesignContext context_;
  // Shared with the model's own list, so a change to the record is seen by other holders.
  std::shared_ptr<ComponentData> component_;
  std::shared_ptr<automation::pads::Attributes> attributes_;
};

}  // namespace partwright::builtin::pads
