#pragma once

#include "common/value.h"

#include <QString>

#include <optional>
#include <vector>

namespace partwright::readers {

// One board part as the Layout source reads it, with the coordinates the user chose (position
// or centre).
struct LayoutPart {
  std::optional<QString> value;  // the attribute "Value"; none when the part has none
  QString decal;
  QString name;
  std::optional<QString> exported;  // the attribute named by LayoutAttribute
  int pins = 0;
  QString layerName;
  double orientation = 0;
  double x = 0;
  double y = 0;
  bool smd = false;
  bool glued = false;
};

struct LayoutJumper {
  double length = 0;
  QString name;
  double orientation = 0;
};

// The rows of the PADS Layout raw part list, 13 columns each, and the widest component cell.
struct LayoutRows {
  ValueTable components;  // one row per part, numbered from 1
  ValueTable jumpers;     // one row per jumper, numbered on after the parts
  int widestCell = 0;     // characters of the longest component cell as built; jumpers not counted
};

// Builds the rows of the parts and jumpers in their order. Coordinates become texts with three
// decimals; with MIRRORBOTTOM a part whose layer is named exactly "Bottom" gets the negated X as
// a number instead.
LayoutRows buildLayoutRows(const std::vector<LayoutPart>& parts,
                           const std::vector<LayoutJumper>& jumpers, bool mirrorBottom);

}  // namespace partwright::readers
