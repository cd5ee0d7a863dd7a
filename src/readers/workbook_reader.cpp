#include "readers/workbook_reader.h"

#include "automation/automation_error.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/worksheet.h"
#include "command/spreadsheet_attachment.h"
#include "readers/prefix_digit_question.h"
#include "readers/unguarded_steps.h"

namespace partwright::readers {

namespace sheets = automation::sheets;

namespace {

constexpr int kReadColumns = 8;  // A to H

// Sheet 1 of the active workbook; null when no workbook is open or it has no sheets.
std::shared_ptr<sheets::Worksheet> dataSheet(sheets::Application& app) {
  try {
    const std::shared_ptr<sheets::Workbook> workbook = app.activeWorkbook();
    if (!workbook) return nullptr;
    const std::shared_ptr<sheets::Sheets> all = workbook->sheets();
    if (all->count() < 1) return nullptr;
    return all->item(1);
  } catch (const automation::AutomationError&) {
    return nullptr;
  }
}

bool holdsAValue(sheets::Worksheet& sheet) {
  try {
    const ValueTable used = sheet.usedRange()->valueTable();
    for (int r = 1; r <= used.rows(); ++r) {
      for (int c = 1; c <= used.columns(); ++c) {
        if (!used.at(r, c).isEmpty()) return true;
      }
    }
  } catch (const automation::AutomationError&) {
    // A sheet that cannot be read counts as empty.
  }
  return false;
}

int lastRowOfColumnA(sheets::Worksheet& sheet) {
  return sheet.cells(sheets::MaxRows, 1)->end(sheets::Direction::Up)->row();
}

// The reports go into two new sheets around the data sheet, which stays where the conversion
// reads the raw part list: new, data, new, then the user's other sheets in their order.
void makeRoomForReports(const std::shared_ptr<sheets::Worksheet>& data) {
  const std::shared_ptr<sheets::Sheets> all = data->workbook()->sheets();
  sheets::SheetAddArguments after;
  after.after = data;
  all->add(after);
  sheets::SheetAddArguments before;
  before.before = data;
  all->add(before);
  data->select();
}

}  // namespace

void Excel(command::CommandContext& ctx, handover::ToolState& tool) {
  tool.spreadsheetApp = command::attachSpreadsheet(ctx, command::AttachMode::RunningOnly);
  if (!tool.spreadsheetApp) {
    tool.skipConversion();
    return;
  }
  const std::shared_ptr<sheets::Worksheet> data = dataSheet(*tool.spreadsheetApp);
  if (!data || !holdsAValue(*data)) {
    tool.skipConversion();
    return;
  }
  const ui::Answer fits = ctx.prompts.message(
      {.text = QStringLiteral("当前工作薄数据是否符合模版要求?"), .buttons = ui::Buttons::YesNo});
  if (fits != ui::Answer::Yes) {
    tool.skipConversion();
    return;
  }
  askPrefixDigitCount(ctx, tool);

  UnguardedSteps steps(ctx, tool);
  int lastRow = 0;
  ValueTable table;
  steps.run(QStringLiteral("读取当前工作簿的数据"), [&] {
    lastRow = lastRowOfColumnA(*data);
    if (lastRow >= 2) {
      table = data->range(data->cells(2, 1), data->cells(lastRow, kReadColumns))->valueTable();
    }
  });
  if (steps.failed()) return;
  // Nothing below the header: there is no part list to convert.
  if (lastRow < 2) {
    tool.skipConversion();
    return;
  }
  if (!steps.run(QStringLiteral("整理当前工作簿的工作表"), [&] { makeRoomForReports(data); })) {
    return;
  }
  tool.partTable = std::move(table);
  tool.partCount = tool.partTable.rows();
  tool.lastRow = tool.partCount + 1;
}

}  // namespace partwright::readers
