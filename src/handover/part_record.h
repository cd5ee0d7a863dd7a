#pragma once

#include <QString>

#include <optional>

namespace partwright::handover {

// One part as a reader takes it from a design or a file, before it becomes a row of the raw part
// list. Parts from PADS Layout also carry their place on the board.
struct PartRecord {
  QString designator;  // RefDes
  QString value;
  QString footprint;  // PartDecal, Decal or Footprint
  QString attribute;  // the attribute named by LogicAttribute or LayoutAttribute

  struct Placement {
    QString layer;  // "Top" or "Bottom"
    double x = 0;
    double y = 0;
    double orientation = 0;
    int pinCount = 0;
    bool smd = false;
    bool glued = false;
  };
  std::optional<Placement> placement;
};

}  // namespace partwright::handover
