#pragma once

#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace partwright::ui {

// The main window of the program: the windows of the built-in programs open beside it.
void markAsMainWindow(QWidget& window);

// Places WINDOW the first time it is shown: beside the visible main window, never over it where
// the screen leaves room, shrunk to the free room when needed. Windows a person has moved keep
// their place, and a window shown again keeps its place too.
void placeBesideMainWindowWhenShown(QWidget& window);

// The rule behind it, free of widgets: where a window of outer size WANTED (its frame included)
// goes on SCREEN, clear of KEEP_CLEAR. SHOWN holds the outer rectangles of the placed windows
// already shown: a room none of them stands in comes first; in a room they all share, the window
// steps on from those in it. Gives the outer rectangle.
QRect placeBeside(const QRect& screen, const QRect& keepClear, QSize wanted, QSize minimum,
                  const std::vector<QRect>& shown);

}  // namespace partwright::ui
