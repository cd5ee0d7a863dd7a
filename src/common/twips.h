#pragma once

#include <cmath>

namespace partwright {

// Window geometry is given in twips; the screen here counts pixels at 96 dots per inch, where
// one pixel is 15 twips (1440 twips = 1 inch).
inline constexpr int kTwipsPerPixel = 15;

constexpr double twipsToPixels(double twips) { return twips / kTwipsPerPixel; }
constexpr double pixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

// Whole pixels for widget geometry: the nearest pixel, halves away from zero.
inline int twipsToWholePixels(double twips) {
  return static_cast<int>(std::lround(twipsToPixels(twips)));
}

}  // namespace partwright
