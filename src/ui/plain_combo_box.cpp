#include "ui/plain_combo_box.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

namespace partwright::ui {

namespace {

// A person's keys reach the box and are passed on to its text field directly; keys sent to the
// text field itself (as a scripted session does) do not pass the box. The filter watches both.
class EnterFilter final : public QObject {
 public:
  EnterFilter(QObject* parent, std::function<void()> onEnter)
      : QObject(parent), onEnter_(std::move(onEnter)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
      return QObject::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && onEnter_) onEnter_();
    return true;
  }

 private:
  std::function<void()> onEnter_;
};

}  // namespace

void makePlainEditable(QComboBox& combo, std::function<void()> onEnter) {
  combo.setEditable(true);
  combo.setInsertPolicy(QComboBox::NoInsert);
  combo.setCompleter(nullptr);
  auto* filter = new EnterFilter(&combo, std::move(onEnter));
  combo.installEventFilter(filter);
  combo.lineEdit()->installEventFilter(filter);
  // A picked entry shows from its start, as a list shows it; the text field would scroll to its
  // end and show "Designer" of "Altium Designer".
  QLineEdit* field = combo.lineEdit();
  QObject::connect(&combo, &QComboBox::activated, field, [field] { field->setCursorPosition(0); });
}

void setTextFromStart(QComboBox& combo, const QString& text) {
  combo.setEditText(text);
  if (QLineEdit* field = combo.lineEdit()) field->setCursorPosition(0);
}

void fitListToEntries(QComboBox& combo) {
  QAbstractItemView* list = combo.view();
  const int entries = list->sizeHintForColumn(0);
  const int scrollBar = list->verticalScrollBar()->sizeHint().width();
  const int frame = 2 * list->frameWidth() + 8;
  list->setMinimumWidth(entries + scrollBar + frame);
}

}  // namespace partwright::ui
