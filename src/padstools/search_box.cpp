/*
 * Reports both Enter keys as code 13 through onKeyDown, when set, then lets QLineEdit handle the
 * key.
 */
#include "padstools/search_box.h"

#include <QKeyEvent>

namespace partwright::padstools {

void SearchBox::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const int code = (key == Qt::Key_Return || key == Qt::Key_Enter) ? 13 : key;
  if (onKeyDown) onKeyDown(code);
  QLineEdit::keyPressEvent(event);
}

}  // namespace partwright::padstools
