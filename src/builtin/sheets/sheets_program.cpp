#include "builtin/sheets/sheets_program.h"

#include "automation/spreadsheet/workbooks.h"
#include "builtin/sheets/files/workbook_file_formats.h"
#include "builtin/sheets/objects/sheets_application.h"
#include "builtin/sheets/window/sheets_window.h"
#include "builtin/sheets/workbook_dump.h"

#include <QApplication>

namespace partwright::builtin::sheets {

namespace {

// The running program: the engine and its window. The window goes first, as it listens to
// the engine.
struct SheetsProgram {
  std::shared_ptr<SheetsApplication> app;
  std::unique_ptr<SheetsWindow> window;
};

}  // namespace

std::shared_ptr<automation::sheets::Application> startSheetsProgram(ui::Prompts& prompts) {
  auto program = std::make_shared<SheetsProgram>();
  program->app = SheetsApplication::create(&prompts, std::make_shared<WorkbookFileFormats>());
  // Without widgets (a command-line tool, a fuzz run) the program runs without its window.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
    program->window = std::make_unique<SheetsWindow>(*program->app);
  }
  SheetsApplication* app = program->app.get();
  // Whoever holds the program holds its window too.
  return std::shared_ptr<automation::sheets::Application>(std::move(program), app);
}

void openWorkbookFile(automation::sheets::Application& app, const QString& path) {
  app.workbooks()->open(path);
}

QWidget* programWindow(automation::sheets::Application& app) {
  const auto* sheets = dynamic_cast<const SheetsApplication*>(&app);
  return sheets != nullptr ? dynamic_cast<SheetsWindow*>(sheets->listener()) : nullptr;
}

QJsonArray dumpWorkbooks(automation::sheets::Application& app) {
  const auto* sheets = dynamic_cast<const SheetsApplication*>(&app);
  return sheets != nullptr ? WorkbookDump::workbooks(*sheets) : QJsonArray();
}

}  // namespace partwright::builtin::sheets
