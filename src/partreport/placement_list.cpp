/*
 * Reads the components and jumpers of the board into two value blocks, writes them below a header
 * on the second sheet of a new workbook, and reads the rows back for the report. Components come
 * first and jumpers follow with continued numbering, so the component count fixes where the jumper
 * block starts. Both blocks and the header share the same 13 columns, whose positions other code
 * relies on, such as the pass key column of the grouping mode.
 */
#include "partreport/placement_list.h"

#include "automation/automation_error.h"
#include "automation/pads/attribute.h"
#include "automation/pads/attributes.h"
#include "automation/pads/collection.h"
#include "automation/pads/component.h"
#include "automation/pads/document.h"
#include "automation/pads/jumper.h"
#include "automation/pads/pin.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/font.h"
#include "automation/spreadsheet/interior.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/workbooks.h"
#include "automation/spreadsheet/worksheet.h"
#include "command/command_context.h"
#include "command/spreadsheet_attachment.h"

#include <cmath>
#include <map>

namespace partwright::partreport {

namespace {

namespace pads = automation::pads;
namespace sheets = automation::sheets;

constexpr int kColumns = 13;
// The colour number holds red in the lowest byte: 254 + 160 * 256 + 144 * 65536.
constexpr int kHeaderFill = 9478398;  // RGB 254, 160, 144

QString yesNo(bool flag) { return flag ? QStringLiteral("Yes") : QStringLiteral("No"); }

// Fixed text with three decimals, so 12.5 becomes "12.500".
QString coordinate(double value) { return QString::number(value, 'f', 3); }

// An attribute's value, or no value when the part has no attribute of that name.
std::optional<QString> attributeValue(pads::Attributes& attributes, const QString& name) {
  const auto attribute = attributes.item(name);
  if (!attribute) return std::nullopt;
  return attribute->value();
}

// One row per component, numbered from 1 in the order of the collection; a board without
// components gives a block of no rows.
ValueTable componentBlock(pads::Document& document, const QString& layoutAttribute) {
  const auto components = document.components();
  const int count = components->count();
  ValueTable block(count, kColumns);
  // The board does not change while it is read: each layer's name is asked for once.
  std::map<int, QString> layerNames;
  const auto layerName = [&](int layer) {
    auto found = layerNames.find(layer);
    if (found == layerNames.end())
      found = layerNames.emplace(layer, document.layerName(layer)).first;
    return found->second;
  };
  for (int k = 1; k <= count; ++k) {
    const auto component = components->item(k);
    const auto attributes = component->attributes();
    block.at(k, 1) = Value(k);
    // "NC" stands in only when the attribute is missing; an attribute that is present but empty
    // stays empty.
    block.at(k, 2) =
        Value(attributeValue(*attributes, QStringLiteral("Value")).value_or(QStringLiteral("NC")));
    block.at(k, 3) = Value(component->decal());
    block.at(k, 4) = Value(QStringLiteral("1"));
    block.at(k, 5) = Value(component->name());
    block.at(k, 6) = Value(component->pins()->count());
    block.at(k, 7) = Value(layerName(component->layer()));
    block.at(k, 8) = Value(component->orientation());
    block.at(k, 9) = Value(coordinate(component->centerX()));
    block.at(k, 10) = Value(coordinate(component->centerY()));
    block.at(k, 11) = Value(yesNo(component->isSMD()));
    block.at(k, 12) = Value(yesNo(component->glued()));
    // Here a missing attribute and an empty one look the same.
    block.at(k, 13) = Value(attributeValue(*attributes, layoutAttribute).value_or(QString()));
  }
  return block;
}

// Jumpers have no value or decal of their own in this list: their length fills both columns, the
// coordinates stay empty, and the pin count, layer and SMD flag are fixed.
ValueTable jumperBlock(pads::Document& document, int componentCount) {
  const auto jumpers = document.jumpers();
  const int count = jumpers->count();
  ValueTable block(count, kColumns);
  for (int i = 1; i <= count; ++i) {
    const auto jumper = jumpers->item(i);
    const double length = jumper->length();
    // With 40 components the first jumper gets number 41.
    block.at(i, 1) = Value(componentCount + i);
    block.at(i, 2) = Value(length);
    block.at(i, 3) = Value(length);
    block.at(i, 4) = Value(1);
    block.at(i, 5) = Value(jumper->name());
    block.at(i, 6) = Value(2);
    block.at(i, 7) = Value(QStringLiteral("Top"));
    // The sign is dropped, so -90 is listed as 90.
    block.at(i, 8) = Value(std::abs(jumper->orientation()));
    block.at(i, 9) = Value(QString());
    block.at(i, 10) = Value(QString());
    block.at(i, 11) = Value(QStringLiteral("No"));
    block.at(i, 12) = Value(QStringLiteral("No"));
    block.at(i, 13) = Value(QString());
  }
  return block;
}

QString columnsTo(int lastRow) { return QStringLiteral("A1:M") + QString::number(lastRow); }

void writeHeader(sheets::Worksheet& sheet, const QString& layoutAttribute) {
  ValueTable header(1, kColumns);
  const char* const texts[] = {"No.",   "Value",   "PartDecal", "Qty", "RefDes", "Pins",
                               "layer", "Orient.", "X",         "Y",   "SMD",    "Glued"};
  // Twelve fixed heads; the thirteenth is the name of the attribute chosen in the settings.
  for (int c = 0; c < 12; ++c) header.at(1, c + 1) = Value(QString::fromLatin1(texts[c]));
  header.at(1, 13) = Value(layoutAttribute);
  const auto range = sheet.range(QStringLiteral("A1:M1"));
  range->setValue(header);
  range->font()->setBold(true);
  range->font()->setSize(15);
  range->interior()->setColor(kHeaderFill);
}

}  // namespace

std::optional<PlacementList> exportPlacementList(command::CommandContext& ctx,
                                                 pads::Document& document) {
  PlacementList list;
  // The run keeps its own spreadsheet object, apart from the main window's.
  list.app = command::attachSpreadsheet(ctx, command::AttachMode::CreateIfMissing);
  // Leaves before the board is read and before a workbook exists.
  if (!list.app) return std::nullopt;
  const QString layoutAttribute = ctx.settings.text(Setting::LayoutAttribute);

  // The board is read whole before the workbook is added.
  const ValueTable components = componentBlock(document, layoutAttribute);
  const int componentCount = components.rows();
  const ValueTable jumpers = jumperBlock(document, componentCount);
  // The 1 is the header row: 40 components and 3 jumpers end at row 44.
  const int lastRow = componentCount + jumpers.rows() + 1;

  const auto workbook = list.app->workbooks()->add();
  list.app->setVisible(true);
  const auto sheets = workbook->sheets();
  // The list needs a second sheet; adding it after the last one keeps sheet 1 for the report.
  if (sheets->count() < 2) sheets->add({.after = sheets->item(sheets->count())});
  list.reportSheet = sheets->item(1);
  list.listSheet = sheets->item(2);
  sheets::Worksheet& sheet = *list.listSheet;

  // The text format must be set before the values go in, or the sheet would turn a text such as
  // "0402" into the number 402.
  sheet.range(columnsTo(lastRow))->setNumberFormatLocal(QStringLiteral("@"));
  // A range cannot be resized to zero rows, so an empty block is skipped; the same holds for the
  // jumpers.
  if (componentCount > 0) {
    sheet.cells(2, 1)->resize(componentCount, kColumns)->setValue(components);
  }
  if (jumpers.rows() > 0) {
    try {
      sheet.cells(componentCount + 2, 1)->resize(jumpers.rows(), kColumns)->setValue(jumpers);
    } catch (const automation::AutomationError&) {
      // The jumper rows are an addition to the list; the components stand without them.
    }
  }
  writeHeader(sheet, layoutAttribute);
  // Runs after the blocks and the header are written, so the widths fit their final texts and the
  // larger header font.
  sheet.cells()->entireColumn()->autoFit();
  sheet.range(columnsTo(lastRow))->autoFilter();
  // With no rows at all the address would be "A2:M1", which the sheet reads as rows 1 and 2,
  // header included.
  if (lastRow >= 2) {
    // The range also spans the jumper rows when their write failed, so the table can end in blank
    // rows.
    list.rows = sheet.range(QStringLiteral("A2:M") + QString::number(lastRow))->valueTable();
  }
  return list;
}

}  // namespace partwright::partreport
