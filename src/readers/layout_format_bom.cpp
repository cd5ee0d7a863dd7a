/*
 * Reads the components and jumpers of a PADS Layout board into two tables in memory and writes
 * them as two blocks under one header in a new workbook. LayoutFormatBOM attaches the spreadsheet
 * program first, then PADS, and asks the output questions only once the board is known to have
 * components. Both tables share one column layout, and the last row kept in the tool state sizes
 * the formatted and filtered ranges.
 */
#include "readers/layout_format_bom.h"

#include "automation/pads/application.h"
#include "automation/pads/attribute.h"
#include "automation/pads/attributes.h"
#include "automation/pads/collection.h"
#include "automation/pads/component.h"
#include "automation/pads/document.h"
#include "automation/pads/jumper.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/font.h"
#include "automation/spreadsheet/interior.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/workbooks.h"
#include "automation/spreadsheet/worksheet.h"
#include "command/pads_attachment.h"
#include "command/skip_failed_step.h"
#include "command/spreadsheet_attachment.h"
#include "handover/format_bom_part_list.h"
#include "readers/format_bom_questions.h"
#include "readers/prefix_class_rules.h"

namespace partwright::readers {

namespace pads = automation::pads;
namespace sheets = automation::sheets;
namespace column = handover::format_bom_column;
using command::skipFailedStep;

namespace {

Value yesNo(bool flag) { return Value(flag ? "Yes" : "No"); }

// A coordinate as the pattern "0.000" prints it.
QString fixedThree(double number) { return QString::number(number, 'f', 3); }

// ROW is the table row and also the part's printed number, both counted from 1. The header pushes
// the block down by one, so component 1 ends up in sheet row 2.
void readComponent(pads::Document& document, pads::Component& part, bool mirrorBottom,
                   ValueTable& table, int row) {
  table.at(row, column::Number) = Value(row);
  const std::shared_ptr<pads::Attribute> value = part.attributes()->item(QStringLiteral("Value"));
  // A part without the attribute is listed as "NC"; an attribute that exists is taken as it is,
  // even when its text is empty.
  table.at(row, column::Value) = value ? Value(value->value()) : Value("NC");
  table.at(row, column::Footprint) = Value(part.decal());
  table.at(row, column::Quantity) = Value("1");
  const QString name = part.name();
  table.at(row, column::Designator) = Value(name);
  const QString partClass = prefixClass(name);
  // A prefix without a class leaves the cell unset.
  if (!partClass.isEmpty()) table.at(row, column::PartClass) = Value(partClass);
  table.at(row, column::Pins) = Value(part.pins()->count());
  const QString layer = document.layerName(part.layer());
  table.at(row, column::Layer) = Value(layer);
  table.at(row, column::Orientation) = Value(part.orientation());
  // Rounding comes before mirroring, so a mirrored X is the negative of the rounded text: 1.23456
  // gives "1.235" and then -1.235.
  const QString x = fixedThree(part.positionX());
  // Mirrored, the coordinate is a number and loses its fixed decimals.
  table.at(row, column::X) =
      mirrorBottom && layer == QStringLiteral("Bottom") ? Value(-1 * x.toDouble()) : Value(x);
  table.at(row, column::Y) = Value(fixedThree(part.positionY()));
  table.at(row, column::Smd) = yesNo(part.isSMD());
  table.at(row, column::Glued) = yesNo(part.glued());
}

// NUMBER runs on from the components while ROW starts at 1 in the jumpers' own table: after 10
// components the first jumper is number 11 in row 1. The length fills both value and footprint,
// and X, Y and Glued stay unset.
void readJumper(pads::Jumper& jumper, int number, ValueTable& table, int row) {
  table.at(row, column::Number) = Value(number);
  table.at(row, column::Value) = Value(jumper.length());
  table.at(row, column::Footprint) = Value(jumper.length());
  table.at(row, column::Quantity) = Value(1);
  table.at(row, column::Designator) = Value(jumper.name());
  table.at(row, column::PartClass) = Value("Jumper");
  table.at(row, column::Pins) = Value(2);
  table.at(row, column::Layer) = Value("Top");
  table.at(row, column::Orientation) = Value(jumper.orientation());
  table.at(row, column::Smd) = Value("No");
}

// The no-components message names the board, or the chosen file when no board is open.
void reportNoComponents(command::CommandContext& ctx, const std::shared_ptr<pads::Document>& board,
                        const QString& chosen) {
  // Set first, so that the chosen path remains when reading the board's name fails.
  QString name = chosen;
  if (board) skipFailedStep([&] { name = board->name(); });
  const QString text = QStringLiteral("No Components Export!!!");
  ctx.prompts.inform(name.isEmpty() ? text : name + u'\n' + text);
}

// LASTROW counts the header as well. With 10 components and 2 jumpers it is 13: components fill
// rows 2 to 11 and jumpers rows 12 and 13.
void writeList(sheets::Application& app, const ValueTable& components, const ValueTable& jumpers,
               int lastRow) {
  app.workbooks()->add();
  app.setVisible(true);
  const auto list = app.sheets()->item(handover::format_bom_list::Sheet);
  // The text format has to be in place before the values arrive, or the spreadsheet would turn
  // texts that look like numbers or dates into such values.
  list->range(QStringLiteral("A1"))
      ->resize(lastRow, column::PartClass)
      ->setNumberFormatLocal(QStringLiteral("@"));
  list->range(QStringLiteral("A2"))
      ->resize(components.rows(), handover::format_bom_list::Columns)
      ->setValue(components);
  // A range cannot have zero rows, so a board without jumpers skips this block. If the write
  // fails, the list goes on without its jumpers.
  if (jumpers.rows() > 0) {
    skipFailedStep([&] {
      list->cells(components.rows() + 2, 1)
          ->resize(jumpers.rows(), handover::format_bom_list::Columns)
          ->setValue(jumpers);
    });
  }
  const auto header = list->range(QStringLiteral("A1:M1"));
  header->setValue(handover::formatBomListHeader(column::Glued));
  header->font()->setBold(true);
  header->font()->setSize(15);
  header->interior()->setColor(handover::format_bom_list::HeaderFill);
  list->range(QStringLiteral("A1"))->resize(lastRow, column::Glued)->autoFilter();
}

}  // namespace

bool LayoutFormatBOM(command::CommandContext& ctx, handover::ToolState& tool) {
  const std::shared_ptr<sheets::Application> app =
      command::attachSpreadsheet(ctx, command::AttachMode::CreateIfMissing);
  if (!app) return false;
  tool.spreadsheetApp = app;

  const command::PadsAttachment pads =
      command::attachPadsForCreate(ctx, automation::PadsProgram::Layout);
  if (pads.askedForDesign) tool.openedDesignPath = pads.designPath;
  if (pads.app && pads.cancelled) {
    skipFailedStep([&] { pads.app->setVisible(true); });
    skipFailedStep([&] { pads.app->openDocument(pads.designPath); });
  }
  // Both keep these defaults when PADS is not attached or a guarded step fails, so such cases end
  // in the no-components message below.
  std::shared_ptr<pads::Document> board;
  int count = 0;
  if (pads.app) {
    skipFailedStep([&] { board = pads.app->activeDocument(); });
    if (board) skipFailedStep([&] { count = board->components()->count(); });
  }
  tool.partCount = count;
  if (count == 0) {
    reportNoComponents(ctx, board, pads.designPath);
    tool.skipConversion();
    return false;
  }
  askFormatBomQuestions(ctx, tool);

  // From here on no step is guarded: a failure stops the command.
  const bool mirrorBottom = tool.mirrorBottomX.value_or(false);
  ValueTable components(count, handover::format_bom_list::Columns);
  const auto parts = board->components();
  // The collection and the table both count from 1, so one index serves as item and row.
  for (int i = 1; i <= count; ++i)
    readComponent(*board, *parts->item(i), mirrorBottom, components, i);
  const auto jumperList = board->jumpers();
  const int jumperCount = jumperList->count();
  ValueTable jumpers(jumperCount, handover::format_bom_list::Columns);
  for (int k = 1; k <= jumperCount; ++k) readJumper(*jumperList->item(k), count + k, jumpers, k);
  // Replaces the count of components alone that was stored above; the last row adds the header to
  // it.
  tool.partCount = count + jumperCount;
  tool.lastRow = tool.partCount + 1;
  writeList(*app, components, jumpers, tool.lastRow);
  return true;
}

}  // namespace partwright::readers
