#include "convert/format_conversion.h"

#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/borders.h"
#include "automation/spreadsheet/font.h"
#include "automation/spreadsheet/interior.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/worksheet.h"
#include "command/spreadsheet_attachment.h"
#include "common/cell_text.h"
#include "convert/change_report_sheet.h"
#include "convert/part_list_normalisation.h"
#include "convert/split_bom_report.h"
#include "handover/report_sheets.h"

#include <algorithm>

namespace partwright::convert {

namespace sheets = automation::sheets;
using handover::columnsToRow;
using handover::lastFilledRow;

namespace {

constexpr int kChangeColumns = 17;  // "No." to "Sort2"
constexpr int kPins = 7;
constexpr MarkColumns kMarks{.valueChanged = 14, .footprintChanged = 15, .sort1 = 16, .sort2 = 17};

constexpr int kReportHeaderFill = 12500000;  // RGB(32, 188, 190)
constexpr int kSectionFill = 6579455;        // RGB(255, 100, 100)
constexpr int kClassLineFill = 13500000;     // RGB(96, 254, 205)
constexpr int kTotalFill = 15500000;         // RGB(224, 130, 236)

Value textOrEmpty(const QString& text) { return text.isEmpty() ? Value() : Value(text); }

bool isAltium(const handover::ToolState& tool) {
  return tool.source.contains(QStringLiteral("Altium Designer"));
}

// The converted list in its final order, written as one block over the list's own header. The
// designator order (Altium lists only) and the value order are the sheet sorts, done in memory;
// the sort keys end up empty and without format, as after sorting and clearing them in the sheet,
// and for an Altium list the pins column below its header too (it served to carry the classes
// across the designator order).
void writeChangeReport(sheets::Worksheet& sheet, const ValueTable& table, int lastRow,
                       bool byDesignator) {
  sheet.columns(QStringLiteral("A:O"))->setNumberFormatLocal(QStringLiteral("@"));
  sheet.columns(QStringLiteral("Q"))->setNumberFormatLocal(QStringLiteral("# ?/?"));

  const std::vector<std::size_t> order =
      changeReportOrder(changeReportKeys(table, lastRow, kMarks), byDesignator && lastRow >= 2);
  ValueTable block(std::max({table.rows(), lastRow, 1}), kChangeColumns);
  const char* titles[] = {"No.",   "Value",    "PartDecal", "Qty",   "RefDes", "Part Type",
                          "Pins",  "layer",    "Orient.",   "X",     "Y",      "SMD",
                          "Glued", "V-Change", "D-Change",  "Sort1", "Sort2"};
  for (int c = 0; c < kChangeColumns; ++c) block.at(1, c + 1) = Value(titles[c]);
  const int columns = std::min(table.columns(), kChangeColumns);
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int from = static_cast<int>(order[i]) + 2;
    if (from > table.rows()) continue;
    const int to = static_cast<int>(i) + 2;
    for (int c = 1; c <= std::min(columns, kMarks.footprintChanged); ++c) {
      if (c == kPins && byDesignator) continue;
      block.at(to, c) = table.at(from, c);
    }
  }
  // Rows below LastRow (a longer used range) are written but take part in no sort.
  for (int r = lastRow + 1; r <= table.rows(); ++r) {
    for (int c = 1; c <= columns; ++c) block.at(r, c) = table.at(r, c);
  }
  sheet.range(QStringLiteral("A1"))->resize(block.rows(), kChangeColumns)->setValue(block);

