#pragma once

class QWidget;

namespace partwright::ui {

// Shows WINDOW and brings it to the front where the platform can (the offscreen platform has no
// stacking order).
void showInFront(QWidget& window);

}  // namespace partwright::ui
