#include "convert/create_conversion.h"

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
#include "common/parallel_chunks.h"
#include "common/release_in_chunks.h"
#include "convert/change_report_order.h"
#include "convert/change_report_sheet.h"
#include "convert/classified_bom_report.h"
#include "convert/part_list_normalisation.h"
#include "handover/raw_part_list.h"
#include "handover/report_sheets.h"

#include <algorithm>
#include <utility>

namespace partwright::convert {

namespace sheets = automation::sheets;
using handover::columnsToRow;
using handover::lastFilledRow;
namespace part = handover::raw_part_column;
namespace change = handover::change_report_column;

namespace {

constexpr int kReportColumns = 10;  // "No." to "Sort2"

Value textOrEmpty(const QString& text) { return text.isEmpty() ? Value() : Value(text); }

constexpr MarkColumns kMarks{.valueChanged = change::ValueChanged,
                             .footprintChanged = change::FootprintChanged,
                             .sort1 = change::Sort1,
                             .sort2 = change::Sort2};

// The "Change Report" on sheet 3: the converted list in its final order, written as one block.
// The designator order and the value order are the sheet sorts of the list, done in memory;
// the scratch column F (after the designator order) and the sort keys end up empty and without
// format, as after sorting in the sheet and clearing them there. The cells are moved out of
// TABLE, which the run releases right after.
void writeChangeReport(sheets::Worksheet& sheet, ValueTable& table, int lastRow,
                       bool byDesignator) {
  sheet.columns(QStringLiteral("A:H"))->setNumberFormatLocal(QStringLiteral("@"));
  sheet.columns(QStringLiteral("J"))->setNumberFormatLocal(QStringLiteral("# ?/?"));

  const std::vector<std::size_t> order =
      changeReportOrder(changeReportKeys(table, lastRow, kMarks), byDesignator && lastRow >= 2);
  ValueTable block(std::max(table.rows(), 1), kReportColumns);
  const char* titles[] = {"No.",       "Value",    "PartDecal", "Qty",   "RefDes",
                          "Part Type", "V-Change", "D-Change",  "Sort1", "Sort2"};
  for (int c = 0; c < kReportColumns; ++c) block.at(1, c + 1) = Value(titles[c]);
  // ORDER is a permutation: each row of the block takes one row of the table, which no other
  // row takes, so long lists are moved side by side.
  forEachChunk(order.size(), [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      const int from = static_cast<int>(order[i]) + 2;
      const int to = static_cast<int>(i) + 2;
      for (int c = 1; c <= 8; ++c) {
        if (c == 6 && byDesignator) continue;
        block.at(to, c) = std::move(table.at(from, c));
      }
    }
  });
  sheet.range(QStringLiteral("A1"))->resize(block.rows(), kReportColumns)->setValue(block);

