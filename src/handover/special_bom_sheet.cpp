/*
 * Puts a finished layout on the sheet in a fixed order: text format, lines, header and widths,
 * then highlighting and borders. The merged item columns are fixed at A to D and the header puts
 * the designators from E on, so the layout must be one with four item columns.
 */
#include "handover/special_bom_sheet.h"

#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/borders.h"
#include "automation/spreadsheet/font.h"
#include "automation/spreadsheet/interior.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/worksheet.h"
#include "handover/report_sheets.h"

namespace partwright::handover {

namespace sheets = automation::sheets;

namespace {

// Red is the lowest byte of these colour numbers: 32 + 197 * 256 + 251 * 65536 = 16500000.
constexpr int kHeaderFill = 16500000;         // RGB(32, 197, 251)
constexpr int kHighlightFill = 6579455;       // RGB(255, 100, 100)
constexpr int kItemColumns[] = {4, 1, 2, 3};  // merged in this order: QTY, No, Value, Decal

std::shared_ptr<sheets::Range> rowCells(sheets::Worksheet& sheet, int row, int firstColumn,
                                        int lastColumn) {
  return sheet.range(sheet.cells(row, firstColumn), sheet.cells(row, lastColumn));
}

void writeLines(sheets::Worksheet& sheet, const SpecialBomLayout& layout) {
  // An empty BOM has no block to write, and a range cannot be resized to zero rows.
  if (layout.cells.rows() > 0) {
    sheet.cells(2, 1)->resize(layout.cells.rows(), layout.lastColumn())->setValue(layout.cells);
  }
  for (const SpecialBomLine& line : layout.lines) {
    if (line.lastRow == line.firstRow) continue;
    for (int column : kItemColumns) {
      sheet.range(sheet.cells(line.firstRow, column), sheet.cells(line.lastRow, column))->merge();
    }
  }
}

void writeHeader(sheets::Worksheet& sheet, const SpecialBomLayout& layout) {
  ValueTable header(1, 5);
  const char* titles[] = {"No", "Value", "Decal", "QTY", "Name"};
  for (int c = 0; c < 5; ++c) header.at(1, c + 1) = Value(titles[c]);
  const auto headerCells = sheet.range(QStringLiteral("A1:E1"));
  headerCells->setValue(header);
  headerCells->font()->setBold(true);
  headerCells->interior()->setColor(kHeaderFill);
  // With 5 designators a row the last column is 9, so "Name" spans E1 to I1.
  rowCells(sheet, 1, 5, layout.lastColumn())->merge();

  const double widths[] = {10, 15, 15, 5, 25};
  for (int c = 0; c < 5; ++c) sheet.columns(c + 1)->setColumnWidth(widths[c]);
  const auto all = sheet.cells();
  // Size and wrapping come before autoFit, which measures the cells as they are formatted then.
  all->font()->setSize(9);
  all->setWrapText(true);
  sheet.usedRange()->columns()->autoFit();
  sheet.range(QStringLiteral("A1:E1"))->autoFilter();
}

void highlightRows(sheets::Worksheet& sheet, const SpecialBomLayout& layout) {
  for (int row : layout.highlighted) {
    const auto cells = rowCells(sheet, row, 1, layout.lastColumn());
    cells->font()->setBold(true);
    cells->interior()->setColor(kHighlightFill);
  }
}

}  // namespace

void writeSpecialBomSheet(sheets::Application& app, sheets::Worksheet& sheet,
                          const SpecialBomLayout& layout) {
  // Without the text format set first, a spreadsheet would turn an entered text such as "1E3" into
  // a number.
  rowCells(sheet, 1, 1, layout.lastColumn())->entireColumn()->setNumberFormat(QStringLiteral("@"));
  writeLines(sheet, layout);
  writeHeader(sheet, layout);
  // frameCurrentRegion works through the active cell, so this sheet has to be active by then.
  sheet.select();
  highlightRows(sheet, layout);
  frameCurrentRegion(app, sheet);
}

}  // namespace partwright::handover
