/*
 * Rewrites the first sheet of a chosen workbook from its second and third sheets and saves it. The
 * trigger text and the path are checked before the spreadsheet program is attached. Old data rows
 * are cleared first, then the source rows are copied cell by cell and the header is written last.
 * Single steps that fail are skipped, while an automation error outside them ends the work before
 * the save and is reported.
 */
#include "bomeditor/parts_db_rebuild.h"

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

#include <QLineEdit>

namespace partwright::bomeditor {

namespace sheets = automation::sheets;
using command::skipFailedStep;

namespace {

const QString kTrigger = QStringLiteral("枫");

// The rows 2 to the last filled row of column A of source sheet INDEX, columns A to D; none
// when the sheet is missing or holds nothing below its header.
ValueTable sourceRows(sheets::Workbook& book, int index) {
  // Stays empty when the step below fails or returns early; this is how a missing source sheet
  // simply adds no rows.
  ValueTable rows;
  skipFailedStep([&] {
    const std::shared_ptr<sheets::Worksheet> sheet = book.sheets()->item(index);
    const int last = lastRowOf(*sheet, 1);
    // Leaves only the step, not the function. With a header alone, last is 1 and "a2" to row 1
    // would take the header in as data.
    if (last < 2) return;
    rows = sheet->range(handover::columnsToRow(QStringLiteral("a2"), QStringLiteral("d"), last))
               ->valueTable();
  });
  return rows;
}

void rebuild(sheets::Workbook& book) {
  const std::shared_ptr<sheets::Worksheet> target = book.sheets()->item(1);
  const int last1 = lastRowOf(*target, 1);
  // Row 1 is the title and row 2 the header: only data rows are ever cleared.
  if (last1 >= 3) {
    skipFailedStep([&] {
      target->range(handover::columnsToRow(QStringLiteral("a3"), QStringLiteral("e"), last1))
          ->clear();
    });
  }
  // Runs on across both source sheets: if sheet 2 gives 5 rows, they get the numbers 1 to 5 in
  // rows 3 to 7, and the first row of sheet 3 gets number 6 in row 8.
  int k = 0;
  for (int index : {2, 3}) {
    const ValueTable rows = sourceRows(book, index);
    for (int i = 1; i <= rows.rows(); ++i) {
      ++k;
      const int row = k + 2;
      skipFailedStep([&] { target->cells(row, 1)->setValue(Value(k)); });
      // Column A holds the running number, so source column 1 lands in column 2 and column 4 in
      // column 5. The second bound keeps at() inside a block narrower than four columns.
      for (int c = 1; c <= 4 && c <= rows.columns(); ++c) {
        // Each cell is a step of its own, so one that cannot be written does not cost the rest of
        // its row.
        skipFailedStep([&] { target->cells(row, c + 1)->setValue(rows.at(i, c)); });
      }
    }
  }
  skipFailedStep([&] {
    ValueTable header(1, 5);
    const char* titles[] = {"序号", "物料编码", "物料名称", "物料规格", "单位"};
    for (int c = 1; c <= 5; ++c) header.at(1, c) = Value(titles[c - 1]);
    target->range(QStringLiteral("a2:e2"))->setValue(header);
  });
}

}  // namespace

void RebuildPartsDb(BOM_View& view) {
  // The comparison is exact: with any other text, even the same one with a blank added, the
  // double-click does nothing.
  if (view.Text5->text() != kTrigger) return;
  command::CommandContext& ctx = view.context();
  const QString path = chooseDatabaseFile(ctx);
  if (path.isEmpty()) return;
  std::shared_ptr<sheets::Application> app =
      command::attachSpreadsheet(ctx, command::AttachMode::RunningOnly);
  // Unlike the connect, this command never asks for the program to be started, and it ends without
  // a message when none is attached.
  if (!app) return;
  view.state().SpreadsheetApp = app;
  QString failure;
  {
    HiddenSpreadsheet hidden(app);
    std::shared_ptr<sheets::Workbook> book;
    try {
      // Only the workbook opening returns is written, saved and closed.
      book = app->workbooks()->open(path);
      rebuild(*book);
      // Reached only when rebuild has not thrown, for instance because sheet 1 could not be
      // fetched. If saving itself throws, failure is set as well and the workbook is closed
      // without saving.
      book->save();
      hidden.finished();
    } catch (const automation::AutomationError& error) {
      failure = error.description();
    }
    // A half-rebuilt workbook is closed unsaved.
    if (book) skipFailedStep([&] { failure.isNull() ? book->close() : book->close(false); });
  }
  view.state().SpreadsheetApp.reset();
  ctx.prompts.inform(failure.isNull() ? QStringLiteral("      Okay!")
                                      : databaseFailedText(failure));
}

}  // namespace partwright::bomeditor
