#include "app/program.h"
#include "builtin/builtin_desktop.h"
#include "builtin/builtin_programs.h"
#include "ui/qt_prompts.h"

#include <QApplication>
#include <QTimer>

namespace {

// The program has ended; the process goes on only while a built-in program still shows a
// window, as a separately running spreadsheet or PADS program would.
void quitUnlessWindowsRemain() {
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
  partwright::ui::QtPrompts prompts;
  partwright::builtin::BuiltinDesktop desktop(partwright::builtin::builtinFactories(prompts));
  partwright::app::Program program(desktop, prompts, quitUnlessWindowsRemain);
  program.start();
  return app.exec();
}
