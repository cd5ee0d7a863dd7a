#pragma once

#include "ui/command_context.h"

#include <QString>

#include <optional>

namespace partwright::ui {

enum class AttachMode {
  CreateIfMissing,  // commands that fill a new workbook or read a file of their own
  RunningOnly,      // commands that work on a workbook that must already be open
};

// The automation class the SpreadsheetProgram setting selects: exactly "Excel" or "WPS".
std::optional<QString> spreadsheetClassFor(const QString& spreadsheetProgram);

// Fills ctx.tool.spreadsheetApp with the running spreadsheet program, or in CreateIfMissing mode
// with a newly started one. Returns false when nothing runs in RunningOnly mode (spreadsheetApp is
// then left as it was), or when nothing could be reached or started. A SpreadsheetProgram other
// than "Excel" or "WPS" shows "请在设置中选择BOM输出软件" and throws ProgramExit.
bool attachSpreadsheet(CommandContext& ctx, AttachMode mode);

// The shared file-open dialog of the readers: the chosen path, or the empty text when cancelled.
QString chooseFile(CommandContext& ctx, const QString& filter, const QString& title);

}  // namespace partwright::ui
