/*
 * Finds the report sheets by position in the active workbook, names them, and helps measure and
 * frame a sheet. Naming runs in two stages: nameReportSheets first chooses three names that clash
 * neither with the later sheets nor with each other, then applyRenamings gives them out in an
 * order where no other sheet holds the name at that moment. A missing application or workbook ends
 * in an AutomationError with ObjectNotSet.
 */
#include "handover/report_sheets.h"

#include "automation/automation_error.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/borders.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/worksheet.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace partwright::handover {

using automation::AutomationError;
using automation::ErrorCode;
namespace sheets = automation::sheets;

namespace {

// NAME, or the first of "NAME (2)", "NAME (3)", ... that TAKEN does not hold (without case).
QString freeSheetName(const QString& name, const QStringList& taken) {
  QString candidate = name;
  // The count starts at 2 because the bare name stands for the first: with "bom report" and "BOM
  // Report (2)" taken, "BOM Report" becomes "BOM Report (3)".
  for (int n = 2; taken.contains(candidate, Qt::CaseInsensitive); ++n) {
    candidate = QStringLiteral("%1 (%2)").arg(name).arg(n);
  }
  return candidate;
}

struct Renaming {
  std::shared_ptr<sheets::Worksheet> sheet;
  QString name;
};

QStringList sheetNames(sheets::Sheets& all) {
  QStringList names;
  for (int i = 1; i <= all.count(); ++i) names << all.item(i)->name();
  return names;
}

// Only a sheet still waiting for its own new name can hold the name another one is to take, so
// the renames go in an order where each name is free when it is given.
void applyRenamings(sheets::Sheets& all, std::vector<Renaming> pending) {
  while (!pending.empty()) {
    const auto heldByOther = [&](const Renaming& wanted) {
      return std::any_of(pending.begin(), pending.end(), [&](const Renaming& other) {
        // A sheet that already bears its own new name does not block itself.
        return other.sheet != wanted.sheet &&
               other.sheet->name().compare(wanted.name, Qt::CaseInsensitive) == 0;
      });
    };
    const auto next = std::find_if_not(pending.begin(), pending.end(), heldByOther);
    // Example: sheet 1 is "List Report" and sheet 2 "BOM Report", each wanting the other's name.
    // Sheet 1 becomes "Sheet", sheet 2 can then take "List Report", and sheet 1 follows, as it is
    // still in pending.
    if (next == pending.end()) {
      // The sheets hold each other's new names: one steps aside under a name nothing holds.
      pending.front().sheet->setName(freeSheetName(QStringLiteral("Sheet"), sheetNames(all)));
      continue;
    }
    next->sheet->setName(next->name);
    pending.erase(next);
  }
}

}  // namespace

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

void nameReportSheets(sheets::Application& app) {
  const std::shared_ptr<sheets::Sheets> all =
      reportSheet(app, report_sheet::BomReport)->workbook()->sheets();
  QStringList taken;
  // Sheets 1 to 3 are left out, since their present names are about to be freed.
  for (int i = report_sheet::ChangeReport + 1; i <= all->count(); ++i) {
    taken << all->item(i)->name();
  }
  std::vector<Renaming> renamings;
  const int positions[] = {report_sheet::BomReport, report_sheet::ListReport,
                           report_sheet::ChangeReport};
  const QString names[] = {bomReportName(), listReportName(), changeReportName()};
  for (int i = 0; i < 3; ++i) {
    const QString name = freeSheetName(names[i], taken);
    taken << name;
    renamings.push_back({all->item(positions[i]), name});
  }
  applyRenamings(*all, std::move(renamings));
}

QString columnsToRow(const QString& from, const QString& toColumn, int row) {
  return from + u':' + toColumn + QString::number(row);
}

int lastFilledRow(sheets::Worksheet& sheet, int column) {
  // An empty column gives 1, the same as a column filled in row 1 only.
  return sheet.cells(sheets::MaxRows, column)->end(sheets::Direction::Up)->row();
}

void frameCurrentRegion(sheets::Application& app, sheets::Worksheet& sheet) {
  sheet.range(QStringLiteral("A1"))->select();
  const std::shared_ptr<sheets::Range> table = app.activeCell()->currentRegion();
  table->borders()->setWeight(sheets::border::Thin);
  // The outline comes after the thin borders, which also cover the outer edges, so its style is
  // the one applied last there.
  sheets::BorderAroundArguments outline;
  outline.lineStyle = 9;
  table->borderAround(outline);
}

}  // namespace partwright::handover
