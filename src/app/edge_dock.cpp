/*
 * Works out one docking tick from its input alone: with the cursor inside the rectangle a docked
 * window comes back, otherwise one at an edge is tucked away.
 */
#include "app/edge_dock.h"

namespace partwright::app {

DockChange edgeDock(const DockInput& in) {
  DockChange change;
  if (in.minimised) return change;

  // The rule sums twips in single precision.
  const float rightEdge = in.left + in.width;
  const bool cursorInside = in.rectLeft < in.cursorX && in.cursorX < in.rectRight &&
                            in.rectTop < in.cursorY && in.cursorY < in.rectBottom;
  if (cursorInside) {
    if (in.top < 0) {
      change.top = -10.0f;
    } else if (in.left < 0) {
      change.left = -10.0f;
    } else if (rightEdge >= in.screenWidth) {
      // With a 19200-twip screen and a 6000-twip window, left becomes 13210; the right edge at
      // 19210 still counts as docked.
      change.left = in.screenWidth - in.width + 10.0f;
    } else {
      return change;
    }
    change.bringToFront = true;
    return change;
  }

  if (in.rectTop <= 4) {
    // A height of 3000 gives top -2960, which leaves the bottom edge at 40.
    change.top = 40.0f - in.height;
  } else if (in.rectLeft <= 4) {
    change.left = 40.0f - in.width;
  } else if (rightEdge >= in.screenWidth - 4.0f) {
    change.left = in.screenWidth - 40.0f;
  }
  return change;
}

bool clearOfEdges(const DockInput& in) {
  return !in.minimised && in.rectTop > 4 && in.rectLeft > 4 && in.top >= 0 && in.left >= 0 &&
         in.left + in.width < in.screenWidth - 4.0f;
}

}  // namespace partwright::app
