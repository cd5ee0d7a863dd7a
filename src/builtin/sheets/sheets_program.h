#pragma once

#include <QJsonArray>
#include <QString>

#include <memory>

namespace partwright::automation::sheets {
class Application;
}
namespace partwright::ui {
class Prompts;
}
class QWidget;

namespace partwright::builtin::sheets {

// A new instance of the built-in spreadsheet program, not visible, no workbook open. With a
// QApplication it has its window, which lives as long as the returned program.
std::shared_ptr<automation::sheets::Application> startSheetsProgram(ui::Prompts& prompts);

// Opens FILE (.xlsx/.xls/.csv) as the active workbook; throws AutomationError when unreadable.
void openWorkbookFile(automation::sheets::Application& app, const QString& path);

// The window of a running built-in spreadsheet; null for another application or without widgets.
QWidget* programWindow(automation::sheets::Application& app);

// The "workbooks" array of the scripted-session dump (SCRIPTED_SESSIONS.md); empty for an
// application that is not the built-in spreadsheet.
QJsonArray dumpWorkbooks(automation::sheets::Application& app);

}  // namespace partwright::builtin::sheets
