#pragma once

#include "command/command_context.h"

#include <QString>

#include <memory>
#include <optional>

namespace partwright::automation::sheets {
class Application;
}

namespace partwright::command {

enum class AttachMode {
  CreateIfMissing,  // commands that fill a new workbook or read a file of their own
  RunningOnly,      // commands that work on a workbook that must already be open
};

// The automation class the SpreadsheetProgram setting selects: exactly "Excel" or "WPS".
std::optional<QString> spreadsheetClassFor(const QString& spreadsheetProgram);

// The running spreadsheet program, or in CreateIfMissing mode a newly started one; the caller
// stores it in its own window's variables. Null when nothing runs in RunningOnly mode, or when
// nothing could be reached or started. A SpreadsheetProgram other than "Excel" or "WPS" shows
// "请在设置中选择BOM输出软件" and throws ProgramExit.
std::shared_ptr<automation::sheets::Application> attachSpreadsheet(CommandContext& ctx,
                                                                   AttachMode mode);

// The shared file-open dialog of the readers: the chosen path, or the empty text when cancelled.
QString chooseFile(CommandContext& ctx, const QString& filter, const QString& title);

}  // namespace partwright::command
