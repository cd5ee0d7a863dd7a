/*
 * Reflows a BOM from an open workbook into a freshly made "Special BOM" sheet. Checks and
 * questions come first, so a refused column count or an unconfirmed workbook ends the run before
 * any sheet is deleted. After that the input is read into memory, laid out, and written to a new
 * sheet. The tool state carries the accepted column count on to later runs, and its part count is
 * set twice: first to the last input row, then to the last row of the layout.
 */
#include "convert/format_bom.h"

#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/workbooks.h"
#include "automation/spreadsheet/worksheet.h"
#include "command/alerts_off.h"
#include "command/skip_failed_step.h"
#include "command/spreadsheet_attachment.h"
#include "common/short_whole_number.h"
#include "handover/special_bom_layout.h"
#include "handover/special_bom_sheet.h"

#include <algorithm>

namespace partwright::convert {

namespace sheets = automation::sheets;
using command::skipFailedStep;

namespace {

// Serves both to name the result and to recognise an earlier one, which is then skipped as input
// and deleted.
const QString kSheetName = QStringLiteral("Special BOM");
constexpr int kFewest = 5;
constexpr int kMost = 20;

bool accepted(int columns) { return columns >= kFewest && columns <= kMost; }

// Yes goes on; several open workbooks are first offered to be picked or closed.
bool workbookConfirmed(command::CommandContext& ctx, sheets::Application& app) {
  // Stays 0 if the count fails, which leads to the single-workbook question.
  int open = 0;
  skipFailedStep([&] { open = app.workbooks()->count(); });
  if (open > 1) {
    const ui::Answer answer = ctx.prompts.message(
        {.text = QStringLiteral("请选择打开的Excel文件中,您将要处理的文件,重新执行此命令!\n"
                                "或者关闭多余的Excel文件,重新执行此命令!\n"
                                "否则程序默认处理当前工作薄数据!!!"),
         .buttons = ui::Buttons::YesNo});
    // The sense is reversed here: Yes means the user wants to pick or close files and start again,
    // so the run stops. Any other answer goes on with the active workbook.
    return answer != ui::Answer::Yes;
  }
  return ctx.prompts.message({.text = QStringLiteral("请确定打开的Excel文件,是您将要处理的文件."),
                              .buttons = ui::Buttons::YesNo}) == ui::Answer::Yes;
}

bool hasSheets(sheets::Application& app) {
  bool any = false;
  skipFailedStep([&] {
    const auto workbook = app.activeWorkbook();
    any = workbook && workbook->sheets()->count() > 0;
  });
  return any;
}

std::optional<int> askColumns(command::CommandContext& ctx, handover::ToolState& tool) {
  const std::optional<QString> answer = ctx.prompts.input(
      {.prompt = QStringLiteral("请输入参数范围在:5-20之间,\n以确定元件序号占用列数。"),
       .defaultText = QStringLiteral("5")});
  // With 8 kept from before, "12" gives 12 and is stored, "30" gives 30 and is refused below, and
  // Cancel gives 8. The kept number is checked too, so one outside 5 to 20 also ends in the error
  // message.
  const int columns = specialBomColumnsFor(answer, tool.refColumnsPerLine);
  if (!accepted(columns)) {
    ctx.prompts.message(
        {.text = QStringLiteral("参数设置错误!        "), .icon = ui::Icon::Information});
    return std::nullopt;
  }
  tool.refColumnsPerLine = columns;
  return columns;
}

// The BOM under an earlier "Special BOM": the first sheet of another name.
std::shared_ptr<sheets::Worksheet> inputSheet(sheets::Sheets& all) {
  for (int i = 1; i <= all.count(); ++i) {
    const auto sheet = all.item(i);
    if (sheet->name() != kSheetName) return sheet;
  }
  return nullptr;
}

// The used range of an empty sheet is still one cell, so the count alone can't tell it from a
// sheet with a single filled cell.
bool blank(sheets::Worksheet& sheet) {
  const auto used = sheet.usedRange();
  return used->count() == 1 && used->value().isEmpty();
}

// The last BOM row: the end of the filled block down from A1, but never beyond the used range.
int lastInputRow(sheets::Worksheet& sheet) {
  // The used range need not start in row 1: starting at row 3 with 10 rows, it ends at 3 + 10 - 1
  // = 12.
  const auto used = sheet.usedRange();
  const int usedEnd = used->row() + used->rows()->count() - 1;
  return std::min(sheet.range(QStringLiteral("A1"))->end(sheets::Direction::Down)->row(), usedEnd);
}

void deleteEarlierSheet(sheets::Sheets& all) {
  // Counts down because each deletion moves the later sheets up by one index. A sheet that can't
  // be deleted is skipped and the loop goes on.
  for (int i = all.count(); i >= 1; --i) {
    skipFailedStep([&] {
      const auto sheet = all.item(i);
      if (sheet->name() == kSheetName) sheet->deleteSheet();
    });
  }
}

}  // namespace

int specialBomColumnsFor(const std::optional<QString>& answer, int kept) {
  if (answer) {
    if (const std::optional<int> columns = shortWholeNumber(*answer)) return *columns;
  }
  return kept;
}

void FormatBOM(command::CommandContext& ctx, handover::ToolState& tool) {
  // An empty separator would put every line over the same row.
  if (ctx.settings.text(Setting::RefDesSeparator).isEmpty()) {
    ctx.prompts.inform(QStringLiteral("请在设置中定义连接符号"));
    return;
  }
  const std::shared_ptr<sheets::Application> app =
      command::attachSpreadsheet(ctx, command::AttachMode::RunningOnly);
  if (!app) {
    ctx.prompts.inform(QStringLiteral("请打开需要处理的Excel格式BOM清单"));
    return;
  }
  tool.spreadsheetApp = app;
  if (!workbookConfirmed(ctx, *app)) return;
  if (!hasSheets(*app)) {
    ctx.prompts.inform(QStringLiteral("当前为空白工作薄"));
    return;
  }
  const std::optional<int> columns = askColumns(ctx, tool);
  if (!columns) return;

  // Deleting a sheet normally makes Excel ask for confirmation. This object lives until the
  // function returns, so it spans both places where sheets are deleted.
  const command::AlertsOff alertsOff(app);
  const std::shared_ptr<sheets::Sheets> all = app->activeWorkbook()->sheets();
  const std::shared_ptr<sheets::Worksheet> input = inputSheet(*all);
  if (!input || blank(*input)) {
    deleteEarlierSheet(*all);
    ctx.prompts.inform(QStringLiteral("当前为空白工作表"));
    return;
  }
  // lastInputRow relies on this check: with A2 empty, the downward jump from A1 would leap over
  // the gap. With A2 filled the last row is at least 2, so the block read below has at least one
  // row.
  if (input->range(QStringLiteral("A2"))->value().isEmpty()) return;

  deleteEarlierSheet(*all);
  skipFailedStep([&] { input->select(); });
  tool.partCount = lastInputRow(*input);
  // Row 1 is the header and is left out: a last row of 11 gives 10 rows, columns A to E.
  const ValueTable lines =
      input->range(QStringLiteral("A2"))->resize(tool.partCount - 1, 5)->valueTable();
  const handover::SpecialBomLayout layout =
      handover::layoutSpecialBom(lines, *columns, ctx.settings.text(Setting::RefDesSeparator));

  // The new sheet goes in front of the BOM, so the next run has to find its input by name, not by
  // position.
  sheets::SheetAddArguments before;
  before.before = all->item(1);
  const std::shared_ptr<sheets::Worksheet> sheet = all->add(before);
  skipFailedStep([&] { sheet->setName(kSheetName); });
  skipFailedStep([&] { handover::writeSpecialBomSheet(*app, *sheet, layout); });
  tool.partCount = layout.lastRow();
}

}  // namespace partwright::convert
