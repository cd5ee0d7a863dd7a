#include "ui/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace partwright::ui {

namespace {

const char* const kMainWindow = "partwrightMainWindow";
const char* const kPlacedBeside = "partwrightPlacedBeside";
constexpr int kGap = 8;
constexpr int kCascadeStep = 24;
constexpr QSize kUsefulSize(480, 320);

struct Room {
  QRect area;
  Qt::Edge side;  // the side of the main window it lies on
};

// The rectangle of the room's size that touches the main window on its side and lines up with
// it, moved on by the cascade and kept inside the room.
QRect placeInRoom(const Room& room, const QRect& keepClear, QSize size, int cascade) {
  const QRect& area = room.area;
  QPoint at;
  switch (room.side) {
    case Qt::RightEdge:
      at = {area.left(), keepClear.top()};
      break;
    case Qt::LeftEdge:
      at = {area.right() - size.width() + 1, keepClear.top()};
      break;
    case Qt::BottomEdge:
      at = {keepClear.left(), area.top()};
      break;
    case Qt::TopEdge:
      at = {keepClear.left(), area.bottom() - size.height() + 1};
      break;
  }
  at += QPoint(cascade * kCascadeStep, cascade * kCascadeStep);
  at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - size.width() + 1)));
  at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - size.height() + 1)));
  return {at, size};
}

QWidget* visibleMainWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->property(kMainWindow).toBool()) return widget;
  }
  return nullptr;
}

std::vector<QRect> placedWindowsShown(const QWidget& except) {
  std::vector<QRect> shown;
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget != &except && widget->isVisible() && widget->property(kPlacedBeside).toBool()) {
      shown.push_back(widget->frameGeometry());
    }
  }
  return shown;
}

void placeNow(QWidget& window) {
  const QWidget* main = visibleMainWindow();
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (main == nullptr || screen == nullptr) return;
  // A window not yet shown has no frame; it will get one like the main window's.
  const QRect mainOuter = main->frameGeometry();
  const QSize frame = mainOuter.size() - main->geometry().size();
  const QRect outer = placeBeside(screen->availableGeometry(), mainOuter, window.size() + frame,
                                  window.minimumSizeHint().expandedTo(QSize(160, 120)) + frame,
                                  placedWindowsShown(window));
  // The client area goes where the frame leaves it, as the main window's frame leaves its own.
  const QPoint clientOffset = main->geometry().topLeft() - mainOuter.topLeft();
  window.setGeometry(QRect(outer.topLeft() + clientOffset, outer.size() - frame));
}

// Places its window at the first show; later shows keep the place the window has.
class FirstShowPlacer final : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == parent()) {
      auto* window = static_cast<QWidget*>(parent());
      window->removeEventFilter(this);
      placeNow(*window);
      deleteLater();
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void markAsMainWindow(QWidget& window) { window.setProperty(kMainWindow, true); }

void placeBesideMainWindowWhenShown(QWidget& window) {
  window.setProperty(kPlacedBeside, true);
  window.installEventFilter(new FirstShowPlacer(&window));
}

QRect placeBeside(const QRect& screen, const QRect& keepClear, QSize wanted, QSize minimum,
                  const std::vector<QRect>& shown) {
  const Room rooms[] = {
      {QRect(QPoint(keepClear.right() + 1 + kGap, screen.top()), screen.bottomRight()),
       Qt::RightEdge},
      {QRect(screen.topLeft(), QPoint(keepClear.left() - 1 - kGap, screen.bottom())), Qt::LeftEdge},
      {QRect(QPoint(screen.left(), keepClear.bottom() + 1 + kGap), screen.bottomRight()),
       Qt::BottomEdge},
      {QRect(screen.topLeft(), QPoint(screen.right(), keepClear.top() - 1 - kGap)), Qt::TopEdge},
  };
  const auto sizeIn = [&](const Room& room) { return wanted.boundedTo(room.area.size()); };
  // The windows already shown that the window would cover in the room, placed first there.
  const auto coveredIn = [&](const Room& room) {
    const QRect first = placeInRoom(room, keepClear, sizeIn(room), 0);
    return int(std::count_if(shown.begin(), shown.end(),
                             [&](const QRect& other) { return other.intersects(first); }));
  };
  // Beside it before below or above it, a free room before a shared one: the first room that
  // holds the whole window, else the first that holds a useful part of it, else the one that
  // shows most of it.
  const QSize useful = wanted.boundedTo(kUsefulSize).expandedTo(minimum);
  const auto holds = [](const Room& room, QSize size) {
    return room.area.width() >= size.width() && room.area.height() >= size.height();
  };
  const Room* best = nullptr;
  for (const bool freeOnly : {true, false}) {
    for (const QSize size : {wanted, useful}) {
      for (const Room& room : rooms) {
        if (best == nullptr && holds(room, size) && (!freeOnly || coveredIn(room) == 0)) {
          best = &room;
        }
      }
    }
  }
  qint64 bestShown = -1;
  for (const Room& room : rooms) {
    if (best != nullptr && bestShown < 0) break;
    if (!holds(room, minimum)) continue;
    const QSize fits = sizeIn(room);
    const qint64 area = qint64(fits.width()) * fits.height();
    if (area > bestShown) {
      best = &room;
      bestShown = area;
    }
  }
  if (best == nullptr) {
    // No room beside it: the window keeps its size in the screen's corner, over the main window.
    return QRect(screen.topLeft(), wanted.boundedTo(screen.size()));
  }
  return placeInRoom(*best, keepClear, sizeIn(*best), coveredIn(*best));
}

}  // namespace partwright::ui
