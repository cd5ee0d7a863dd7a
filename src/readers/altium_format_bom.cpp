#include "readers/altium_format_bom.h"

#include "automation/automation_error.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/font.h"
#include "automation/spreadsheet/interior.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/workbooks.h"
#include "automation/spreadsheet/worksheet.h"
#include "command/skip_failed_step.h"
#include "command/spreadsheet_attachment.h"
#include "handover/format_bom_part_list.h"
#include "handover/report_sheets.h"
#include "readers/format_bom_questions.h"

namespace partwright::readers {

namespace sheets = automation::sheets;
namespace column = handover::format_bom_column;
using command::skipFailedStep;

namespace {

void reportUnreadable(command::CommandContext& ctx, const QString& name) {
  ctx.prompts.inform(QStringLiteral("无法读取Altium元件清单: ") + name);
}

// The export's workbook: the active one of a running spreadsheet program, else the file the user
// chooses, opened in the newly started one. Null when there is none (reported) or the dialog was
// cancelled (silently).
std::shared_ptr<sheets::Workbook> exportWorkbook(command::CommandContext& ctx,
                                                 handover::ToolState& tool,
                                                 sheets::Application& app, bool started) {
  if (!started) {
    std::shared_ptr<sheets::Workbook> active;
    skipFailedStep([&] { active = app.activeWorkbook(); });
    if (!active) {
      // A program this command started earlier stays hidden after a cancelled dialog; shown, it
      // lets the user open the list there.
      skipFailedStep([&] { app.setVisible(true); });
      reportUnreadable(ctx, QStringLiteral("没有打开的工作薄"));
    }
    return active;
  }
  const QString path = command::chooseFile(ctx, QStringLiteral("文件类型(*.xls)|*.xls"),
                                           QStringLiteral("请选择将要处理的xls文件"));
  tool.openedDesignPath = path;
  if (path.isEmpty()) return nullptr;
  try {
    return app.workbooks()->open(path);
  } catch (const automation::AutomationError&) {
    reportUnreadable(ctx, path);
    return nullptr;
  }
}

// The reports go into new sheets before and after the list; the export's other sheets follow.
void makeReportSheets(sheets::Sheets& all, const std::shared_ptr<sheets::Worksheet>& list) {
  sheets::SheetAddArguments before;
  before.before = list;
  all.add(before);
  sheets::SheetAddArguments after;
  after.after = list;
  all.add(after);
}

}  // namespace

bool AltiumFormatBOM(command::CommandContext& ctx, handover::ToolState& tool) {
  std::shared_ptr<sheets::Application> app =
      command::attachSpreadsheet(ctx, command::AttachMode::RunningOnly);
  const bool started = !app;
  if (started) app = command::attachSpreadsheet(ctx, command::AttachMode::CreateIfMissing);
  if (!app) return false;
  tool.spreadsheetApp = app;

  const std::shared_ptr<sheets::Workbook> workbook = exportWorkbook(ctx, tool, *app, started);
  if (!workbook) return false;
  std::shared_ptr<sheets::Worksheet> list;
  int partCount = 0;
  skipFailedStep([&] {
    list = workbook->sheets()->item(1);
    partCount = handover::lastFilledRow(*list, column::Designator) - 1;
  });
  if (!list || partCount < 1) {
    QString name;
    skipFailedStep([&] { name = workbook->name(); });
    reportUnreadable(ctx, name);
    return false;
  }
  tool.partCount = partCount;
  tool.lastRow = partCount + 1;

  skipFailedStep([&] {
    list->range(QStringLiteral("A1:N1"))->setValue(handover::formatBomListHeader(column::ValueKey));
  });
  skipFailedStep([&] { makeReportSheets(*workbook->sheets(), list); });
  askFormatBomQuestions(ctx, tool);
  skipFailedStep([&] {
    const auto header = list->range(QStringLiteral("A1:N1"));
    header->font()->setBold(true);
    header->font()->setSize(15);
    header->interior()->setColor(handover::format_bom_list::HeaderFill);
  });
  skipFailedStep([&] {
    list->range(QStringLiteral("A1"))->resize(tool.lastRow, column::ValueKey)->autoFilter();
  });
  skipFailedStep([&] { list->select(); });
  skipFailedStep([&] { app->setVisible(true); });
  return true;
}

}  // namespace partwright::readers