  finishChangeReport(sheet, lastRow, byDesignator && lastRow >= 2,
                     {.lastTitle = QStringLiteral("H"),
                      .lastFiltered = QStringLiteral("H"),
                      .scratch = QStringLiteral("F"),
                      .sortKey1 = QStringLiteral("I"),
                      .sortKey2 = QStringLiteral("J")});
}

// The reader's rows, header included, in the columns the "Change Report" is made of ("No." to
// "Sort2"). A user's workbook may hold more below them (column A, by which the reader counts,
// ends earlier) or beside them: the conversion takes what the reader took.
ValueTable readPartRows(sheets::Worksheet& list, int lastRow) {
  return list.range(QStringLiteral("A1"))
      ->resize(std::max(lastRow, 1), kReportColumns)
      ->valueTable();
}

// The value rule compares with the value and footprint as read, B and C; nothing else is kept.
ValueTable asReadCopy(const ValueTable& table) {
  constexpr int kKept = 3;
  ValueTable copy(table.rows(), kKept);
  for (int r = 1; r <= table.rows(); ++r) {
    for (int c = 1; c <= kKept; ++c) copy.at(r, c) = table.at(r, c);
  }
  return copy;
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

// Designator lists over 255 characters do not fit a text-formatted cell.
void formatLongLists(sheets::Worksheet& report) {
  const int lastRow = lastFilledRow(report, 4);
  const ValueTable lists = report.range(QStringLiteral("E1"))->resize(lastRow, 1)->valueTable();
  for (int r = 1; r <= lists.rows(); ++r) {
    if (cellText(lists.at(r, 1)).size() > 255) {
      report.cells(r, 5)->setNumberFormatLocal(QStringLiteral("G/通用格式"));
    }
  }
}

void drawBorders(sheets::Application& app, sheets::Worksheet& report) {
  report.select();
  handover::frameCurrentRegion(app, report);
}

}  // namespace

void 转换(command::CommandContext& ctx, handover::ToolState& tool) {
  // shuchuII attaches afresh and replaces the held object; the run keeps its own for the end.
  const std::shared_ptr<sheets::Application> keepAlive = tool.spreadsheetApp;
  sheets::Application& app = handover::heldSpreadsheet(tool.spreadsheetApp);
  const int lastRow = tool.lastRow;

  const std::shared_ptr<sheets::Worksheet> list =
      handover::reportSheet(app, handover::report_sheet::ListReport);
  const QString savedSortCell1 = cellText(list->range(QStringLiteral("I1"))->value());
  const QString savedSortCell2 = cellText(list->range(QStringLiteral("J1"))->value());
  list->range(QStringLiteral("I1"))->setValue(Value("Sort1"));
  list->range(QStringLiteral("J1"))->setValue(Value("Sort2"));

  tool.partTable = readPartRows(*list, lastRow);
  ValueTable& table = tool.partTable;
  ValueTable asRead = asReadCopy(table);
  normalisePartList(table, asRead,
                    ctx.settings.text(Setting::ConvertPartAttribute) == QStringLiteral("是"),
                    kMarks, true);
  releaseInChunks(asRead);

  const std::shared_ptr<sheets::Worksheet> changeReport =
      handover::reportSheet(app, handover::report_sheet::ChangeReport);
  // The designator order is for every source but "Logic" and "Layout", whose column F keeps
  // the part's attribute.
  writeChangeReport(*changeReport, table, lastRow, !tool.source.startsWith(u'L'));

  list->range(QStringLiteral("I1"))->setValue(textOrEmpty(savedSortCell1));
  list->range(QStringLiteral("J1"))->setValue(textOrEmpty(savedSortCell2));

  const std::shared_ptr<sheets::Worksheet> report =
      handover::reportSheet(app, handover::report_sheet::BomReport);
  report->range(columnsToRow(QStringLiteral("A1"), QStringLiteral("E"), lastRow))
      ->setNumberFormatLocal(QStringLiteral("@"));
  分类统计(ctx, tool, TextFormattedBlock{lastRow, 5});
  releaseInChunks(tool.partTable);

  handover::nameReportSheets(app);
  finishBomReport(*report);
  formatLongLists(*report);
  if (ctx.settings.text(Setting::KeepPartClass) == QStringLiteral("否")) shuchuII(ctx, tool);

  app.setEnableEvents(false);
  drawBorders(app, *report);
  app.setScreenUpdating(true);
  tool.spreadsheetApp.reset();
}

void shuchuII(command::CommandContext& ctx, handover::ToolState& tool) {
  std::shared_ptr<sheets::Application> app =
      command::attachSpreadsheet(ctx, command::AttachMode::RunningOnly);
  if (!app) return;
  tool.spreadsheetApp = app;
  const std::shared_ptr<sheets::Worksheet> report =
      handover::reportSheet(*app, handover::report_sheet::BomReport);
  const int classFill = report->range(QStringLiteral("B2"))->interior()->color();
  tool.partCount = lastFilledRow(*report, 1) - 1;
  for (int r = tool.partCount; r >= 2; --r) {
    if (report->cells(r, 5)->interior()->color() == classFill) report->rows(r)->deleteCells();
  }
}

}  // namespace partwright::convert
