#pragma once

#include <QLineEdit>

#include <functional>

namespace partwright::padstools {

// A text box that reports its key presses as the browser's KeyDown: the key's code (13 for
// Enter) before the box itself takes the key.
class SearchBox final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  std::function<void(int keyCode)> onKeyDown;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace partwright::padstools
