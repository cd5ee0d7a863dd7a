#pragma once

#include "builtin/builtin_desktop.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>

namespace partwright::ui {
class Prompts;
}
class QWidget;

namespace partwright::builtin {

// The built-in programs behind the registry: the spreadsheet, the PADS programs and the text
// viewer. The spreadsheet asks its own questions (save on close) through PROMPTS.
BuiltinDesktop::Factories builtinFactories(ui::Prompts& prompts);

// A new instance of the built-in spreadsheet, and the file and dump operations a scripted session
// needs of it. Failures throw AutomationError.
std::shared_ptr<automation::sheets::Application> startBuiltinSpreadsheet(ui::Prompts& prompts);
void openBuiltinWorkbook(automation::sheets::Application& app, const QString& path);
std::optional<QJsonArray> dumpBuiltinWorkbooks(automation::sheets::Application& app);
// The spreadsheet's own window (File menu, close box); null when it has none.
QWidget* builtinSpreadsheetWindow(automation::sheets::Application& app);

// The same for the built-in PADS programs.
std::shared_ptr<automation::pads::Application> startBuiltinPads(automation::PadsProgram kind);
void openBuiltinDesign(automation::pads::Application& app, const QString& path);
std::optional<QJsonObject> dumpBuiltinDesign(automation::pads::Application& app);

}  // namespace partwright::builtin
