#include "app/program.h"
#include "builtin/builtin_desktop.h"
#include "builtin/builtin_programs.h"
#include "builtin/start_options.h"
#include "ui/scripted_prompts.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace partwright::app {
namespace {

QString fixture(const char* name) {
  return QStringLiteral(PARTWRIGHT_SOURCE_DIR "/examples/") + QString::fromUtf8(name);
}

// What a person meets first, on the platform the test runs on: offscreen, or X11 (Xvfb, with or
// without a window manager: tests/app/CMakeLists runs this under both).
struct StartUp : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    qputenv("PARTWRIGHT_SETTINGS", dir.filePath("Partwright.txt").toUtf8());
  }
  void TearDown() override { qunsetenv("PARTWRIGHT_SETTINGS"); }

  static void settle(int ms) {
    QTimer done;
    done.setSingleShot(true);
    done.start(ms);
    while (done.isActive()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }

  QTemporaryDir dir;
  ui::ScriptedPrompts prompts;
  builtin::BuiltinDesktop desktop{builtin::builtinFactories(prompts)};
};

TEST_F(StartUp, ToolIsWholeOnTheScreenAndInFrontOfNothingThatCoversIt) {
  Program program(desktop, prompts);
  program.start();
  builtin::startRequestedPrograms(
      {{std::nullopt, {}}, {automation::PadsProgram::Logic, fixture("demo.sch")}}, desktop,
      prompts);
  // The cursor stands away from the window, as the docking rule would see it after the start.
  QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
  // A second of docking ticks: a window at the screen's edge would be pushed out by now.
  settle(1000);

  const Tool& tool = program.tool();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect outer = tool.frameGeometry();
  EXPECT_TRUE(tool.isVisible());
  EXPECT_TRUE(screen.contains(outer)) << outer.x() << "," << outer.y();
  // In the middle of the screen.
  EXPECT_LE(std::abs(outer.center().x() - screen.center().x()), 2);
  EXPECT_LE(std::abs(outer.center().y() - screen.center().y()), 2);

  // The built-in programs' windows are open beside it, not over it.
  const QWidget* sheets = builtin::builtinSpreadsheetWindow(*desktop.runningSpreadsheet());
  ASSERT_NE(sheets, nullptr);
  int others = 0;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (window == &tool || !window->isVisible()) continue;
    ++others;
    EXPECT_FALSE(window->frameGeometry().intersects(outer)) << window->windowTitle().toStdString();
    EXPECT_TRUE(screen.intersects(window->frameGeometry()));
  }
  EXPECT_EQ(others, 2);
  EXPECT_TRUE(sheets->isVisible());
}

// Where a window goes beside the main window, in pixels: the first side that holds it whole,
// else the first that holds a useful part, shrunk to it, else over the main window.
TEST(PlaceBeside, RightThenLeftThenBelowThenAbove) {
  const QRect screen(0, 0, 1280, 1024);
  const struct {
    QRect keepClear;
    QSize wanted;
    int cascade;
    QRect placed;
  } cases[] = {
      // Centred main window: to its right, lined up with its top.
      {{536, 395, 208, 233}, {640, 420}, 0, {752, 395, 528, 420}},
      // Wide enough on the right for the whole window.
      {{100, 395, 208, 233}, {640, 420}, 0, {316, 395, 640, 420}},
      // Against the right edge: to its left.
      {{1000, 100, 208, 233}, {640, 420}, 0, {352, 100, 640, 420}},
      // A window taller than the room below it stays inside the screen.
      {{100, 900, 208, 100}, {640, 420}, 0, {316, 604, 640, 420}},
      // The next window steps on from the first.
      {{100, 395, 208, 233}, {640, 420}, 1, {340, 419, 640, 420}},
      // Across the whole width: below it.
      {{0, 0, 1280, 300}, {960, 640}, 0, {0, 308, 960, 640}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui::placeBeside(screen, c.keepClear, c.wanted, QSize(160, 120), c.cascade), c.placed)
        << c.keepClear.x() << "," << c.keepClear.y() << " cascade " << c.cascade;
  }
  // No room anywhere: in the screen's corner.
  EXPECT_EQ(ui::placeBeside(QRect(0, 0, 300, 300), QRect(20, 20, 260, 260), QSize(200, 200),
                            QSize(160, 120), 0),
            QRect(0, 0, 200, 200));
}

}  // namespace
}  // namespace partwright::app
