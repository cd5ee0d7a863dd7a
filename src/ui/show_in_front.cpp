/*
 * Shows a window first, then raises and activates it, except on Qt's offscreen platform.
 */
#include "ui/show_in_front.h"

#include <QGuiApplication>
#include <QWidget>

namespace partwright::ui {

void showInFront(QWidget& window) {
  window.show();
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
  window.raise();
  window.activateWindow();
}

}  // namespace partwright::ui
