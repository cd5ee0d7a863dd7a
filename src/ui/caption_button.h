#pragma once

#include <QPushButton>

namespace partwright::ui {

// A push button whose caption ends in a line break ("Filter\r\n"): it draws the caption without
// the break, on one line in the middle of its face, while text() keeps the caption as given.
class CaptionButton final : public QPushButton {
 public:
  CaptionButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace partwright::ui
