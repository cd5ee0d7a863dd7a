#include "app/twips.h"

#include <QWidget>

namespace partwright::app {

void placeInTwips(QWidget* widget, const TwipRect& place) {
  widget->setGeometry(pixelsFromTwips(place.left), pixelsFromTwips(place.top),
                      pixelsFromTwips(place.width), pixelsFromTwips(place.height));
}

}  // namespace partwright::app
