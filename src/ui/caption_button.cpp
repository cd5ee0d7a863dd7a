/*
 * Lets the style draw the whole button and replaces only the caption, after initStyleOption has
 * filled the option.
 */
#include "ui/caption_button.h"

#include "ui/fit_caption.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace partwright::ui {

void CaptionButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text = drawnCaption(option.text);
  painter.drawControl(QStyle::CE_PushButton, option);
}

}  // namespace partwright::ui
