#pragma once

#include "ui/place_in_twips.h"

#include <QLabel>
#include <QString>

#include <functional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace partwright::padstools {

// A control's place in its window: left, top, width and height in twips.
using TwipPlace = ui::TwipRect;

// A label that serves as a button: a click (press and release of the left button on it) runs
// the callback.
class ClickableLabel final : public QLabel {
 public:
  ClickableLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {}
  void onClick(std::function<void()> callback) { onClick_ = std::move(callback); }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::function<void()> onClick_;
};

// The controls of the tool windows, each named by its designer name so that scripted sessions
// reach it, and placed in twips. A caption that does not fit its place is drawn smaller.
void placeInTwips(QWidget& control, const TwipPlace& place);
QLabel* makeLabel(QWidget& window, const QString& name, const QString& caption,
                  const TwipPlace& place);
ClickableLabel* makeClickableLabel(QWidget& window, const QString& name, const QString& caption,
                                   const TwipPlace& place);
QPushButton* makeButton(QWidget& window, const QString& name, const QString& caption,
                        const TwipPlace& place);
QCheckBox* makeCheckBox(QWidget& window, const QString& name, const QString& caption,
                        const TwipPlace& place);
QLineEdit* makeTextBox(QWidget& window, const QString& name, const QString& text,
                       const TwipPlace& place);
QListWidget* makeList(QWidget& window, const QString& name, const TwipPlace& place);

// A fixed window of that client size in twips, without minimise and maximise buttons.
void makeFixedToolWindow(QWidget& window, const QString& name, const QString& caption,
                         int widthTwips, int heightTwips);
// Shows the window in front, centred on the screen the first time (FIRST_SHOW is cleared).
void showToolWindow(QWidget& window, bool& firstShow, bool centred);

}  // namespace partwright::padstools
