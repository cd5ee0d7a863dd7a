#include "handover/report_sheets.h"

#include "automation/automation_error.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/borders.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/worksheet.h"

namespace partwright::handover {

using automation::AutomationError;
using automation::ErrorCode;
namespace sheets = automation::sheets;

sheets::Application& heldSpreadsheet(const std::shared_ptr<sheets::Application>& app) {
  if (!app) {
    throw AutomationError(ErrorCode::ObjectNotSet, QStringLiteral("没有连接BOM导出软件"));
  }
  return *app;
}

std::shared_ptr<sheets::Worksheet> reportSheet(sheets::Application& app, int index) {
  const std::shared_ptr<sheets::Workbook> workbook = app.activeWorkbook();
  if (!workbook) throw AutomationError(ErrorCode::ObjectNotSet, QStringLiteral("没有打开的工作簿"));
  return workbook->sheets()->item(index);
}

QString columnsToRow(const QString& from, const QString& toColumn, int row) {
  return from + u':' + toColumn + QString::number(row);
}

int lastFilledRow(sheets::Worksheet& sheet, int column) {
  return sheet.cells(sheets::MaxRows, column)->end(sheets::Direction::Up)->row();
}

void frameCurrentRegion(sheets::Application& app, sheets::Worksheet& sheet) {
  sheet.range(QStringLiteral("A1"))->select();
  const std::shared_ptr<sheets::Range> table = app.activeCell()->currentRegion();
  table->borders()->setWeight(sheets::border::Thin);
  sheets::BorderAroundArguments outline;
  outline.lineStyle = 9;
  table->borderAround(outline);
}

}  // namespace partwright::handover
