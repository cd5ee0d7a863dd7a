/*
 * Declares the document object that automation callers start from. It holds nothing but a design
 * context; the collections, view and router it hands out are built anew by each call from that
 * context. Changes made through one such object therefore reach the model that the others read.
 */
#pragma once

#include "automation/pads/document.h"
#include "builtin/pads/design_context.h"

namespace partwright::builtin::pads {

class PadsDocument final : public automation::pads::Document {
 public:
  explicit PadsDocument(DesignContext context);

  QString name() override;
  std::shared_ptr<automation::pads::Collection<automation::pads::Component>> components() override;
  std::shared_ptr<automation::pads::Collection<automation::pads::Net>> nets() override;
  std::shared_ptr<automation::pads::Collection<automation::pads::Pin>> pins() override;
  std::shared_ptr<automation::pads::Collection<automation::pads::Jumper>> jumpers() override;
  std::shared_ptr<automation::pads::Collection<automation::pads::Decal>> decals() override;
  std::shared_ptr<automation::pads::Collection<automation::pads::Via>> vias() override;
  std::shared_ptr<automation::pads::Collection<automation::pads::Sheet>> sheets() override;
  std::shared_ptr<automation::pads::Collection<automation::pads::Layer>> layers() override;
  // An empty optional means that the bulk read is not available, which differs from an empty list
  // of parts.
  std::optional<std::vector<automation::pads::BoardPart>> boardParts() override;

  // Without a type or a name the call is not narrowed by it; gates must be asked for by type.
  void selectObjects(std::optional<automation::pads::ObjectType> type,
                     const std::optional<QString>& name, bool select) override;
  std::shared_ptr<automation::pads::Collection<automation::pads::PadsObject>> getObjects(
      automation::pads::ObjectType type, const std::optional<QString>& name,
      bool selectedOnly) override;

  std::shared_ptr<automation::pads::View> activeView() override;

  QString layerName(int layerNumber) override;
  int layerType(int layerNumber) override;
  int electricalLayerCount() override;
  int unit() override;
  void setUnit(int unit) override;
  double gridX() override;
  double gridY() override;
  int activeLayer() override;
  void setActiveLayer(int layerNumber) override;
  void setVisibility(int objectType, int value) override;

  std::shared_ptr<automation::pads::Router> router() override;

 private:
  // Takes the automation name of the call, which is passed on when the design is a schematic.
  void boardOnly(const QString& call) const;
  // Throws for an unknown number and so never returns null.
  std::shared_ptr<LayerData> requireLayer(int layerNumber) const;

  DesignContext context_;
};

}  // namespace partwright::builtin::pads