  finishChangeReport(sheet, lastRow, byDesignator && lastRow >= 2,
                     {.lastTitle = QStringLiteral("Q"),
                      .lastFiltered = QStringLiteral("O"),
                      .scratch = QStringLiteral("G"),
                      .sortKey1 = QStringLiteral("P"),
                      .sortKey2 = QStringLiteral("Q")});
}

void formatRow(sheets::Worksheet& sheet, int row, int fill) {
  const auto cells = sheet.range(sheet.cells(row, 1), sheet.cells(row, 5));
  cells->font()->setBold(true);
  cells->interior()->setColor(fill);
  cells->setNumberFormat(QStringLiteral("@"));
}

void writeSplitReport(command::CommandContext& ctx, handover::ToolState& tool, SplitMode mode) {
  sheets::Application& app = handover::heldSpreadsheet(tool.spreadsheetApp);
  const auto report = handover::reportSheet(app, handover::report_sheet::BomReport);
  report->select();
  report->cells()->deleteCells();
  const auto header = report->range(QStringLiteral("A1:E1"));
  ValueTable titles(1, 5);
  const char* texts[] = {"No.", "Value", "Decal", "Qty", "Name"};
  for (int c = 0; c < 5; ++c) titles.at(1, c + 1) = Value(texts[c]);
  header->setValue(titles);
  header->font()->setBold(true);
  header->interior()->setColor(kReportHeaderFill);
  report->range(columnsToRow(QStringLiteral("A1"), QStringLiteral("E"), tool.partCount + 1))
      ->setNumberFormat(QStringLiteral("@"));

  const auto list = handover::reportSheet(app, handover::report_sheet::ChangeReport);
  const ValueTable parts =
      list->range(columnsToRow(QStringLiteral("a2"), QStringLiteral("O"), tool.partCount + 1))
          ->valueTable();
  const SplitBomReport split =
      splitBomReport(parts, mode, ctx.settings.text(Setting::RefDesSeparator));

  // Lines below the text-formatted block (more class and section rows than parts) get the text
  // format too before they are written, so that values such as 047 or 1E3 stay as read.
  const int lastRow = split.rows.rows() + 1;
  if (lastRow > tool.partCount + 1) {
    report->range(report->cells(tool.partCount + 2, 1), report->cells(lastRow, 5))
        ->setNumberFormat(QStringLiteral("@"));
  }
  report->cells(2, 1)->resize(split.rows.rows(), 5)->setValue(split.rows);
  for (std::size_t i = 0; i < split.kinds.size(); ++i) {
    const int row = static_cast<int>(i) + 2;
    switch (split.kinds[i]) {
      case SplitRowKind::Section:
        formatRow(*report, row, kSectionFill);
        break;
      case SplitRowKind::ClassLine:
        formatRow(*report, row, kClassLineFill);
        break;
      case SplitRowKind::Total:
        formatRow(*report, row, kTotalFill);
        break;
      case SplitRowKind::Group:
        // Designator lists over 255 characters do not fit a text-formatted cell.
        if (cellText(split.rows.at(row - 1, 5)).size() > 255) {
          report->cells(row, 5)->setNumberFormatLocal(QStringLiteral("G/通用格式"));
        }
        break;
    }
  }
}

void finishBomReport(sheets::Worksheet& report) {
  const double widths[] = {10, 15, 15, 5, 25};
  for (int c = 0; c < 5; ++c) report.columns(c + 1)->setColumnWidth(widths[c]);
  const auto all = report.cells();
  all->font()->setSize(9);
  all->setWrapText(true);
  report.usedRange()->columns()->autoFit();
  report.range(QStringLiteral("A1:E1"))->autoFilter();
}

void drawBorders(sheets::Application& app, sheets::Worksheet& report) {
  report.select();
  handover::frameCurrentRegion(app, report);
}

}  // namespace

void Format转换(command::CommandContext& ctx, handover::ToolState& tool) {
  // shuchu attaches afresh and replaces the held object; the run keeps its own for the end.
  const std::shared_ptr<sheets::Application> app = tool.spreadsheetApp;
  sheets::Application& spreadsheet = handover::heldSpreadsheet(app);
  const int lastRow = tool.lastRow;

  const auto list = handover::reportSheet(spreadsheet, handover::report_sheet::ListReport);
  const QString savedSortCell1 = cellText(list->range(QStringLiteral("P1"))->value());
  const QString savedSortCell2 = cellText(list->range(QStringLiteral("Q1"))->value());
  list->range(QStringLiteral("P1"))->setValue(Value("Sort1"));
  list->range(QStringLiteral("Q1"))->setValue(Value("Sort2"));

  tool.partTable = readPartList(*list);
  const ValueTable asRead = tool.partTable;
  normalisePartList(tool.partTable, asRead,
                    ctx.settings.text(Setting::ConvertPartAttribute) == QStringLiteral("是"),
                    kMarks, false);
  const auto changeReport =
      handover::reportSheet(spreadsheet, handover::report_sheet::ChangeReport);
  writeChangeReport(*changeReport, tool.partTable, lastRow, isAltium(tool));
  list->range(QStringLiteral("P1"))->setValue(textOrEmpty(savedSortCell1));
  list->range(QStringLiteral("Q1"))->setValue(textOrEmpty(savedSortCell2));

  if (tool.splitModeAnswer == QStringLiteral("NO")) {
    fentype(ctx, tool);
  } else {
    fenceng(ctx, tool);
  }
  if (tool.keepPartTypeAnswer == QStringLiteral("NO")) shuchu(ctx, tool);
  tool.partTable = ValueTable();

  const auto report = handover::reportSheet(spreadsheet, handover::report_sheet::BomReport);
  report->setName(handover::bomReportName());
  list->setName(handover::listReportName());
  changeReport->setName(handover::changeReportName());
  finishBomReport(*report);
  spreadsheet.setEnableEvents(false);
  drawBorders(spreadsheet, *report);
  spreadsheet.setScreenUpdating(true);
  tool.spreadsheetApp.reset();
}

void fenceng(command::CommandContext& ctx, handover::ToolState& tool) {
  writeSplitReport(ctx, tool, SplitMode::Side);
}

void fentype(command::CommandContext& ctx, handover::ToolState& tool) {
  writeSplitReport(ctx, tool, SplitMode::MountingType);
}

void shuchu(command::CommandContext& ctx, handover::ToolState& tool) {
  const std::shared_ptr<sheets::Application> app =
      command::attachSpreadsheet(ctx, command::AttachMode::RunningOnly);
  if (!app) return;
  tool.spreadsheetApp = app;
  const auto report = handover::reportSheet(*app, handover::report_sheet::BomReport);
  // The class lines are known by the fill the split report gives them, not by whatever row 3
  // holds: a report whose first section has no class line has a section or total row there.
  for (int r = lastFilledRow(*report, 1) - 1; r >= 3; --r) {
    if (report->cells(r, 5)->interior()->color() == kClassLineFill) {
      report->rows(r)->deleteCells();
    }
  }
}

}  // namespace partwright::convert
