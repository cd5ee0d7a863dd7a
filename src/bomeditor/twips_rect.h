#pragma once

namespace partwright::bomeditor {

// A control's place in twips: left and top inside the tab control, width and height.
struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

}  // namespace partwright::bomeditor
