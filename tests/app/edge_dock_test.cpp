/*
 * Checks edgeDock as a plain function from a DockInput to a DockChange, with no window or timer
 * involved. The window() helper fills in both forms of the position, twips for the window and
 * pixels for its outer rectangle, and the tests then adjust single fields such as screenWidth or
 * minimised.
 */
#include "app/edge_dock.h"

#include <gtest/gtest.h>

namespace partwright::app {
namespace {

// A window of 3210 x 3900 twips (214 x 260 pixels) on a screen 1280 pixels (19200 twips) wide.
DockInput window(float leftTwips, float topTwips, int cursorX, int cursorY) {
  DockInput in;
  in.left = leftTwips;
  in.top = topTwips;
  in.width = 3210;
  in.height = 3900;
  in.screenWidth = 19200;
  // Twips become pixels at 15 to 1, and the cast cuts towards zero: Top -3860 gives rectTop -257
  // and rectBottom 3, so a cursor at y 1 is on the strip that still shows.
  in.rectLeft = static_cast<int>(leftTwips / 15);
  in.rectTop = static_cast<int>(topTwips / 15);
  in.rectRight = in.rectLeft + 214;
  in.rectBottom = in.rectTop + 260;
  in.cursorX = cursorX;
  in.cursorY = cursorY;
  return in;
}

TEST(EdgeDock, PushesIntoAndBringsOutOfTheEdges) {
  // The expected values come from a 40-twip strip left in view and a 10-twip overhang once brought
  // out. On the right that is 19200 - 40 = 19160, and 19200 - 3210 + 10 = 16000.
  const struct {
    const char* name;
    DockInput in;
    DockChange expected;
  } cases[] = {
      {"top at pixel 3, cursor away: slides up, a 40-twip strip stays",
       window(3000, 45, 900, 900),
       {.top = 40.0f - 3900}},
      {"top at pixel 4 is still at the edge", window(3000, 60, 900, 900), {.top = -3860.0f}},
      {"top at pixel 5 is not", window(3000, 75, 900, 900), {}},
      {"cursor on the strip of a window pushed up: Top -10, to the front",
       window(3000, -3860, 210, 1),
       {.top = -10.0f, .bringToFront = true}},
      {"touching top and left: only Top changes", window(0, 0, 900, 900), {.top = -3860.0f}},
      {"left edge", window(30, 3000, 900, 900), {.left = 40.0f - 3210}},
      {"cursor over a window pushed left",
       window(-3170, 3000, 1, 210),
       {.left = -10.0f, .bringToFront = true}},
      {"right edge 4 twips inside the screen: pushed to screen width - 40",
       window(19200 - 3210 - 4, 3000, 10, 10),
       {.left = 19160.0f}},
      {"right edge 5 twips inside the screen: stays", window(19200 - 3210 - 5, 3000, 10, 10), {}},
      {"cursor over a window pushed right",
       window(19160, 3000, 1280, 210),
       {.left = 19200.0f - 3210 + 10, .bringToFront = true}},
      {"middle of the screen, cursor outside", window(6000, 6000, 10, 10), {}},
      {"middle of the screen, cursor inside", window(6000, 6000, 450, 450), {}},
      {"cursor on the border counts as outside", window(3000, 45, 200, 3), {.top = -3860.0f}},
      {"cursor just inside the border", window(3000, 45, 201, 4), {}},
      {"brought out: the top edge wins over the left one",
       window(-3170, -3860, 1, 1),
       {.top = -10.0f, .bringToFront = true}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(edgeDock(c.in), c.expected) << c.name;
  }
}

TEST(EdgeDock, TheLeftEdgeWinsOverTheRightOne) {
  // A screen narrower than the window: it touches both side edges.
  DockInput in = window(0, 3000, 900, 900);
  in.screenWidth = 3000;
  EXPECT_EQ(edgeDock(in), (DockChange{.left = 40.0f - 3210}));
  in = window(-3170, 3000, 1, 210);
  // window() has built a new input with the 19200 screen, so the narrow width has to be set again.
  in.screenWidth = 3000;
  EXPECT_EQ(edgeDock(in), (DockChange{.left = -10.0f, .bringToFront = true}));
}

TEST(EdgeDock, AMinimisedWindowIsNeverMoved) {
  DockInput in = window(0, 0, 900, 900);
  in.minimised = true;
  // The same position without the flag gives Top -3860 in the table above, so the flag alone makes
  // the difference.
  EXPECT_EQ(edgeDock(in), DockChange{});
  in = window(-3170, 3000, 1, 210);
  in.minimised = true;
  EXPECT_EQ(edgeDock(in), DockChange{});
}

}  // namespace
}  // namespace partwright::app
