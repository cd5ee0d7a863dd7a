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
#include "common/typed_entry.h"
#include "convert/change_report_order.h"
#include "convert/classified_bom_report.h"
#include "convert/value_rule.h"
#include "handover/raw_part_list.h"
#include "handover/report_sheets.h"

#include <QHash>

#include <algorithm>

namespace partwright::convert {

namespace sheets = automation::sheets;
using handover::columnsToRow;
using handover::lastFilledRow;
namespace part = handover::raw_part_column;
namespace change = handover::change_report_column;

namespace {

constexpr int kChangeHeaderFill = 9478398;  // RGB(254, 160, 144)
constexpr int kReportColumns = 10;          // "No." to "Sort2"

const QString kYes = QStringLiteral("YES");

Value textOrEmpty(const QString& text) { return text.isEmpty() ? Value() : Value(text); }

// The used range from A1, so that the columns of the table are the sheet's columns.
ValueTable readPartList(sheets::Worksheet& list) {
  const std::shared_ptr<sheets::Range> used = list.usedRange();
  const int lastRow = used->row() + used->rows()->count() - 1;
  const int lastColumn = used->column() + used->columns()->count() - 1;
  return list.range(QStringLiteral("A1"))->resize(lastRow, lastColumn)->valueTable();
}

// The rule sees the designator only through the letters it contains and begins with; digit
// runs can stand for each other, so rows of equal values and footprints of one kind of part
// share one result.
QString designatorShape(const QString& designator) {
  QString shape;
  shape.reserve(designator.size());
  for (QChar c : designator.toUpper()) {
    const bool digit = c >= u'0' && c <= u'9';
    if (!digit || shape.isEmpty() || shape.back() != u'0') shape += digit ? QChar(u'0') : c;
  }
  return shape;
}

void normaliseRows(command::CommandContext& ctx, ValueTable& table, const ValueTable& asRead) {
  const bool rewrite = ctx.settings.text(Setting::ConvertPartAttribute) == QStringLiteral("是");
  QHash<QString, ValueRuleResult> results;
  const QChar unit(u'\x1f');
  for (int r = 2; r <= table.rows(); ++r) {
    for (int c = change::ValueChanged; c <= kReportColumns; ++c) table.at(r, c) = Value();
    const ValueRuleRow row{table.at(r, part::Value), table.at(r, part::Footprint),
                           table.at(r, part::Designator), asRead.at(r, part::Value),
                           asRead.at(r, part::Footprint)};
    const QString key = cellText(row.value) + unit + cellText(row.footprint) + unit +
                        designatorShape(cellText(row.designator)) + unit + cellText(row.readValue) +
                        unit + cellText(row.readFootprint);
    auto found = results.find(key);
    if (found == results.end()) found = results.insert(key, applyValueRule(row, rewrite));
    const ValueRuleResult& result = *found;
    if (result.value) table.at(r, part::Value) = Value(*result.value);
    table.at(r, part::Footprint) = textOrEmpty(result.footprint);
    if (result.valueChanged) table.at(r, change::ValueChanged) = Value(kYes);
    if (result.footprintChanged) table.at(r, change::FootprintChanged) = Value(kYes);
    table.at(r, change::Sort1) = textOrEmpty(result.sort1);
    table.at(r, change::Sort2) = textOrEmpty(result.sort2);
  }
}

// The key cells of rows 2 to LastRow as the sheet will hold them: texts in the text-formatted
// columns as they are, the sort keys typed as their columns' formats type them.
ChangeReportKeys sortKeysOf(const ValueTable& table, int lastRow) {
  ChangeReportKeys keys;
  const auto cell = [&](int r, int c) { return r <= table.rows() ? table.at(r, c) : Value(); };
  for (int r = 2; r <= lastRow; ++r) {
    keys.designators.push_back(cell(r, part::Designator));
    keys.footprints.push_back(cell(r, part::Footprint));
    keys.sort1.push_back(typedEntry(Value(cellText(cell(r, change::Sort1))), false));
    // Sort2 stands in the fraction-formatted column J, where a power such as 1/10 is a number.
    keys.sort2.push_back(typedEntry(Value(cellText(cell(r, change::Sort2))), false, true));
    keys.values.push_back(cell(r, part::Value));
  }
  return keys;
}

// The "Change Report" on sheet 3: the converted list in its final order, written as one block.
// The designator order and the value order are the sheet sorts of the list, done in memory;
// the scratch column F (after the designator order) and the sort keys end up empty and without
// format, as after sorting in the sheet and clearing them there.
void writeChangeReport(sheets::Worksheet& sheet, const ValueTable& table, int lastRow,
                       bool byDesignator) {
  sheet.columns(QStringLiteral("A:H"))->setNumberFormatLocal(QStringLiteral("@"));
  sheet.columns(QStringLiteral("J"))->setNumberFormatLocal(QStringLiteral("# ?/?"));

  const std::vector<std::size_t> order =
      changeReportOrder(sortKeysOf(table, lastRow), byDesignator && lastRow >= 2);
  ValueTable block(std::max({table.rows(), lastRow, 1}), kReportColumns);
  const char* titles[] = {"No.",       "Value",    "PartDecal", "Qty",   "RefDes",
                          "Part Type", "V-Change", "D-Change",  "Sort1", "Sort2"};
  for (int c = 0; c < kReportColumns; ++c) block.at(1, c + 1) = Value(titles[c]);
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int from = static_cast<int>(order[i]) + 2;
    if (from > table.rows()) continue;
    const int to = static_cast<int>(i) + 2;
    for (int c = 1; c <= 8; ++c) {
      if (c == 6 && byDesignator) continue;
      block.at(to, c) = table.at(from, c);
    }
  }
  // Rows below LastRow (a longer used range) are written but take part in no sort.
  for (int r = lastRow + 1; r <= table.rows(); ++r) {
    for (int c = 1; c <= kReportColumns; ++c) block.at(r, c) = table.at(r, c);
  }
  sheet.range(QStringLiteral("A1"))->resize(block.rows(), kReportColumns)->setValue(block);

  const auto headerCells = sheet.range(QStringLiteral("A1:H1"));
  headerCells->font()->setBold(true);
  headerCells->font()->setSize(15);
  headerCells->interior()->setColor(kChangeHeaderFill);
  sheet.range(columnsToRow(QStringLiteral("A1"), QStringLiteral("H"), lastRow))->autoFilter();

  if (byDesignator && lastRow >= 2) {
    sheet.range(columnsToRow(QStringLiteral("F2"), QStringLiteral("F"), lastRow))->clear();
  }
  sheet.range(columnsToRow(QStringLiteral("I1"), QStringLiteral("I"), lastRow))->clear();
  sheet.range(columnsToRow(QStringLiteral("J1"), QStringLiteral("J"), lastRow))->clear();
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
  report.range(QStringLiteral("A1"))->select();
  const std::shared_ptr<sheets::Range> table = app.activeCell()->currentRegion();
  table->borders()->setWeight(sheets::border::Thin);
  sheets::BorderAroundArguments outline;
  outline.lineStyle = 9;
  table->borderAround(outline);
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

  tool.partTable = readPartList(*list);
  ValueTable& table = tool.partTable;
  const ValueTable asRead = table;
  normaliseRows(ctx, table, asRead);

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
  tool.partTable = ValueTable();

  report->setName(handover::bomReportName());
  list->setName(handover::listReportName());
  changeReport->setName(handover::changeReportName());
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
