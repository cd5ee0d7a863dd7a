#pragma once

#include "automation/pads/board_part.h"
#include "automation/pads/collection.h"
#include "automation/pads/object_type.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace partwright::automation::pads {

class Component;
class Decal;
class Jumper;
class Layer;
class Net;
class PadsObject;
class Pin;
class Router;
class Sheet;
class View;
class Via;

// The design open in a program (ActiveDocument).
class Document {
 public:
  virtual ~Document() = default;

  // The document's name, its default property ("board.pcb").
  virtual QString name() = 0;

  virtual std::shared_ptr<Collection<Component>> components() = 0;
  virtual std::shared_ptr<Collection<Net>> nets() = 0;
  // By "REF.PIN" ("U1.1").
  virtual std::shared_ptr<Collection<Pin>> pins() = 0;
  virtual std::shared_ptr<Collection<Jumper>> jumpers() = 0;
  virtual std::shared_ptr<Collection<Decal>> decals() = 0;
  virtual std::shared_ptr<Collection<Via>> vias() = 0;
  // Schematic only (empty on a board).
  virtual std::shared_ptr<Collection<Sheet>> sheets() = 0;
  // Board only (empty on a schematic). item(n) gives the layer NUMBER n, item(name) by name.
  virtual std::shared_ptr<Collection<Layer>> layers() = 0;

  // Every part of a board in the order of Components, read at once: the same fields a walk over
  // the parts reads one call at a time. Given only when those reads would leave no trace (none
  // recorded, none made to fail) and the design is a board; otherwise none, and a caller walks
  // the parts, so that every read is seen and can fail as it would in the walk.
  virtual std::optional<std::vector<BoardPart>> boardParts() = 0;

  // SelectObjects(type, name, select). An omitted type means every type, an omitted name every
  // object: SelectObjects(, , False) clears the selection.
  virtual void selectObjects(std::optional<ObjectType> type, const std::optional<QString>& name,
                             bool select) = 0;
  // GetObjects(type, name, selectedOnly): a snapshot of the objects of the type, in collection
  // order; a name is a wildcard pattern matched against the names in upper case.
  virtual std::shared_ptr<Collection<PadsObject>> getObjects(ObjectType type,
                                                             const std::optional<QString>& name,
                                                             bool selectedOnly) = 0;

  virtual std::shared_ptr<View> activeView() = 0;

  // Board only; a schematic refuses them with error 438.
  virtual QString layerName(int layerNumber) = 0;
  virtual int layerType(int layerNumber) = 0;
  virtual int electricalLayerCount() = 0;
  virtual int unit() = 0;  // a DisplayUnit value
  virtual void setUnit(int unit) = 0;
  virtual double gridX() = 0;  // in the document's unit
  virtual double gridY() = 0;
  virtual int activeLayer() = 0;
  virtual void setActiveLayer(int layerNumber) = 0;
  // SetVisibility(objectType 0..13, 0 hide / 1 show).
  virtual void setVisibility(int objectType, int value) = 0;

  // PADS Router only; the other programs refuse it with error 438.
  virtual std::shared_ptr<Router> router() = 0;
};

}  // namespace partwright::automation::pads
