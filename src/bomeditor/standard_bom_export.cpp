/*
 * Writes the grid of the BOM editor into a new workbook of the running spreadsheet program. The
 * grid's own "Total:" line is removed first, then writeLines fills the rows from 2 on and gathers
 * the sums, and finish adds the header, the format and a new closing row. Sheet operations run as
 * separate skippable steps, so a failed one leaves a gap in the sheet and the export goes on.
 */
#include "bomeditor/standard_bom_export.h"

#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/borders.h"
#include "automation/spreadsheet/font.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/workbooks.h"
#include "automation/spreadsheet/worksheet.h"
#include "bomeditor/bom_view.h"
#include "bomeditor/report_list_view.h"
#include "command/skip_failed_step.h"
#include "command/spreadsheet_attachment.h"
#include "common/cell_text.h"
#include "common/leading_number.h"
#include "handover/standard_bom.h"

namespace partwright::bomeditor {

namespace sheets = automation::sheets;
namespace col = handover::standard_bom_column;
using command::skipFailedStep;

namespace {

// The bottom-most "Total:" line of the grid goes; the export writes a closing row of its own.
void dropClosingLine(ReportListView& grid) {
  // The search runs from the bottom and stops at the first hit, so a "Total:" line further up
  // stays in the grid.
  for (int i = grid.count(); i >= 1; --i) {
    grid.select(i);
    if (grid.text(i, col::Number) == handover::standardBomTotalText()) {
      grid.remove(i);
      return;
    }
  }
}

struct Sums {
  double quantity = 0;
  double quote = 0;
};

// Grid line i goes to sheet row i + 1, which leaves row 1 for the header. The selection follows
// the line being written.
Sums writeLines(ReportListView& grid, sheets::Worksheet& sheet) {
  Sums sums;
  for (int i = 1; i <= grid.count(); ++i) {
    grid.select(i);
    const int row = i + 1;
    const auto put = [&](int column, const QString& text) {
      skipFailedStep([&] { sheet.cells(row, column)->setValue(Value(text)); });
    };
    for (int c = col::Number; c <= col::Unit; ++c) put(c, grid.text(i, c));
    // The specification is read back from the sheet, and a line whose cell is empty there gets no
    // quantity. If the read fails, the flag stays false and the quantity is kept.
    bool noSpec = false;
    skipFailedStep(
        [&] { noSpec = cellText(sheet.cells(row, col::Specification)->value()).isEmpty(); });
    put(col::Quantity, noSpec ? QString() : grid.text(i, col::Quantity));
    for (int c = col::Designators; c <= col::Remark; ++c) put(c, grid.text(i, c));
    sums.quote += leadingNumber(grid.text(i, col::Quote));
    // Reading the quantity back keeps the sum in step with what was written, so lines without a
    // specification add nothing. The quote is summed from the grid for all lines.
    skipFailedStep([&] {
      sums.quantity += leadingNumber(cellText(sheet.cells(row, col::Quantity)->value()));
    });
  }
  return sums;
}

void finish(sheets::Worksheet& sheet, int closingRow, const Sums& sums) {
  const QString table = QStringLiteral("A1:K") + QString::number(closingRow);
  skipFailedStep([&] { sheet.range(table)->borders()->setWeight(sheets::border::Thin); });
  skipFailedStep([&] {
    sheets::BorderAroundArguments outline;
    outline.lineStyle = 9;
    sheet.range(table)->borderAround(outline);
  });
  skipFailedStep([&] {
    ValueTable header(1, handover::kStandardBomColumns);
    const QStringList titles = handover::standardBomHeaders();
    // The table counts columns from 1 and the title list from 0.
    for (int c = 1; c <= handover::kStandardBomColumns; ++c) header.at(1, c) = Value(titles[c - 1]);
    sheet.range(QStringLiteral("A1:K1"))->setValue(header);
  });
  skipFailedStep([&] { sheet.range(QStringLiteral("A1:K1"))->font()->setBold(true); });
  skipFailedStep([&] { sheet.columns(QStringLiteral("A:K"))->autoFilter(); });
  const std::pair<const char*, double> widths[] = {
      {"A:A", 10}, {"B:B", 15}, {"C:C", 15}, {"D:D", 30}, {"E:E", 25}, {"G:G", 35}, {"K:K", 20}};
  for (const auto& [columns, width] : widths) {
    skipFailedStep([&] { sheet.columns(QString::fromLatin1(columns))->setColumnWidth(width); });
  }
  skipFailedStep(
      [&] { sheet.cells(closingRow, 1)->setValue(Value(handover::standardBomTotalText())); });
  skipFailedStep([&] { sheet.cells(closingRow, col::Quote)->setValue(Value(sums.quote)); });
  skipFailedStep([&] { sheet.cells(closingRow, col::Quantity)->setValue(Value(sums.quantity)); });
  skipFailedStep([&] { sheet.cells()->font()->setSize(9); });
  skipFailedStep([&] { sheet.cells()->setWrapText(true); });
  // Fitting comes after the font size and wrapping are set, because both affect the size the text
  // needs.
  skipFailedStep([&] { sheet.usedRange()->columns()->autoFit(); });
}

}  // namespace

void exportStandardBom(BOM_View& view) {
  BomViewState& state = view.state();
  // Cleared even when the grid is empty and nothing is exported; ApplyDbRow then no longer empties
  // the quantity and designator boxes.
  state.GridDirty = 0;
  ReportListView& grid = *view.ListView2;
  if (grid.count() == 0) return;
  std::shared_ptr<sheets::Application> app =
      command::attachSpreadsheet(view.context(), command::AttachMode::RunningOnly);
  if (!app) return;
  state.SpreadsheetApp = app;
  std::shared_ptr<sheets::Worksheet> sheet;
  skipFailedStep([&] { sheet = app->workbooks()->add()->sheets()->item(1); });
  skipFailedStep([&] { app->setVisible(true); });
  // Done only after the program was attached, so a failed attachment leaves the grid as it was.
  // The line count used below relies on this removal.
  dropClosingLine(grid);
  if (sheet) {
    const Sums sums = writeLines(grid, *sheet);
    // The closing row follows the last line, whatever that line's 序号 holds.
    finish(*sheet, grid.count() + 2, sums);
  }
  state.SpreadsheetApp.reset();
  view.context().prompts.inform(QStringLiteral("      Okay!"));
}

}  // namespace partwright::bomeditor
