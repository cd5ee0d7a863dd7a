/*
 * Loads the first sheet of the open workbook into the BOM editor's grid. After the user has agreed
 * to drop a Special BOM sheet, the header row decides between two layouts, and each is turned into
 * lines of eleven texts in the grid's column order. The lines are collected before the grid is
 * touched again, so an unknown layout or a failed read leaves it empty, not half filled.
 */
#include "bomeditor/standard_bom_import.h"

#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/worksheet.h"
#include "bomeditor/bom_view.h"
#include "bomeditor/report_list_view.h"
#include "bomeditor/sheet_access.h"
#include "command/alerts_off.h"
#include "command/skip_failed_step.h"
#include "command/spreadsheet_attachment.h"
#include "common/cell_text.h"
#include "handover/report_sheets.h"
#include "handover/standard_bom.h"

namespace partwright::bomeditor {

namespace sheets = automation::sheets;
using command::skipFailedStep;

namespace {

// Deletes the workbook's first sheet "Special BOM" once the user agrees; false on No.
bool dropSpecialBom(BOM_View& view, const std::shared_ptr<sheets::Application>& app) {
  // Lives until the function returns, so it is in force when the sheet is deleted.
  const command::AlertsOff alerts(app);
  const std::shared_ptr<sheets::Sheets> all = app->sheets();
  const int count = all->count();
  for (int i = 1; i <= count; ++i) {
    const std::shared_ptr<sheets::Worksheet> sheet = all->item(i);
    if (sheet->name() != handover::standardSpecialBomName()) continue;
    const ui::Answer answer = view.context().prompts.message(
        {.text = QStringLiteral("将删除Special BOM工作表,\n是---继续     否---退出."),
         .buttons = ui::Buttons::YesNo});
    if (answer != ui::Answer::Yes) return false;
    skipFailedStep([&] { sheet->deleteSheet(); });
    // The count and the indexes were taken before the deletion, so the loop must not go on after
    // it.
    break;
  }
  return true;
}

}  // namespace

// The footprint goes to the name column and the value to the specification. The remark joins both,
// so value "10k" and footprint "0603" give "10k 0603", but it stays empty without a footprint.
// Columns the block lacks read as empty.
std::vector<QStringList> linesOfFiveColumnBom(const ValueTable& block) {
  std::vector<QStringList> lines;
  for (int r = 1; r <= block.rows(); ++r) {
    const auto cell = [&](int c) {
      return c <= block.columns() ? cellText(block.at(r, c)) : QString();
    };
    const QString value = cell(handover::bom_report_column::Value);
    const QString footprint = cell(handover::bom_report_column::Footprint);
    lines.push_back({cell(handover::bom_report_column::Number), QString(), footprint, value,
                     QString(), cell(handover::bom_report_column::Quantity),
                     cell(handover::bom_report_column::Designators), QString(), QString(),
                     QString(),
                     footprint.isEmpty() ? QString() : value + QStringLiteral(" ") + footprint});
  }
  return lines;
}

// A block narrower than the standard layout is padded with empty texts, so each line has the full
// number of columns.
std::vector<QStringList> linesOfStandardBom(const ValueTable& block) {
  std::vector<QStringList> lines;
  for (int r = 1; r <= block.rows(); ++r) {
    QStringList line;
    for (int c = 1; c <= handover::kStandardBomColumns; ++c) {
      line << (c <= block.columns() ? cellText(block.at(r, c)) : QString());
    }
    lines.push_back(line);
  }
  return lines;
}

void importStandardBom(BOM_View& view) {
  BomViewState& state = view.state();
  state.GridDirty = 0;
  // The grid is emptied before the attachment is tried, so it is also empty after an import that
  // could not start.
  view.ListView2->clearItems();
  std::shared_ptr<sheets::Application> app =
      command::attachSpreadsheet(view.context(), command::AttachMode::RunningOnly);
  if (!app) {
    view.context().prompts.inform(QStringLiteral("请打开您将要导入的xls."));
    return;
  }
  state.SpreadsheetApp = app;
  if (!filledActiveSheet(*app)) return;
  // Only a No from the user stops the import. If the deletion step fails, this stays true and the
  // first sheet is read as it stands.
  bool goOn = true;
  skipFailedStep([&] { goOn = dropSpecialBom(view, app); });
  if (!goOn) return;

  std::vector<QStringList> lines;
  skipFailedStep([&] {
    // Fetched after the deletion, so this is the sheet that has moved to the front.
    const std::shared_ptr<sheets::Worksheet> sheet = app->sheets()->item(1);
    sheet->select();
    const int last = lastRowOf(*sheet, 1);
    // Leaves only this step, not the import: the lines stay empty and the code after it still
    // runs.
    if (last < 2) return;
    if (cellText(sheet->range(QStringLiteral("E1"))->value()) == QStringLiteral("Name")) {
      lines = linesOfFiveColumnBom(
          sheet->range(handover::columnsToRow(QStringLiteral("A2"), QStringLiteral("E"), last))
              ->valueTable());
    } else if (cellText(sheet->range(QStringLiteral("K1"))->value()) ==
               handover::standardBomRemarkHeader()) {
      lines = linesOfStandardBom(
          sheet->range(handover::columnsToRow(QStringLiteral("A2"), QStringLiteral("K"), last))
              ->valueTable());
    }
  });
  // Repainting is held back while the lines are added and must be switched on again afterwards, or
  // the list stays frozen.
  view.ListView2->setUpdatesEnabled(false);
  for (const QStringList& line : lines) view.ListView2->add(line);
  view.ListView2->setUpdatesEnabled(true);
  state.SpreadsheetApp.reset();
  view.ListView2->setFocus();
}

}  // namespace partwright::bomeditor
