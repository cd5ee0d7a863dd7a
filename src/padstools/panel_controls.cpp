#include "padstools/panel_controls.h"

#include "common/twips.h"
#include "ui/fit_caption.h"
#include "ui/show_in_front.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace partwright::padstools {

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
      onClick_) {
    onClick_();
  }
}

void placeInTwips(QWidget& control, const TwipPlace& place) { ui::placeInTwips(&control, place); }

namespace {

template <typename W>
W* named(W* control, const QString& name, const TwipPlace& place) {
  control->setObjectName(name);
  placeInTwips(*control, place);
  return control;
}

}  // namespace

QLabel* makeLabel(QWidget& window, const QString& name, const QString& caption,
                  const TwipPlace& place) {
  auto* label = named(new QLabel(caption, &window), name, place);
  ui::fitCaption(*label);
  return label;
}

ClickableLabel* makeClickableLabel(QWidget& window, const QString& name, const QString& caption,
                                   const TwipPlace& place) {
  auto* label = named(new ClickableLabel(caption, &window), name, place);
  ui::fitCaption(*label);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

QPushButton* makeButton(QWidget& window, const QString& name, const QString& caption,
                        const TwipPlace& place) {
  auto* button = named(new QPushButton(caption, &window), name, place);
  button->setAutoDefault(false);
  ui::fitCaption(*button);
  return button;
}

QCheckBox* makeCheckBox(QWidget& window, const QString& name, const QString& caption,
                        const TwipPlace& place) {
  auto* box = named(new QCheckBox(caption, &window), name, place);
  ui::fitCaption(*box);
  return box;
}

QLineEdit* makeTextBox(QWidget& window, const QString& name, const QString& text,
                       const TwipPlace& place) {
  return named(new QLineEdit(text, &window), name, place);
}

QListWidget* makeList(QWidget& window, const QString& name, const TwipPlace& place) {
  return named(new QListWidget(&window), name, place);
}

void makeFixedToolWindow(QWidget& window, const QString& name, const QString& caption,
                         int widthTwips, int heightTwips) {
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
  window.setObjectName(name);
  window.setWindowTitle(caption);
  window.setFixedSize(twipsToWholePixels(widthTwips), twipsToWholePixels(heightTwips));
}

void showToolWindow(QWidget& window, bool& firstShow, bool centred) {
  if (firstShow) {
    firstShow = false;
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && centred) {
      QRect place = window.rect();
      place.moveCenter(screen->availableGeometry().center());
      window.move(place.topLeft());
    }
  }
  ui::showInFront(window);
}

}  // namespace partwright::padstools
