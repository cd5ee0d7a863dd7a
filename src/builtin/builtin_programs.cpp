/*
 * Joins the built-in programs to the automation interfaces: the start, open, dump and window
 * functions pass their arguments on to the sheets or pads module, and builtinFactories bundles the
 * starters for BuiltinDesktop. Callers thus need none of the modules' own headers.
 */
#include "builtin/builtin_programs.h"

#include "builtin/notepad/text_viewer.h"
#include "builtin/pads/pads_program.h"
#include "builtin/sheets/sheets_program.h"

namespace partwright::builtin {

std::shared_ptr<automation::sheets::Application> startBuiltinSpreadsheet(ui::Prompts& prompts) {
  return sheets::startSheetsProgram(prompts);
}

void openBuiltinWorkbook(automation::sheets::Application& app, const QString& path) {
  sheets::openWorkbookFile(app, path);
}

std::optional<QJsonArray> dumpBuiltinWorkbooks(automation::sheets::Application& app) {
  return sheets::dumpWorkbooks(app);
}

QWidget* builtinSpreadsheetWindow(automation::sheets::Application& app) {
  return sheets::programWindow(app);
}

std::shared_ptr<automation::pads::Application> startBuiltinPads(automation::PadsProgram kind) {
  return pads::startPadsProgram(kind);
}

void openBuiltinDesign(automation::pads::Application& app, const QString& path) {
  pads::openDesignFile(app, path);
}

std::optional<QJsonObject> dumpBuiltinDesign(automation::pads::Application& app) {
  return pads::dumpDesign(app);
}

BuiltinDesktop::Factories builtinFactories(ui::Prompts& prompts) {
  BuiltinDesktop::Factories factories;
  // Holds prompts by reference, so prompts must outlive the factories and every copy of them, such
  // as the one in a BuiltinDesktop.
  factories.spreadsheet = [&prompts] { return startBuiltinSpreadsheet(prompts); };
  factories.pads = [](automation::PadsProgram kind) { return startBuiltinPads(kind); };
  // The returned window pointer can be dropped, since the viewer deletes itself on closing.
  factories.textViewer = [](const QString& path) { TextViewer::open(path); };
  return factories;
}

}  // namespace partwright::builtin
