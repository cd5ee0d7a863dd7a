/*
 * Turns the rows of the change report into the classified BOM sheet. The list is read in one block
 * and handed to classifyBom, which returns finished blocks; these are then written one below the
 * other, a title row followed by its lines. A ReportCursor passes from block to block and holds
 * the next free row and how far down the text format reaches, so blocks must be written in order.
 */
#include "convert/classified_bom_report.h"

#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/font.h"
#include "automation/spreadsheet/interior.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/worksheet.h"
#include "convert/bom_classifier.h"
#include "handover/report_sheets.h"

#include <algorithm>

namespace partwright::convert {

namespace sheets = automation::sheets;
using handover::columnsToRow;
using handover::lastFilledRow;

namespace {

constexpr int kHeaderFill = 16500000;    // RGB(32, 197, 251)
constexpr int kClassRowFill = 11055358;  // RGB(254, 176, 168); shuchuII finds class rows by it

// The list block as the classification reads it: LastRow rows of A to O from A2.
// (Only B to E of that block are used.)
std::vector<ClassifiedPart> readParts(sheets::Worksheet& list, int lastRow) {
  // The braces below fill ClassifiedPart by position: B value, C footprint, D quantity, E
  // designator. All four are Value, so a swapped order would still compile. With lastRow 10 the
  // block is B2:E11; a row with an empty designator joins no class, so a blank row at the end adds
  // nothing.
  std::vector<ClassifiedPart> parts;
  if (lastRow < 1) return parts;
  const ValueTable rows = list.range(QStringLiteral("B2"))->resize(lastRow, 4)->valueTable();
  parts.reserve(static_cast<std::size_t>(rows.rows()));
  for (int r = 1; r <= rows.rows(); ++r) {
    parts.push_back({rows.at(r, 1), rows.at(r, 2), rows.at(r, 3), rows.at(r, 4)});
  }
  return parts;
}

void writeHeader(sheets::Worksheet& report) {
  ValueTable header(1, 5);
  const char* titles[] = {"No", "Value", "Decal", "QTY", "Name"};
  for (int c = 0; c < 5; ++c) header.at(1, c + 1) = Value(titles[c]);
  const auto row = report.range(QStringLiteral("A1:E1"));
  row->setValue(header);
  row->font()->setBold(true);
  row->interior()->setColor(kHeaderFill);
}

// Text format for the block the lines (and a later Special BOM) fill; a block without cells or
// beyond the sheet's edge is cut to what exists.
void setTextBlock(sheets::Worksheet& report, int partCount, int refColumnsPerLine,
                  TextFormattedBlock alreadyText) {
  const int rows = std::min(partCount, sheets::MaxRows);
  // Widened before the addition, so a refColumnsPerLine near the int limit is cut to MaxColumns
  // instead of overflowing.
  const long long wanted = static_cast<long long>(refColumnsPerLine) + 4;
  const int columns = static_cast<int>(std::min<long long>(wanted, sheets::MaxColumns));
  if (rows < 1 || columns < 1) return;
  const int doneRows = std::min(rows, std::max(alreadyText.rows, 0));
  const int doneColumns = std::min(columns, std::max(alreadyText.columns, 0));
  const QString text = QStringLiteral("@");
  // What is left is an L shape, formatted as two rectangles. For 100 rows by 10 columns with 40 by
  // 5 done, this one covers rows 1 to 40 of columns 6 to 10, the next rows 41 to 100 of columns 1
  // to 10.
  if (doneRows > 0 && doneColumns < columns) {
    report.cells(1, doneColumns + 1)
        ->resize(doneRows, columns - doneColumns)
        ->setNumberFormatLocal(text);
  }
  if (doneRows < rows) {
    report.cells(doneRows + 1, 1)->resize(rows - doneRows, columns)->setNumberFormatLocal(text);
  }
}

// The table counts rows and columns from 1, the lines from 0. The column order must stay that of
// the titles in writeHeader.
ValueTable linesTable(const BomClassBlock& block) {
  ValueTable table(static_cast<int>(block.lines.size()), 5);
  for (std::size_t i = 0; i < block.lines.size(); ++i) {
    const BomLine& line = block.lines[i];
    const int r = static_cast<int>(i) + 1;
    table.at(r, 1) = Value(line.number);
    table.at(r, 2) = line.value;
    table.at(r, 3) = line.footprint;
    table.at(r, 4) = Value(line.quantity);
    table.at(r, 5) = Value(line.designators);
  }
  return table;
}

}  // namespace

void LeiChuli(sheets::Worksheet& report, const BomClassBlock& block, ReportCursor& cursor) {
  const int titleRow = cursor.nextRow;
  cursor.nextRow = titleRow + 1 + static_cast<int>(block.lines.size());
  const int lastRow = cursor.nextRow - 1;
  // Formats just the rows below the known text area. With the title in row 2, three lines and
  // textRows 3, lastRow is 5, so rows 4 and 5 are formatted and the next block starts at row 6.
  if (lastRow > cursor.textRows) {
    const int from = std::max(titleRow, cursor.textRows + 1);
    report.cells(from, 1)->resize(lastRow - from + 1, 5)->setNumberFormatLocal(QStringLiteral("@"));
    cursor.textRows = lastRow;
  }
  const auto name = report.cells(titleRow, 1);
  name->setValue(Value(block.name));
  name->font()->setBold(true);
  report.cells(titleRow, 1)->resize(1, 5)->interior()->setColor(kClassRowFill);
  const auto quantity = report.cells(titleRow, 4);
  quantity->setValue(Value(block.quantity));
  quantity->font()->setBold(true);
  // A block without lines, such as the closing total, takes up its title row alone; there is no
  // range of zero rows to write to.
  if (!block.lines.empty()) {
    report.cells(titleRow + 1, 1)
        ->resize(static_cast<int>(block.lines.size()), 5)
        ->setValue(linesTable(block));
  }
}

void 分类统计(command::CommandContext& ctx, handover::ToolState& tool) {
  分类统计(ctx, tool, TextFormattedBlock{});
}

void 分类统计(command::CommandContext& ctx, handover::ToolState& tool,
              TextFormattedBlock alreadyText) {
  sheets::Application& app = handover::heldSpreadsheet(tool.spreadsheetApp);
  app.setDisplayAlerts(false);

  const std::shared_ptr<sheets::Worksheet> list =
      handover::reportSheet(app, handover::report_sheet::ChangeReport);
  // A malformed class pattern that a designator reaches throws from here, before the report sheet
  // is touched.
  const std::vector<BomClassBlock> blocks =
      classifyBom(readParts(*list, tool.lastRow), tool.prefixDigitCount,
                  ctx.settings.text(Setting::RefDesSeparator));

  const std::shared_ptr<sheets::Worksheet> report =
      handover::reportSheet(app, handover::report_sheet::BomReport);
  report->select();
  writeHeader(*report);
  // The format has to precede the values: the spreadsheet converts entries as they arrive, so a
  // footprint text like 0603 would become the number 603, and a later text format would not bring
  // the zero back.
  setTextBlock(*report, tool.partCount, tool.refColumnsPerLine, alreadyText);

  // Every row a class writes has its column A filled, so the next free row is known from here.
  ReportCursor cursor{lastFilledRow(*report, 1) + 1,
                      alreadyText.columns >= 5 ? alreadyText.rows : 0};
  for (const BomClassBlock& block : blocks) LeiChuli(*report, block, cursor);
  app.setDisplayAlerts(true);
}

}  // namespace partwright::convert
