/*
 * Copies the parts of the open schematic into a table and from there onto a new sheet. The design
 * is found first, then the prefix-digit question is asked and the attribute name is taken from the
 * settings. Two steps follow: readParts fills tool.partTable, and writeRawPartList puts a heading
 * and the first six table columns on the sheet. The steps pass their data through tool, so the
 * second needs the table, the attribute name and lastRow set before it runs.
 */
#include "readers/logic_reader.h"

#include "automation/pads/application.h"
#include "automation/pads/attribute.h"
#include "automation/pads/attributes.h"
#include "automation/pads/component.h"
#include "automation/pads/document.h"
#include "automation/pads/require_object.h"
#include "automation/spreadsheet/font.h"
#include "automation/spreadsheet/interior.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/worksheet.h"
#include "handover/raw_part_list.h"
#include "readers/design_for_create.h"
#include "readers/prefix_digit_question.h"
#include "readers/raw_part_list_sheet.h"
#include "readers/unguarded_steps.h"

namespace partwright::readers {

namespace pads = automation::pads;
namespace sheets = automation::sheets;

namespace {

constexpr int kTableColumns = 8;                                     // columns 7 and 8 stay empty
constexpr int kSheetColumns = handover::raw_part_column::Attribute;  // A to F
constexpr int kHeaderFill = 9478398;                                 // RGB(254, 160, 144)
constexpr int kHeaderFontSize = 15;

// MISSING stands in only when no attribute of that name is found; an attribute that exists but is
// empty keeps its empty value.
Value attributeValue(pads::Attributes& attributes, const QString& name, const QString& missing) {
  const std::shared_ptr<pads::Attribute> attribute = attributes.item(name);
  return attribute ? Value(attribute->value()) : Value(missing);
}

// The table is sized by the count taken earlier, so when the design yields fewer parts than that,
// the rows at the end stay empty.
ValueTable readParts(pads::Document& document, const QString& exportName, int partCount) {
  ValueTable table(partCount, kTableColumns);
  int row = 0;
  for (const std::shared_ptr<pads::Component>& component : document.components()->items()) {
    // A design that grew since it was counted: the rows stop at the count.
    if (++row > partCount) break;
    pads::Component& c = pads::requireObject(component);
    const std::shared_ptr<pads::Attributes> held = c.attributes();
    pads::Attributes& attributes = pads::requireObject(held);
    table.at(row, 1) = row;
    table.at(row, 2) = attributeValue(attributes, QStringLiteral("Value"), QStringLiteral("NC"));
    table.at(row, 3) = c.pcbDecal();
    table.at(row, 4) = QStringLiteral("1");
    table.at(row, 5) = c.name();
    table.at(row, 6) = attributeValue(attributes, exportName, QString());
  }
  return table;
}

// Leaves out columns 7 and 8, so that the block is exactly as wide as the A to F range it is
// written into.
ValueTable sheetBlock(const ValueTable& table) {
  ValueTable block(table.rows(), kSheetColumns);
  for (int r = 1; r <= table.rows(); ++r) {
    for (int c = 1; c <= kSheetColumns; ++c) block.at(r, c) = table.at(r, c);
  }
  return block;
}

void writeRawPartList(handover::ToolState& tool) {
  const int lastRow = tool.lastRow;
  const std::shared_ptr<sheets::Worksheet> sheet = addRawPartListSheet(*tool.spreadsheetApp);
  ValueTable header(1, kSheetColumns);
  const QString names[kSheetColumns] = {QStringLiteral("No."),       QStringLiteral("Value"),
                                        QStringLiteral("PartDecal"), QStringLiteral("Qty"),
                                        QStringLiteral("RefDes"),    tool.exportAttributeName};
  for (int c = 1; c <= kSheetColumns; ++c) header.at(1, c) = names[c - 1];
  const std::shared_ptr<sheets::Range> headerCells = sheet->range(QStringLiteral("A1:F1"));
  headerCells->setValue(header);
  headerCells->font()->setBold(true);
  headerCells->font()->setSize(kHeaderFontSize);
  headerCells->interior()->setColor(kHeaderFill);
  const std::shared_ptr<sheets::Range> list = sheet->range(QStringLiteral("A1:F%1").arg(lastRow));
  list->autoFilter();
  // The text format goes on before the part rows are written, so that a value such as 0805 keeps
  // its leading zero.
  list->setNumberFormatLocal(QStringLiteral("@"));
  sheet->range(QStringLiteral("A2"))
      ->resize(tool.partTable.rows(), kSheetColumns)
      ->setValue(sheetBlock(tool.partTable));
}

}  // namespace

void Logic(command::CommandContext& ctx, handover::ToolState& tool) {
  const std::optional<OpenDesign> found =
      designForCreate(ctx, tool, automation::PadsProgram::Logic);
  if (!found) return;
  const OpenDesign& design = *found;
  askPrefixDigitCount(ctx, tool);

  // Kept in tool because it is used twice: to look up the attribute of each part and as the
  // heading of column F.
  tool.exportAttributeName = ctx.settings.text(Setting::LogicAttribute);
  UnguardedSteps steps(ctx, tool);
  steps.run(QStringLiteral("读取PADS Logic的元件"), [&] {
    tool.partTable = readParts(*design.document, tool.exportAttributeName, design.componentCount);
  });
  // A failed read ends the command here, before a sheet is added for the list.
  if (steps.failed()) return;
  // Row 1 holds the heading, so 50 parts end in row 51.
  tool.lastRow = tool.partCount + 1;
  steps.run(QStringLiteral("写入元件清单"), [&] { writeRawPartList(tool); });
}

}  // namespace partwright::readers
