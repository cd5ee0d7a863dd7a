#include "ui/fit_caption.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

namespace partwright::ui {

namespace {

constexpr qreal kSmallestPoints = 6;
constexpr qreal kStepPoints = 0.5;

QFont fittedFont(QFont font, const QString& caption, int room) {
  if (font.pointSizeF() <= 0) return font;  // sized in pixels: left as the style has it
  while (font.pointSizeF() - kStepPoints >= kSmallestPoints &&
         QFontMetrics(font).horizontalAdvance(caption) > room) {
    font.setPointSizeF(font.pointSizeF() - kStepPoints);
  }
  return font;
}

// A check box needs room for its tick mark and the space around its caption as well, which its
// size hint counts; a push button draws its caption in the middle of its face.
int captionRoom(const QAbstractButton& button, const QString& caption) {
  if (qobject_cast<const QCheckBox*>(&button)) {
    const int around = button.sizeHint().width() -
                       QFontMetrics(button.font()).horizontalAdvance(drawnCaption(button.text()));
    return button.width() - around;
  }
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = caption;
  return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

}  // namespace

QString drawnCaption(const QString& caption) {
  qsizetype end = caption.size();
  while (end > 0 && (caption[end - 1] == u'\r' || caption[end - 1] == u'\n')) --end;
  return caption.left(end);
}

void fitCaption(QLabel& label) {
  label.setFont(fittedFont(label.font(), drawnCaption(label.text()), label.contentsRect().width()));
}

void fitCaption(QAbstractButton& button) {
  const QString caption = drawnCaption(button.text());
  button.setFont(fittedFont(button.font(), caption, captionRoom(button, caption)));
}

}  // namespace partwright::ui
