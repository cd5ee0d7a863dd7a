/*
 * Gives a filled report sheet its finished look: it styles the title row, sets the filter, then
 * empties the helper columns. Only the sheet passed in is changed. The rows must already stand in
 * their final order, because the sort keys do not survive the call.
 */
#include "convert/change_report_sheet.h"

#include "automation/spreadsheet/font.h"
#include "automation/spreadsheet/interior.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/worksheet.h"
#include "handover/report_sheets.h"

namespace partwright::convert {

namespace {

// Red sits in the low byte: 254 + 160 * 256 + 144 * 65536 = 9478398.
constexpr int kChangeHeaderFill = 9478398;  // RGB(254, 160, 144)

void clearColumn(automation::sheets::Worksheet& sheet, const QString& column, int fromRow,
                 int lastRow) {
  sheet.range(handover::columnsToRow(column + QString::number(fromRow), column, lastRow))->clear();
}

}  // namespace

void finishChangeReport(automation::sheets::Worksheet& sheet, int lastRow, bool clearScratch,
                        const ChangeReportColumns& columns) {
  const auto header = sheet.range(QStringLiteral("A1:") + columns.lastTitle + QStringLiteral("1"));
  header->font()->setBold(true);
  header->font()->setSize(15);
  header->interior()->setColor(kChangeHeaderFill);
  sheet.range(handover::columnsToRow(QStringLiteral("A1"), columns.lastFiltered, lastRow))
      ->autoFilter();
  if (clearScratch) clearColumn(sheet, columns.scratch, 2, lastRow);
  clearColumn(sheet, columns.sortKey1, 1, lastRow);
  clearColumn(sheet, columns.sortKey2, 1, lastRow);
}

}  // namespace partwright::convert
