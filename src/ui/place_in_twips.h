#pragma once

class QWidget;

namespace partwright::ui {

// A control's place: left and top relative to its container, all in twips.
struct TwipRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

void placeInTwips(QWidget* widget, const TwipRect& place);

}  // namespace partwright::ui
