/*
 * Fills a sheet with two lists of parts, the design's in F:H and the BOM's in B:D, then lines them
 * up and colours what differs. compareCommand turns the source word into a DesignSource, and
 * runFeeder prepares the sheet and writes the design side first, so a command that ends there
 * never reads the BOM. compareExcel then reads both sides back, so the sheet itself carries the
 * data between the two halves. ToolState holds the spreadsheet program that prepareCompareSheet
 * attaches and fillBomSide uses later.
 */
#include "compare/compare_command.h"

#include "automation/class_names.h"
#include "automation/desktop.h"
#include "automation/pads/application.h"
#include "automation/pads/component.h"
#include "automation/pads/document.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/worksheet.h"
#include "command/running_pads_document.h"
#include "command/spreadsheet_attachment.h"
#include "common/cell_text.h"
#include "common/split_designator_list.h"
#include "compare/alignment.h"
#include "compare/step_failure.h"
#include "handover/compare_sheet.h"
#include "handover/netlist_error.h"
#include "handover/protel_netlist.h"

namespace partwright::compare {

namespace sheets = automation::sheets;
namespace pads = automation::pads;
namespace layout = handover::compare_sheet;

namespace {

enum class DesignSource { Layout, Logic, Protel99se };

// The last filled row of a column, found upward from the sheet's last row.
int lastFilledRow(sheets::Worksheet& sheet, int column) {
  // On an empty column the upward search stops at row 1, so the result is at least 1, and an end
  // row below 2 means there are no items.
  return sheet.cells(sheets::MaxRows, column)->end(sheets::Direction::Up)->row();
}

QString rangeAddress(const QString& first, const QString& lastColumn, int lastRow) {
  return first + u':' + lastColumn + QString::number(lastRow);
}

std::vector<CompareRow> rowsOf(const ValueTable& table) {
  std::vector<CompareRow> rows;
  rows.reserve(static_cast<std::size_t>(table.rows()));
  for (int r = 1; r <= table.rows(); ++r) {
    rows.push_back({table.at(r, 1), table.at(r, 2), table.at(r, 3)});
  }
  return rows;
}

ValueTable tableOf(const std::vector<CompareRow>& rows) {
  ValueTable table(static_cast<int>(rows.size()), 3);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const int r = static_cast<int>(k) + 1;
    table.at(r, 1) = rows[k].designator;
    table.at(r, 2) = rows[k].footprint;
    table.at(r, 3) = rows[k].value;
  }
  return table;
}

// A side read from B:D or F:H down to its end row; no rows when the end row is the header's.
std::vector<CompareRow> readSide(sheets::Worksheet& sheet, const QString& firstColumn,
                                 const QString& lastColumn, int endRow) {
  // Without this check an end row of 1 would ask for B2:D1, which Excel takes as B1:D2, and the
  // header would come in as a part.
  if (endRow < layout::FirstItemRow) return {};
  return rowsOf(sheet.range(rangeAddress(firstColumn + u'2', lastColumn, endRow))->valueTable());
}

void writeTable(sheets::Worksheet& sheet, const QString& topLeft, const ValueTable& table) {
  // A range cannot be resized to zero rows, so an empty side leaves the sheet as it is.
  if (table.rows() == 0) return;
  sheet.range(topLeft)->resize(table.rows(), table.columns())->setValue(table);
}

// Excel reports A1 as the used range of an empty sheet, so a single cell counts as data only when
// it is filled. A larger used range counts without a look at its contents.
bool holdsData(sheets::Worksheet& sheet) {
  const auto used = sheet.usedRange();
  return used->count() > 1 || !used->value().isEmpty();
}

// Sheet 2 of the active workbook, named "Compare", emptied and formatted as text; null when there
// is nothing to work on (no spreadsheet program, no workbook, a workbook of one sheet), which ends
// the command silently.
std::shared_ptr<sheets::Worksheet> prepareCompareSheet(command::CommandContext& ctx,
                                                       handover::ToolState& tool) {
  auto app = command::attachSpreadsheet(ctx, command::AttachMode::RunningOnly);
  if (!app) return nullptr;
  tool.spreadsheetApp = std::move(app);
  std::shared_ptr<sheets::Workbook> workbook;
  std::shared_ptr<sheets::Sheets> list;
  // Errors in this block count as nothing to work on, since the workbook has not been changed yet;
  // the changes below run inside reportingStep and are reported when they fail.
  try {
    workbook = tool.spreadsheetApp->activeWorkbook();
    if (!workbook) return nullptr;
    list = workbook->sheets();
    if (list->count() < 2) return nullptr;
  } catch (const automation::AutomationError&) {
    return nullptr;
  }
  return reportingStep(QStringLiteral("准备工作表\"Compare\""), [&] {
    auto sheet = list->item(2);
    const QString name = sheet->name();
    // A sheet put in front of the BOM moves the report's sheets back; the user's own sheet 2 is
    // then kept and the comparison gets a sheet of its own after sheet 1.
    if (name != layout::sheetName() && name != QStringLiteral("List Report") && holdsData(*sheet)) {
      // Excel activates a sheet it adds, so the sheet the user was on is remembered and brought
      // back.
      const auto active = workbook->activeSheet();
      // Placed after sheet 1, the new sheet becomes sheet 2 and the BOM stays on sheet 1, where
      // fillBomSide looks for it.
      sheet = list->add({.after = list->item(1)});
      if (active) active->activate();
    }
    if (sheet->name() != layout::sheetName()) sheet->setName(layout::sheetName());
    // Deleting the cells, not just their contents, also removes the colours of an earlier
    // comparison.
    sheet->cells()->deleteCells();
    // autoFilter without criteria switches the drop-downs on or off, so a filter left here would
    // be turned off, not on, by writeHeader.
    if (sheet->autoFilterMode()) sheet->setAutoFilterMode(false);
    // The text format has to be there before the values: otherwise Excel would turn a footprint
    // such as 0805 into the number 805, and sameCell tells numbers from text.
    sheet->columns(layout::columns())->setNumberFormatLocal(QStringLiteral("@"));
    return sheet;
  });
}

QString padsClassName(DesignSource source) {
  return source == DesignSource::Layout ? automation::powerpcbClassName()
                                        : automation::padsLogicClassName();
}

// The design side from the running PADS program; false when the command ends here.
bool fillFromPads(command::CommandContext& ctx, handover::ToolState& tool, sheets::Worksheet& sheet,
                  DesignSource source) {
  // Not running: the sheet stays prepared and empty.
  const std::shared_ptr<pads::Document> document =
      command::runningPadsDocument(ctx.desktop, padsClassName(source));
  if (!document) return false;

  const ValueTable table = reportingStep(QStringLiteral("读取设计中的元件"), [&] {
    const auto components = document->components();
    tool.partCount = components->count();
    tool.lastRow = tool.partCount + 1;
    ValueTable parts(tool.partCount, 3);
    if (tool.partCount == 0) return parts;
    int r = 0;
    for (const auto& part : components->items()) {
      ++r;
      parts.at(r, 1) = part->name();
      parts.at(r, 2) = source == DesignSource::Layout ? part->decal() : part->pcbDecal();
      // A part without a Value attribute gets the empty text, which later equals an empty BOM
      // cell.
      const auto value = part->attributes()->item(QStringLiteral("Value"));
      parts.at(r, 3) = value ? value->value() : QString();
    }
    return parts;
  });
  if (table.rows() == 0) {
    const QString name =
        reportingStep(QStringLiteral("读取设计名称"), [&] { return document->name(); });
    ctx.prompts.inform(name + QStringLiteral("\n  No Components !!!"));
    return false;
  }
  reportingStep(QStringLiteral("写入设计元件"),
                [&] { writeTable(sheet, QStringLiteral("F2"), table); });
  return true;
}

// The design side from a Protel netlist; false when the command ends here.
bool fillFromNetlist(command::CommandContext& ctx, sheets::Worksheet& sheet) {
  const QString path =
      command::chooseFile(ctx, QStringLiteral("文件类型(*.net)|*.net"),
                          QStringLiteral("请选择Protel99se或者Altium Designer的net文件"));
  if (path.isEmpty()) return false;
  const std::vector<handover::NetlistPart> items = handover::ProtelNetlist::read(path).stepWalk();
  ValueTable table(static_cast<int>(items.size()), 3);
  for (std::size_t k = 0; k < items.size(); ++k) {
    const int r = static_cast<int>(k) + 1;
    table.at(r, 1) = items[k].designator;
    table.at(r, 2) = items[k].footprint;
    table.at(r, 3) = items[k].comment;
  }
  reportingStep(QStringLiteral("写入Net文件元件"),
                [&] { writeTable(sheet, QStringLiteral("F2"), table); });
  // True even for a netlist without parts; the comparison then runs against an empty design side,
  // and BOM rows without duplicates come out as BOM-only.
  return true;
}

// The BOM side: one row per designator of the BOM on sheet 1, its lists split at the literal ",".
void fillBomSide(handover::ToolState& tool, sheets::Worksheet& sheet) {
  // Column A alone decides where the BOM ends, so lines below its last filled cell are not read.
  const ValueTable lines = reportingStep(QStringLiteral("读取BOM (第1个工作表)"), [&] {
    const auto bom = tool.spreadsheetApp->activeWorkbook()->sheets()->item(1);
    const int last = lastFilledRow(*bom, 1);
    if (last < 2) return ValueTable();
    return bom->range(rangeAddress(QStringLiteral("A2"), QStringLiteral("E"), last))->valueTable();
  });
  std::vector<CompareRow> rows;
  for (int r = 1; r <= lines.rows(); ++r) {
    const QString list = cellText(lines.at(r, 5));
    if (list.isEmpty()) continue;
    for (const QString& designator : splitDesignatorList(list, QStringLiteral(","))) {
      // The BOM has the value in column B and the footprint in column C, while CompareRow wants
      // the footprint first. A line with 10K, 0603 and "R1,R2" becomes the rows R1, 0603, 10K and
      // R2, 0603, 10K.
      rows.push_back({designator, lines.at(r, 3), lines.at(r, 2)});
    }
  }
  tool.partTable = lines;
  reportingStep(QStringLiteral("写入BOM元件"),
                [&] { writeTable(sheet, QStringLiteral("B2"), tableOf(rows)); });
}

// Numbers count from 1 in row 2, so a last row of 6 gives the numbers 1 to 5 in A2:A6.
void numberItems(sheets::Worksheet& sheet, int lastRow) {
  if (lastRow < layout::FirstItemRow) return;
  ValueTable numbers(lastRow - 1, 1);
  for (int r = 1; r <= numbers.rows(); ++r) numbers.at(r, 1) = r;
  writeTable(sheet, QStringLiteral("A2"), numbers);
}

void writeHeader(sheets::Worksheet& sheet) {
  const auto header = sheet.range(QStringLiteral("A1:H1"));
  header->font()->setBold(true);
  header->font()->setSize(layout::HeaderFontSize);
  header->interior()->setColor(layout::HeaderFill);
  sheet.columns(layout::columns())->autoFilter();
  sheet.columns(layout::columns())->setNumberFormatLocal(QStringLiteral("@"));
  const QStringList texts = layout::headers();
  ValueTable row(1, layout::LastColumn);
  for (int c = 1; c <= layout::LastColumn; ++c) {
    if (!texts[c - 1].isEmpty()) row.at(1, c) = texts[c - 1];
  }
  header->setValue(row);
}

// Marks already hold sheet rows and columns counted from 1, so they need no shift: row 5, columns
// 2 to 4 fills B5:D5.
void fillMarks(sheets::Worksheet& sheet, const std::vector<CellMark>& marks) {
  for (const CellMark& mark : marks) {
    sheet.range(sheet.cells(mark.row, mark.firstColumn), sheet.cells(mark.row, mark.lastColumn))
        ->interior()
        ->setColor(layout::MarkColour);
  }
}

QString duplicateMessage(const Alignment& result) {
  QString first;
  if (result.bomPairs > 0 && result.designPairs > 0) {
    first = QStringLiteral("Excel与Design中都有Part序号重复,");
  } else if (result.bomPairs > 0) {
    first = QStringLiteral("Excel中Part序号有重复,");
  } else {
    first = QStringLiteral("Design中Part序号有重复,");
  }
  return first + QStringLiteral("\n已经用红色标示!请自己核对好再进行对比,谢谢!!!");
}

void runFeeder(command::CommandContext& ctx, handover::ToolState& tool, DesignSource source) {
  const auto sheet = prepareCompareSheet(ctx, tool);
  if (!sheet) return;
  const bool filled = source == DesignSource::Protel99se ? fillFromNetlist(ctx, *sheet)
                                                         : fillFromPads(ctx, tool, *sheet, source);
  if (!filled) return;
  fillBomSide(tool, *sheet);
  reportingStep(QStringLiteral("调整列宽"), [&] { sheet->cells()->entireColumn()->autoFit(); });
  compareExcel(ctx, *sheet);
}

}  // namespace

