#pragma once

#include "command/command_context.h"

#include <QString>

namespace partwright::bomeditor {

// The file dialog of the parts-database commands: ".xls" files for Excel, ".et" for WPS. The
// chosen path, or the empty text when cancelled.
QString chooseDatabaseFile(command::CommandContext& ctx);

// The message shown instead of the success message when a database workbook could not be read.
QString databaseFailedText(const QString& description);

}  // namespace partwright::bomeditor
