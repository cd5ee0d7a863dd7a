#pragma once

#include <optional>

namespace partwright::padstools {

// Where "Align" puts a part's label, in mils from the part's centre.
struct LabelOffset {
  double dx = 0;
  double dy = 0;
  bool operator==(const LabelOffset&) const = default;
};

// The offset by the part's side (layer 1 is the top, any other layer the bottom), orientation in
// degrees and pin count: the first rule of the table that holds.
LabelOffset labelOffset(bool top, double orientation, int pinCount);

// The label's orientation: 90 when the first and last pins stand on one vertical line, 0 on one
// horizontal line, else by side and orientation. A comparison that could not be made (a pin that
// cannot be read) counts as holding, as the step then goes on inside its test.
double labelOrientation(std::optional<bool> pinsShareX, std::optional<bool> pinsShareY, bool top,
                        double orientation);

}  // namespace partwright::padstools
