#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace partwright::automation::pads {

// What a board part's own reads give (Name, Decal, Attributes, Pins.Count, layer, the
// coordinates in the document's unit, Orientation, IsSMD, Glued), as one plain record.
struct BoardPart {
  QString name;
  QString decal;
  std::vector<std::pair<QString, QString>> attributes;  // name and value, in the part's order
  int pins = 0;
  int layer = 0;
  double positionX = 0;
  double positionY = 0;
  double centerX = 0;
  double centerY = 0;
  double orientation = 0;
  bool smd = false;
  bool glued = false;
};

}  // namespace partwright::automation::pads