// Compares the values as the cells return them, not as they were written, because Excel can change
// their type on the way. The last row is that of the longer side: a BOM down to row 4 and a design
// down to row 6 give 6.
void compareExcel(command::CommandContext& ctx, sheets::Worksheet& sheet) {
  const auto [bom, design, lastRow] = reportingStep(QStringLiteral("读取对比表"), [&] {
    const int bomEnd = lastFilledRow(sheet, layout::BomDesignatorColumn);
    const int designEnd = lastFilledRow(sheet, layout::DesignDesignatorColumn);
    return std::tuple{readSide(sheet, QStringLiteral("B"), QStringLiteral("D"), bomEnd),
                      readSide(sheet, QStringLiteral("F"), QStringLiteral("H"), designEnd),
                      std::max(bomEnd, designEnd)};
  });
  // A plain copy: clang 14 (make fuzz) does not let lambdas capture structured bindings.
  const int endRow = lastRow;
  // Done before the alignment, so a sheet that ends with duplicate marks has its numbers and
  // header as well.
  reportingStep(QStringLiteral("写入对比表表头"), [&] {
    numberItems(sheet, endRow);
    writeHeader(sheet);
  });

  const Alignment result = alignByDesignator(bom, design);
  // Repeated designators leave no clear partner for a row, so both sides stay in their order and
  // just the repeats are coloured.
  if (!result.aligned) {
    reportingStep(QStringLiteral("标示重复序号"), [&] { fillMarks(sheet, result.duplicateMarks); });
    ctx.prompts.inform(duplicateMessage(result));
    return;
  }

  reportingStep(QStringLiteral("写入对齐结果"), [&] {
    // Only B:D is cleared, as the design side keeps its rows. Clearing the contents leaves the
    // text format, which the write below needs.
    if (endRow >= layout::FirstItemRow) {
      sheet.range(rangeAddress(QStringLiteral("B2"), QStringLiteral("D"), endRow))->clearContents();
    }
    writeTable(sheet, QStringLiteral("B2"), tableOf(result.alignedBom));
    // Rows appended below both sides are numbered too, so every item row carries its number.
    const int lastItemRow = static_cast<int>(result.alignedBom.size()) + 1;
    // With a design of 5 rows and 2 BOM-only lines the aligned side has 7 rows and ends in row 8;
    // if endRow was 6, the numbers are written again as 1 to 7.
    if (lastItemRow > endRow) numberItems(sheet, lastItemRow);
    fillMarks(sheet, result.differenceMarks);
    sheet.cells()->entireColumn()->autoFit();
  });
  ctx.prompts.inform(QStringLiteral("对比结束!!!\n") +
                     (result.differences() > 0 ? QStringLiteral("不同项目已经用红色标示!")
                                               : QStringLiteral("没有不同项目!")));
}

// The source word must match exactly, while the Modify command is content when the source contains
// it. A StepFailure or NetlistError ends here as a message; what was already written to the sheet
// stays.
void compareCommand(command::CommandContext& ctx, handover::ToolState& tool) {
  DesignSource source;
  if (tool.source == QLatin1String("Layout")) {
    source = DesignSource::Layout;
  } else if (tool.source == QLatin1String("Logic")) {
    source = DesignSource::Logic;
  } else if (tool.source == QLatin1String("Protel99se")) {
    source = DesignSource::Protel99se;
  } else {
    ctx.prompts.inform(QStringLiteral("请选择对应软件!!!"));
    return;
  }
  try {
    runFeeder(ctx, tool, source);
  } catch (const StepFailure& failure) {
    ctx.prompts.inform(failure.message());
  } catch (const handover::NetlistError& error) {
    ctx.prompts.inform(error.message());
  }
}

}  // namespace partwright::compare
