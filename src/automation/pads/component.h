#pragma once

#include "automation/pads/attributes.h"
#include "automation/pads/collection.h"
#include "automation/pads/pads_object.h"

#include <QString>

#include <memory>

namespace partwright::automation::pads {

class Gate;
class Label;
class Pin;

// A part of a schematic or a board. Coordinates read in the document's current unit.
class Component : public PadsObject {
 public:
  // Renames the part; error 1004 when another part holds the name, or the name is empty.
  virtual void setName(const QString& name) = 0;
  virtual QString partType() = 0;
  virtual std::shared_ptr<Attributes> attributes() = 0;
  virtual std::shared_ptr<Collection<Pin>> pins() = 0;

  // The PCB decal: Decal on a board, PCBDecal on a schematic (both read the same field).
  virtual QString decal() = 0;
  virtual QString pcbDecal() = 0;

  // Schematic: the part's gates; Gates(1) is the first. Empty on a board.
  virtual std::shared_ptr<Collection<Gate>> gates() = 0;

  // Board only; a schematic part reads layer 0, position 0 and no labels.
  virtual int layer() = 0;
  virtual double positionX() = 0;
  virtual double positionY() = 0;
  virtual double centerX() = 0;
  virtual double centerY() = 0;
  virtual double orientation() = 0;
  virtual bool isSMD() = 0;
  virtual bool glued() = 0;
  virtual std::shared_ptr<Collection<Label>> labels() = 0;
};

}  // namespace partwright::automation::pads
