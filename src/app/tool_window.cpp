#include "app/tool_window.h"

#include "common/twips.h"
#include "ui/place_in_twips.h"
#include "ui/plain_combo_box.h"
#include "ui/show_in_front.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace partwright::app {

using ui::placeInTwips;
using ui::TwipRect;

namespace {

constexpr TwipRect kClientArea{0, 0, 3120, 3495};

// Frames draw their caption in the top line, so that the controls placed just under it (the
// source list, Create, BOM) sit inside the frame and not on its border.
const char* const kFrameStyle =
    "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.5em; }"
    "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 5px;"
    " padding: 0 2px; }";

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const TwipRect& place) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromUtf8(name));
  button->setAutoDefault(false);
  placeInTwips(button, place);
  return button;
}

QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& caption,
                     const TwipRect& place) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(QString::fromUtf8(name));
  frame->setStyleSheet(QString::fromLatin1(kFrameStyle));
  placeInTwips(frame, place);
  return frame;
}

// Moving windows and reading the cursor work on X11 only; elsewhere (Wayland, offscreen) the
// docking rule would act on made-up positions.
bool platformCanDock() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

}  // namespace

QStringList sourceEntries() {
  return {QString(),
          QStringLiteral("Logic"),
          QStringLiteral("Layout"),
          QStringLiteral("Excel"),
          QStringLiteral("Protel99se"),
          QStringLiteral("Altium Designer"),
          QStringLiteral("Allegro.dll"),
          QStringLiteral("Cadence Allegro"),
          QStringLiteral("Mentor.dll"),
          QStringLiteral("Pcad.dll"),
          QStringLiteral("Pads2k.dll"),
          QStringLiteral("Protel2.dll"),
          QStringLiteral("Part Layer"),
          QStringLiteral("Part SMT")};
}

QString command4CaptionFor(const QString& source) {
  return source == QLatin1String("Protel99se") ? QStringLiteral("Protel Ref")
                                               : QStringLiteral("Pads Protel");
}

Tool::Tool(ToolCommands commands, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      commands_(std::move(commands)) {
  setObjectName(QStringLiteral("Tool"));
  setWindowTitle(QStringLiteral("Partwright"));
  setFixedSize(twipsToWholePixels(kClientArea.width), twipsToWholePixels(kClientArea.height));
  build();
  connectCommands();
}

void Tool::build() {
  Frame1 = makeFrame(this, "Frame1", QStringLiteral("Partwright"), {60, 50, 2985, 735});
  Command1 = makeButton(Frame1, "Command1", QStringLiteral("Create"), {1620, 240, 695, 345});
  Command7 = makeButton(Frame1, "Command7", QStringLiteral("BOM"), {2310, 240, 500, 345});

  // The source list sits on the window itself, over the area of Frame1.
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  // Enter has no handler here: only a pick from the list switches the caption of Command4.
  ui::makePlainEditable(*Combo1);
  placeInTwips(Combo1, {240, 300, 1275, 300});
  Combo1->raise();

  Frame2 = makeFrame(this, "Frame2", QStringLiteral("PADS"), {60, 870, 2985, 1740});
  Compare = makeButton(Frame2, "Compare", QStringLiteral("Compare"), {240, 270, 1000, 375});
  Command2 = makeButton(Frame2, "Command2", QStringLiteral("Add Value"), {1750, 270, 1000, 375});
  Helper = makeButton(Frame2, "Helper", QStringLiteral("Helper"), {240, 720, 1000, 375});
  Command3 = makeButton(Frame2, "Command3", QStringLiteral("Modify"), {1750, 720, 1000, 375});
  Command6 = makeButton(Frame2, "Command6", QStringLiteral("ReName"), {240, 1200, 1000, 375});
  Command8 = makeButton(Frame2, "Command8", QStringLiteral("设置"), {1750, 1200, 1000, 375});

  Frame3 = makeFrame(this, "Frame3", QStringLiteral("PartwrightDesk"), {60, 2640, 2985, 795});
  Command4 = makeButton(Frame3, "Command4", QStringLiteral("Pads Protel"), {230, 300, 1275, 345});
  Command5 = makeButton(Frame3, "Command5", QStringLiteral("Format BOM"), {1650, 300, 1175, 345});

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(100);
}

void Tool::connectCommands() {
  const auto bind = [](QPushButton* button, const std::function<void()>& command) {
    QObject::connect(button, &QPushButton::clicked, button, [command] {
      if (command) command();
    });
  };
  bind(Command1, commands_.create);
  bind(Command7, commands_.bom);
  bind(Helper, commands_.helper);
  bind(Command6, commands_.rename);
  bind(Command8, commands_.settings);
  bind(Compare, commands_.compare);
  bind(Command2, commands_.addValue);
  bind(Command3, commands_.modify);
  bind(Command4, commands_.command4);
  bind(Command5, commands_.formatBom);

  // A pick from the list, not typing, switches the caption of Command4.
  connect(Combo1, &QComboBox::activated, this,
          [this] { Command4->setText(command4CaptionFor(Combo1->currentText())); });
  connect(Timer1, &QTimer::timeout, this, [this] { dockTick(); });
}

void Tool::load() {
  // The window starts whole on the screen, in its middle and in front, even where no window
  // manager places it; the built-in programs' windows open beside it.
  placeInScreenCentre();
  ui::markAsMainWindow(*this);
  ui::showInFront(*this);
  const QSize unframed = frameGeometry().size();
  waitUntilOnScreen();
  // A window manager's frame makes the window larger than it was centred for.
  if (frameGeometry().size() != unframed) placeInScreenCentre();
  // Dates print as "yyyy-MM-dd" through the program's own date formatting; no system setting
  // is changed.
  Combo1->clear();
  Combo1->addItems(sourceEntries());
  ui::fitListToEntries(*Combo1);
  Combo1->setCurrentIndex(-1);
  ui::setTextFromStart(*Combo1, QStringLiteral("选择软件"));
  Timer1->start();
}

void Tool::waitUntilOnScreen() {
  // The window is on the screen before the rest of the start-up runs; a window manager has then
  // framed it, so the windows opened next know the frame they must keep clear of.
  constexpr int kLongestWaitMs = 1000;
  QElapsedTimer waited;
  waited.start();
  while (windowHandle() != nullptr && !windowHandle()->isExposed() &&
         waited.elapsed() < kLongestWaitMs) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
  }
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Tool::placeInScreenCentre() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QSize outer = frameGeometry().size();
  const int x = area.left() + std::max(0, (area.width() - outer.width()) / 2);
  const int y = area.top() + std::max(0, (area.height() - outer.height()) / 2);
  setPlaceTwips(static_cast<float>(pixelsToTwips(x)), static_cast<float>(pixelsToTwips(y)));
}

