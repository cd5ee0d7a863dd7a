/*
 * Builds the Special BOM sheet from the standard BOM on sheet 1. buildSpecialBom attaches to the
 * running spreadsheet, asks for the designator cells per row, removes earlier results, reads the
 * block and passes its layout to writeSheet. The layout is worked out without the spreadsheet, so
 * writeSheet only places and formats what it is given. Its steps are wrapped one by one in
 * skipFailedStep, so that one failed step does not cost the rest of the sheet.
 */
#include "bomeditor/standard_special_bom.h"

#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/borders.h"
#include "automation/spreadsheet/font.h"
#include "automation/spreadsheet/interior.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/worksheet.h"
#include "bomeditor/bom_view.h"
#include "bomeditor/sheet_access.h"
#include "command/alerts_off.h"
#include "command/skip_failed_step.h"
#include "command/spreadsheet_attachment.h"
#include "common/cell_text.h"
#include "common/plain_decimal_number.h"
#include "common/round_half_even.h"
#include "handover/report_sheets.h"
#include "handover/standard_bom.h"

#include <algorithm>

namespace partwright::bomeditor {

namespace sheets = automation::sheets;
using command::skipFailedStep;

namespace {

constexpr int kItemColumns = 6;        // 序号 to 用量
constexpr int kDesignatorColumn = 7;   // 位号
constexpr int kHeaderFill = 16500000;  // RGB(32, 197, 251)
constexpr int kMissingFill = 6579455;  // RGB(255, 100, 100)
constexpr int kMergeOrder[] = {6, 1, 2, 3, 4, 5};

// Base 26 without a zero digit, which is why 1 is taken off before each division. 11 gives K; 28
// gives B, then (28 - 1) / 26 = 1 puts A in front, so AB.
QString columnLetter(int column) {
  QString letters;
  for (int c = column; c > 0; c = (c - 1) / 26) letters.prepend(QChar(u'A' + (c - 1) % 26));
  return letters;
}

void deleteSpecialBoms(sheets::Application& app) {
  const std::shared_ptr<sheets::Sheets> all = app.sheets();
  // Counts down because a deletion moves the later sheets one index lower; counting up would skip
  // the sheet after a deleted one.
  for (int i = all->count(); i >= 1; --i) {
    skipFailedStep([&] {
      const std::shared_ptr<sheets::Worksheet> sheet = all->item(i);
      if (sheet->name() == handover::standardSpecialBomName()) sheet->deleteSheet();
    });
  }
}

std::shared_ptr<sheets::Range> rowCells(sheets::Worksheet& sheet, int row, int lastColumn) {
  return sheet.range(sheet.cells(row, 1), sheet.cells(row, lastColumn));
}

void writeSheet(sheets::Application& app, sheets::Worksheet& sheet,
                const handover::SpecialBomLayout& layout) {
  const int last = layout.lastColumn();
  // The text format must be there before the values: a spreadsheet would otherwise turn a text
  // such as 0603 into the number 603.
  skipFailedStep([&] {
    sheet.columns(QStringLiteral("A:") + columnLetter(last))->setNumberFormat(QStringLiteral("@"));
  });
  // Data starts in row 2, below the titles, and a range cannot be resized to no rows.
  if (layout.cells.rows() > 0) {
    skipFailedStep(
        [&] { sheet.cells(2, 1)->resize(layout.cells.rows(), last)->setValue(layout.cells); });
  }
  for (const handover::SpecialBomLine& line : layout.lines) {
    // A line on one row needs no merge. A line on rows 5 to 7 gets A5:A7 to F5:F7 merged, while
    // its designator cells from G on stay single.
    if (line.lastRow == line.firstRow) continue;
    for (int column : kMergeOrder) {
      skipFailedStep([&] {
        sheet.range(sheet.cells(line.firstRow, column), sheet.cells(line.lastRow, column))->merge();
      });
    }
  }
  skipFailedStep([&] {
    const QStringList titles = handover::standardBomHeaders().mid(0, kDesignatorColumn);
    ValueTable header(1, kDesignatorColumn);
    for (int c = 1; c <= kDesignatorColumn; ++c) header.at(1, c) = Value(titles[c - 1]);
    const auto cells = sheet.range(QStringLiteral("A1"))->resize(1, kDesignatorColumn);
    cells->setValue(header);
    cells->font()->setBold(true);
    cells->interior()->setColor(kHeaderFill);
  });
  skipFailedStep(
      [&] { rowCells(sheet, layout.lastRow(), last)->interior()->setColor(kHeaderFill); });
  // The title written to G1 spreads over the designator columns: with perRow 5 that is G1:K1.
  skipFailedStep([&] { sheet.range(QStringLiteral("G1"))->resize(1, layout.perRow)->merge(); });
  const std::pair<const char*, double> widths[] = {
      {"A:A", 10}, {"B:B", 15}, {"C:C", 15}, {"D:D", 15}};
  for (const auto& [columns, width] : widths) {
    skipFailedStep([&] { sheet.columns(QString::fromLatin1(columns))->setColumnWidth(width); });
  }
  skipFailedStep([&] { sheet.cells()->font()->setSize(9); });
  skipFailedStep([&] { sheet.cells()->setWrapText(true); });
  skipFailedStep([&] { sheet.usedRange()->columns()->autoFit(); });
  skipFailedStep([&] { sheet.range(QStringLiteral("A1:G1"))->autoFilter(); });
  skipFailedStep([&] { sheet.select(); });
  for (int row : layout.highlighted) {
    skipFailedStep([&] {
      const auto cells = rowCells(sheet, row, last);
      cells->font()->setBold(true);
      cells->interior()->setColor(kMissingFill);
    });
  }
  skipFailedStep([&] {
    // Needs the sheet selected above: a cell can be activated only on the active sheet. The
    // current region of the active cell is then the table around A1, up to the first blank row and
    // column.
    sheet.range(QStringLiteral("A1"))->activate();
    const std::shared_ptr<sheets::Range> table = app.activeCell()->currentRegion();
    table->borders()->setWeight(sheets::border::Thin);
    sheets::BorderAroundArguments outline;
    outline.lineStyle = 9;
    table->borderAround(outline);
  });
}

}  // namespace

handover::SpecialBomLayout layoutStandardSpecialBom(const ValueTable& block, int perRow,
                                                    const QString& separator) {
  // Every value of the sheet is text: the sheet's cells are formatted "@" before they are written.
  ValueTable texts(block.rows(), block.columns());
  for (int r = 1; r <= block.rows(); ++r) {
    for (int c = 1; c <= block.columns(); ++c) {
      const QString text = cellText(block.at(r, c));
      if (!text.isEmpty()) texts.at(r, c) = Value(text);
    }
  }
  handover::SpecialBomLayout layout = handover::layoutSpecialBom(
      texts, perRow, separator, {.items = kItemColumns, .designators = kDesignatorColumn});
  // The last written row is the closing row: coloured as the header, never marked as missing.
  const int closing = layout.lastRow();
  std::erase_if(layout.highlighted, [closing](int row) { return row >= closing; });
  return layout;
}

// The range is tested before rounding, so 4.6 is refused although it would round to 5. Halves go
// to the even number: 5.5 gives 6, and so does 6.5. A missing answer or a text that is not a plain
// number gives none as well.
std::optional<int> designatorCellsAnswer(const std::optional<QString>& answer) {
  if (!answer) return std::nullopt;
  const std::optional<double> number = plainDecimalNumber(*answer);
  if (!number || *number < 5 || *number > 20) return std::nullopt;
  return static_cast<int>(roundHalfEven(*number));
}

void buildSpecialBom(BOM_View& view) {
  command::CommandContext& ctx = view.context();
  std::shared_ptr<sheets::Application> app =
      command::attachSpreadsheet(ctx, command::AttachMode::RunningOnly);
  if (!app) {
    ctx.prompts.inform(QStringLiteral("请打开需要处理的Excel格式BOM清单"));
    return;
  }
  view.state().SpreadsheetApp = app;
  if (!filledActiveSheet(*app)) return;
  const std::optional<int> perRow = designatorCellsAnswer(ctx.prompts.input(
      {.prompt = QStringLiteral("请输入参数范围在:5-20之间,\n以确定元件序号占用列数。"),
       .defaultText = QStringLiteral("5")}));
  if (!perRow) {
    ctx.prompts.message(
        {.text = QStringLiteral("参数设置错误!        "), .icon = ui::Icon::Information});
    return;
  }
  const command::AlertsOff alerts(app);
  // Must come before sheet 1 is looked up: an earlier result may stand in front of the BOM and
  // would then be read as sheet 1. It also frees the name for the new sheet.
  skipFailedStep([&] { deleteSpecialBoms(*app); });
  std::shared_ptr<sheets::Worksheet> first;
  skipFailedStep([&] {
    first = app->sheets()->item(1);
    first->select();
  });
  if (!first || isBlankSheet(*first)) {
    ctx.prompts.inform(QStringLiteral("当前为空白工作表"));
    return;
  }
  ValueTable block;
  bool empty = false;
  skipFailedStep([&] {
    // Goes down from A1 to the last filled cell before a gap in column A: with rows 1 to 40
    // filled, the block is A2:G40. With nothing below A1 the jump lands on the bottom row, which
    // is taken as an empty sheet.
    const int last = first->range(QStringLiteral("A1"))->end(sheets::Direction::Down)->row();
    if (last == sheets::MaxRows) {
      empty = true;
      return;
    }
    block = first->range(handover::columnsToRow(QStringLiteral("A2"), QStringLiteral("G"), last))
                ->valueTable();
  });
  if (empty) {
    ctx.prompts.inform(QStringLiteral("当前为空白工作表"));
    return;
  }
  const handover::SpecialBomLayout layout =
      layoutStandardSpecialBom(block, *perRow, ctx.settings.text(Setting::RefDesSeparator));
  std::shared_ptr<sheets::Worksheet> sheet;
  skipFailedStep([&] {
    // The pointer is set before the renaming, so a refused name still leaves a sheet to fill.
    sheet = app->sheets()->add({.before = first});
    sheet->setName(handover::standardSpecialBomName());
  });
  if (sheet) writeSheet(*app, *sheet, layout);
  ctx.prompts.inform(QStringLiteral("      Okay!"));
}

}  // namespace partwright::bomeditor
