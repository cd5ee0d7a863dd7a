#pragma once

#include <optional>

namespace partwright::app {

// What the docking rule reads on one tick. Each quantity is compared in its own unit: the
// window's place and the screen width in twips, the cursor and the outer rectangle in pixels.
struct DockInput {
  bool minimised = false;
  int cursorX = 0;  // pixels
  int cursorY = 0;
  // The outer rectangle in pixels; right and bottom lie just outside it.
  int rectLeft = 0;
  int rectTop = 0;
  int rectRight = 0;
  int rectBottom = 0;
  float left = 0;  // twips
  float top = 0;
  float width = 0;
  float height = 0;
  float screenWidth = 0;
};

// What the rule changes: a new Left or Top in twips, and whether the window comes to the front.
struct DockChange {
  std::optional<float> left = std::nullopt;
  std::optional<float> top = std::nullopt;
  bool bringToFront = false;

  bool operator==(const DockChange&) const = default;
};

// One tick of the edge docking: a window pushed against the top, left or right edge of the screen
// slides out of sight but for a 40-twip strip, and comes back 10 twips beyond the edge when the
// cursor moves onto it. Keeps no state between ticks.
DockChange edgeDock(const DockInput& in);

// Whether the window stands clear of the edges the rule pushes it into, so that it reached an
// edge only by being moved there: the rule arms itself on the first such tick.
bool clearOfEdges(const DockInput& in);

}  // namespace partwright::app
