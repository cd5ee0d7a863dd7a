/*
 * Converts the four twips values one by one to whole pixels and applies them as the widget's
 * geometry; WIDGET must not be null.
 */
#include "ui/place_in_twips.h"

#include "common/twips.h"

#include <QWidget>

namespace partwright::ui {

void placeInTwips(QWidget* widget, const TwipRect& place) {
  widget->setGeometry(twipsToWholePixels(place.left), twipsToWholePixels(place.top),
                      twipsToWholePixels(place.width), twipsToWholePixels(place.height));
}

}  // namespace partwright::ui