void Tool::setPlaceTwips(float left, float top) {
  left_ = left;
  top_ = top;
  movePixelsFromTwips();
}

void Tool::movePixelsFromTwips() {
  placedFromTwips_ = true;
  move(twipsToWholePixels(left_), twipsToWholePixels(top_));
  placedFromTwips_ = false;
}

void Tool::applyDockChange(const DockChange& change) {
  if (change.left || change.top) {
    if (change.left) left_ = *change.left;
    if (change.top) top_ = *change.top;
    movePixelsFromTwips();
  }
  if (change.bringToFront && mayComeToFront()) ui::showInFront(*this);
}

bool Tool::mayComeToFront() {
  // Raising the window every tick would bury an open drop-down list (its own source list's
  // among them) or a message box under it.
  return QApplication::activePopupWidget() == nullptr &&
         QApplication::activeModalWidget() == nullptr;
}

DockInput Tool::dockInput() const {
  // A window manager may keep more of the window on the screen than it was asked to; the window
  // system is asked where the window really stands, so the strip a person sees is the strip
  // that answers the cursor.
  const QRect outer = frameGeometry().translated(mapToGlobal(QPoint(0, 0)) - geometry().topLeft());
  const QPoint cursor = QCursor::pos();
  const QScreen* screen = QGuiApplication::primaryScreen();
  DockInput in;
  in.minimised = isMinimized();
  in.cursorX = cursor.x();
  in.cursorY = cursor.y();
  in.rectLeft = outer.left();
  in.rectTop = outer.top();
  in.rectRight = outer.left() + outer.width();
  in.rectBottom = outer.top() + outer.height();
  in.left = left_;
  in.top = top_;
  in.width = pixelsToTwips(outer.width());
  in.height = pixelsToTwips(outer.height());
  in.screenWidth = screen ? pixelsToTwips(screen->geometry().width()) : 0.0f;
  return in;
}

void Tool::dockTick() {
  if (!platformCanDock() || !isVisible()) return;
  const DockInput in = dockInput();
  // The rule acts only once the window has stood clear of the edges: a window that starts at an
  // edge (placed there before the user moved it) is not pushed out of sight.
  if (!dockArmed_) {
    dockArmed_ = clearOfEdges(in);
    return;
  }
  applyDockChange(edgeDock(in));
}

void Tool::closeEvent(QCloseEvent* event) {
  event->accept();
  if (commands_.close) commands_.close();
}

void Tool::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // A move the twips state did not ask for (the user dragged the window, or the window manager
  // placed it) becomes the new state.
  if (!placedFromTwips_ && pos() != QPoint(twipsToWholePixels(left_), twipsToWholePixels(top_))) {
    left_ = pixelsToTwips(pos().x());
    top_ = pixelsToTwips(pos().y());
  }
}

}  // namespace partwright::app
