/*
 * Chooses a label's offset and angle from the part's side, orientation and pins by testing rules
 * in order and returning at the first that holds.
 */
#include "padstools/label_alignment_placement.h"

namespace partwright::padstools {

namespace {

// Both ends are excluded, so exactly 0, 90, 180, 270 and 360 fall through to the equality rules.
bool between(double o, double low, double high) { return o > low && o < high; }

}  // namespace

LabelOffset labelOffset(bool top, double o, int n) {
  const bool bottom = !top;
  if (bottom && between(o, 0, 90)) return {1, -4};
  if (bottom && between(o, 90, 180)) return {-4, -1};
  if (bottom && between(o, 180, 270)) return {-2, 5};
  if (bottom && between(o, 270, 360)) return {5, 1};
  if (top && between(o, 0, 90)) return {1.5, 5};
  if (top && between(o, 90, 180)) return {-5, 1};
  if (top && between(o, 180, 270)) return {-1.5, -5};
  if (top && between(o, 270, 360)) return {4.5, -1.5};
  if (top && o == 0) return {5, 2.5};
  if (top && o == 90) return {-2.5, 5};
  if (top && o == 180 && n == 2) return {5, 2.5};
  if (top && o == 270 && n == 2) return {-2.5, 5};
  if (top && o == 360) return {5, 2.5};
  if (bottom && o == 0) return {-5, 2.5};
  if (bottom && o == 90) return {-2.5, -5};
  if (bottom && o == 180 && n == 2) return {-5, 2.5};
  if (bottom && o == 270 && n == 2) return {-2.5, -5};
  if (bottom && o == 360) return {-5, 2.5};
  if (bottom && o == 180 && n > 2) return {6.5, -2};
  if (bottom && o == 270 && n > 2) return {2, 3};
  if (top && o == 180 && n > 2) return {-6, -2};
  if (top && o == 270 && n > 2) return {2, -6};
  // Reached by right-angle cases no rule covers, such as 180 degrees with one pin, and by
  // orientations outside 0 to 360.
  return {-3, 0};
}

double labelOrientation(std::optional<bool> pinsShareX, std::optional<bool> pinsShareY, bool top,
                        double o) {
  // Tested first: when both comparisons hold, as for a part with one pin, the answer is 90.
  if (pinsShareX.value_or(true)) return 90;
  if (pinsShareY.value_or(true)) return 0;
  // Mirrors the angle for the bottom side: 30 gives 150 and 200 gives 340, so the result stays
  // between 0 and 360.
  if (!top && between(o, 0, 90)) return 180 - o;
  if (!top && between(o, 90, 180)) return 180 - o;
  if (!top && between(o, 180, 270)) return 540 - o;
  if (!top && between(o, 270, 360)) return 540 - o;
  return o;
}

}  // namespace partwright::padstools
