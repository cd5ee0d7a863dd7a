#pragma once

#include "ui/command_context.h"

#include <QString>

#include <memory>

namespace partwright::automation::sheets {
class Application;
class Worksheet;
}  // namespace partwright::automation::sheets

namespace partwright::convert {

// The attached spreadsheet program; error 91 when the command holds none.
automation::sheets::Application& heldSpreadsheet(ui::CommandContext& ctx);

// Sheet INDEX (1-based position) of the active workbook; 91 without a workbook, 9 without the
// sheet, as the spreadsheet reports them.
std::shared_ptr<automation::sheets::Worksheet> reportSheet(ui::CommandContext& ctx, int index);

// "A1:H" followed by the row, and the like.
QString columnsToRow(const QString& from, const QString& toColumn, int row);

// The last filled row of a column, as End(up) from the sheet's last row finds it.
int lastFilledRow(automation::sheets::Worksheet& sheet, int column);

}  // namespace partwright::convert
