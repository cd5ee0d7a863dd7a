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

// Without a window manager nobody can move a window: on a screen with room for them, Tool and
// the three programs' windows each stand where no other covers them.
TEST_F(StartUp, ThePadsWindowsAndTheSpreadsheetCoverNeitherToolNorEachOther) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  if (screen.width() < 1280 || screen.height() < 1000) GTEST_SKIP() << "a screen without room";
  Program program(desktop, prompts);
  program.start();
  builtin::startRequestedPrograms({{automation::PadsProgram::Logic, fixture("demo.sch")},
                                   {automation::PadsProgram::Layout, fixture("demo.pcb")},
                                   {std::nullopt, {}}},
                                  desktop, prompts);
  QCursor::setPos(screen.bottomRight());
  settle(500);

  std::vector<const QWidget*> shown;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) shown.push_back(window);
  }
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_TRUE(screen.contains(program.tool().frameGeometry()));
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_TRUE(screen.contains(shown[i]->frameGeometry()))
        << shown[i]->windowTitle().toStdString();
    for (size_t j = i + 1; j < shown.size(); ++j) {
      EXPECT_FALSE(shown[i]->frameGeometry().intersects(shown[j]->frameGeometry()))
          << shown[i]->windowTitle().toStdString() << " / "
          << shown[j]->windowTitle().toStdString();
    }
  }
}

// Where a window goes beside the main window, in pixels: the first side that holds it whole,
// else the first that holds a useful part, shrunk to it, else over the main window.
TEST(PlaceBeside, RightThenLeftThenBelowThenAbove) {
  const QRect screen(0, 0, 1280, 1024);
  const struct {
    QRect keepClear;
    QSize wanted;
    QRect placed;
  } cases[] = {
      // Centred main window: to its right, lined up with its top.
      {{536, 395, 208, 233}, {640, 420}, {752, 395, 528, 420}},
      // Wide enough on the right for the whole window.
      {{100, 395, 208, 233}, {640, 420}, {316, 395, 640, 420}},
      // Against the right edge: to its left.
      {{1000, 100, 208, 233}, {640, 420}, {352, 100, 640, 420}},
      // A window taller than the room below it stays inside the screen.
      {{100, 900, 208, 100}, {640, 420}, {316, 604, 640, 420}},
      // Across the whole width: below it.
      {{0, 0, 1280, 300}, {960, 640}, {0, 308, 960, 640}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui::placeBeside(screen, c.keepClear, c.wanted, QSize(160, 120), {}), c.placed)
        << c.keepClear.x() << "," << c.keepClear.y();
  }
  // No room anywhere: in the screen's corner.
  EXPECT_EQ(ui::placeBeside(QRect(0, 0, 300, 300), QRect(20, 20, 260, 260), QSize(200, 200),
                            QSize(160, 120), {}),
            QRect(0, 0, 200, 200));
}

// Windows placed one after another take the rooms no shown window stands in, a room that holds
// a useful part before a shared one that holds all; once every room is taken they step on from
// the windows in the room they share.
TEST(PlaceBeside, AFreeRoomBeforeASharedOne) {
  const QSize pads(640, 420);
  const QSize sheets(960, 640);
  const struct {
    QRect screen;
    QRect keepClear;
    std::vector<QRect> placed;  // PADS Logic, PADS Layout, the spreadsheet
  } cases[] = {
      {{0, 0, 1600, 1000},
       {696, 383, 208, 233},
       {{912, 383, 640, 420}, {48, 383, 640, 420}, {640, 0, 960, 375}}},
      {{0, 0, 1280, 1024},
       {536, 395, 208, 233},
       {{752, 395, 528, 420}, {0, 395, 528, 420}, {320, 0, 960, 387}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen.width());
    std::vector<QRect> shown;
    for (const QSize wanted : {pads, pads, sheets}) {
      shown.push_back(ui::placeBeside(c.screen, c.keepClear, wanted, QSize(160, 120), shown));
    }
    EXPECT_EQ(shown, c.placed);
    for (size_t i = 0; i < shown.size(); ++i) {
      EXPECT_FALSE(shown[i].intersects(c.keepClear)) << i;
      for (size_t j = i + 1; j < shown.size(); ++j) EXPECT_FALSE(shown[i].intersects(shown[j]));
    }
  }

  // Every room taken: the next window steps on from the one in the first room that holds it.
  const QRect screen(0, 0, 1280, 1024);
  const QRect keepClear(100, 395, 208, 233);
  const std::vector<QRect> taken{{316, 395, 640, 420}, {100, 820, 200, 204}, {100, 0, 640, 387}};
  EXPECT_EQ(ui::placeBeside(screen, keepClear, pads, QSize(160, 120), taken),
            QRect(340, 419, 640, 420));
}

}  // namespace
}  // namespace partwright::app
