/*
 * Starts Qt, builds the built-in desktop and the program on top of it, opens what the command line
 * requests and enters the event loop. Options that fail to parse end the process with status 2
 * before the program is built.
 */
#include "app/program.h"
#include "builtin/builtin_desktop.h"
#include "builtin/builtin_programs.h"
#include "builtin/start_options.h"
#include "ui/qt_prompts.h"
#include "ui/qt_translation.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

// The program has ended; the process goes on only while a built-in program still shows a
// window, as a separately running spreadsheet or PADS program would.
void quitUnlessWindowsRemain() {
  // Deferred to the event loop, so visibility is judged after the call that ended the program has
  // returned.
  QTimer::singleShot(0, [] {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->isVisible()) return;
    }
    QCoreApplication::quit();
  });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  partwright::ui::installChineseQtTexts(app);
  partwright::ui::QtPrompts prompts;
  partwright::builtin::BuiltinDesktop desktop(partwright::builtin::builtinFactories(prompts));
  std::vector<partwright::builtin::StartRequest> requests;
  try {
    requests = partwright::builtin::parseStartOptions(QApplication::arguments().mid(1));
  } catch (const partwright::builtin::StartOptionsError& error) {
    std::fprintf(stderr,
                 "partwright: %s\nusage: partwright [--sheets [FILE]] [--logic FILE] "
                 "[--layout FILE] [--router FILE]\n",
                 qPrintable(error.message()));
    return 2;
  }
  // Declared after the desktop and prompts it refers to, so it is destroyed before them.
  partwright::app::Program program(desktop, prompts, quitUnlessWindowsRemain);
  program.start();
  partwright::builtin::startRequestedPrograms(requests, desktop, prompts);
  return app.exec();
}
