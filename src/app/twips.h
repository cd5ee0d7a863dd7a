#pragma once

#include "common/twips.h"

#include <cmath>

class QWidget;

namespace partwright::app {

inline int pixelsFromTwips(double twips) {
  return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}
inline float twipsFromPixels(int pixels) { return static_cast<float>(pixels * kTwipsPerPixel); }

// A control's place: left and top relative to its container, all in twips.
struct TwipRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

void placeInTwips(QWidget* widget, const TwipRect& place);

}  // namespace partwright::app
