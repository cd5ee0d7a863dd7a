/*
 * Loads a parts database from a chosen workbook into the view's state. The path is asked for
 * first, then the spreadsheet program is attached, and the workbook is opened, read and closed
 * while the program is held by a HiddenSpreadsheet. The user is told the outcome only after that
 * scope has ended. A failed read leaves the former PartsDb in place.
 */
#include "bomeditor/parts_db_connect.h"

#include "automation/automation_error.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/workbooks.h"
#include "automation/spreadsheet/worksheet.h"
#include "bomeditor/bom_view.h"
#include "bomeditor/database_file_dialog.h"
#include "bomeditor/hidden_spreadsheet.h"
#include "bomeditor/sheet_access.h"
#include "command/skip_failed_step.h"
#include "command/spreadsheet_attachment.h"
#include "handover/report_sheets.h"

namespace partwright::bomeditor {

namespace sheets = automation::sheets;

namespace {

constexpr int kFirstDataRow = 3;

// The data block of the database workbook BOOK; empty when column A ends above row 3.
ValueTable readDatabase(sheets::Workbook& book) {
  const std::shared_ptr<sheets::Worksheet> sheet = book.sheets()->item(1);
  const int last = lastRowOf(*sheet, 1);
  // With last at 2 the block would run from row 3 back to row 2 and take in the header, so a table
  // of zero rows is returned instead; connecting to it still counts as a success.
  if (last < kFirstDataRow) return ValueTable(0, 10);
  return sheet->range(handover::columnsToRow(QStringLiteral("A3"), QStringLiteral("J"), last))
      ->valueTable();
}

}  // namespace

void connectPartsDb(BOM_View& view) {
  command::CommandContext& ctx = view.context();
  const QString path = chooseDatabaseFile(ctx);
  if (path.isEmpty()) return;
  std::shared_ptr<sheets::Application> app =
      command::attachSpreadsheet(ctx, command::AttachMode::CreateIfMissing);
  if (!app) {
    ctx.prompts.inform(databaseFailedText(QStringLiteral("无法启动BOM导出软件")));
    return;
  }
  // The state holds the program only while the command works; the reset below also runs after a
  // caught failure.
  view.state().SpreadsheetApp = app;
  QString failure;
  {
    HiddenSpreadsheet hidden(app);
    std::shared_ptr<sheets::Workbook> book;
    try {
      // The workbook opening returns is read and closed, never whichever one is active.
      book = app->workbooks()->open(path);
      // The whole table is built before the state is touched, so an error during reading cannot
      // leave a half-filled PartsDb.
      PartsTable table = PartsTable::fromTable(readDatabase(*book));
      view.state().PartsDb = std::move(table);
      hidden.finished();
    } catch (const automation::AutomationError& error) {
      failure = error.description();
    }
    // This stands after the try block so that a workbook whose reading failed is closed too; book
    // is still null when open itself threw.
    if (book) command::skipFailedStep([&] { book->close(); });
  }
  view.state().SpreadsheetApp.reset();
  ctx.prompts.inform(failure.isNull() ? QStringLiteral("  成功连接数据库")
                                      : databaseFailedText(failure));
}

}  // namespace partwright::bomeditor
