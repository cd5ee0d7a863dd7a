/*
 * Turns workbook models into JSON by walking them from the application down through workbooks and
 * sheets to cells. For a sheet, the stored cells are gathered into a list with their fields built,
 * then sorted by name and put into the object in one pass. Fields that depend on the format are
 * built once per format id and copied into each cell that uses it, after which the cell's own
 * value is added. Nothing in the models is changed, and keys are mostly left out where they would
 * only repeat a default.
 */
#include "builtin/sheets/workbook_dump.h"

#include "builtin/sheets/files/cell_reference.h"
#include "builtin/sheets/files/xlsx_format_codes.h"
#include "builtin/sheets/objects/sheets_application.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace partwright::builtin::sheets {

namespace {

QJsonObject borderLine(const BorderLine& line) {
  QJsonObject object{{QStringLiteral("lineStyle"), line.lineStyle},
                     {QStringLiteral("weight"), line.weight}};
  // Colour value 0 gets no key, so a reader must take a missing "color" as 0.
  if (line.color != 0) object.insert(QStringLiteral("color"), xlsx_codes::hexFromColor(line.color));
  return object;
}

// An empty value adds neither "value" nor "type", which lets the caller recognise a cell with
// nothing to show by its object still being empty.
void addValueFields(const Value& value, QJsonObject& cell) {
  switch (value.type()) {
    case Value::Type::Empty:
      break;
    case Value::Type::Text:
      cell.insert(QStringLiteral("value"), value.text());
      cell.insert(QStringLiteral("type"), QStringLiteral("text"));
      break;
    case Value::Type::Number:
      cell.insert(QStringLiteral("value"), value.number());
      cell.insert(QStringLiteral("type"), QStringLiteral("number"));
      break;
    case Value::Type::Bool:
      cell.insert(QStringLiteral("value"), value.boolean());
      cell.insert(QStringLiteral("type"), QStringLiteral("bool"));
      break;
  }
}

// Whole numbers print without a fraction in JSON either way; keys of sizes stay readable.
QJsonValue size(double value) { return value; }

}  // namespace

void WorkbookDump::addFormatFields(const CellFormat& format, QJsonObject& cell) {
  // Built once and shared by all calls, so each comparison below is against a default-constructed
  // format rather than against constants repeated here.
  static const CellFormat defaults;
  if (format.numberFormat != defaults.numberFormat) {
    cell.insert(QStringLiteral("format"), format.numberFormat);
  }
  if (format.fontName != defaults.fontName)
    cell.insert(QStringLiteral("fontName"), format.fontName);
  if (format.fontSize != defaults.fontSize)
    cell.insert(QStringLiteral("fontSize"), format.fontSize);
  // Written only when set: a missing "bold" means false, and "wrapText" below follows the same
  // rule.
  if (format.bold) cell.insert(QStringLiteral("bold"), true);
  if (format.fontColor != defaults.fontColor) {
    cell.insert(QStringLiteral("fontColor"), xlsx_codes::hexFromColor(format.fontColor));
  }
  // Compared with the no-fill marker, so the marker itself is never turned into a hex colour.
  if (format.fillColor != CellFormat::NoFill) {
    cell.insert(QStringLiteral("fill"), xlsx_codes::hexFromColor(format.fillColor));
  }
  if (format.horizontalAlignment != defaults.horizontalAlignment) {
    cell.insert(QStringLiteral("horizontalAlignment"), format.horizontalAlignment);
  }
  if (format.verticalAlignment != defaults.verticalAlignment) {
    cell.insert(QStringLiteral("verticalAlignment"), format.verticalAlignment);
  }
  if (format.wrapText) cell.insert(QStringLiteral("wrapText"), true);
  if (format.borders != defaults.borders) {
    QJsonObject borders;
    const auto add = [&borders](const char* side, const BorderLine& line) {
      // A side without a line gets no key, so the object lists just the sides that are drawn.
      if (line.present()) borders.insert(QLatin1StringView(side), borderLine(line));
    };
    add("left", format.borders.left);
    add("top", format.borders.top);
    add("right", format.borders.right);
    add("bottom", format.borders.bottom);
    cell.insert(QStringLiteral("borders"), borders);
  }
}

QJsonObject WorkbookDump::sheet(const SheetModel& sheet) {
  // A JSON object keeps its keys sorted, and the sheet's order is not theirs ("A10" before "A2"):
  // inserted cell by cell, each insert would move the object's tail. Sorted first, every cell
  // goes to the end.
  // Cells share a few formats: each format's fields are made once and copied.
  std::vector<std::pair<QString, QJsonObject>> named;
  const FormatTable& formats = sheet.workbook().formats();
  // Cache for this one call, keyed by format id: 1000 cells sharing 3 formats run addFormatFields
  // 3 times.
  std::unordered_map<FormatId, QJsonObject> formatFields;
  sheet.forEachCell([&](int row, const Cell& stored) {
    auto found = formatFields.find(stored.format);
    if (found == formatFields.end()) {
      QJsonObject fields;
      addFormatFields(formats.at(stored.format), fields);
      found = formatFields.emplace(stored.format, std::move(fields)).first;
    }
    // A copy, because the value added next belongs to this cell alone and must not reach the
    // cached fields.
    QJsonObject cell = found->second;
    addValueFields(stored.value, cell);
    // A stored cell that has no value and only default formatting yields an empty object and is
    // dropped from the dump.
    if (!cell.isEmpty()) named.emplace_back(CellReference::cellName(row, stored.column), cell);
  });
  std::sort(named.begin(), named.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  QJsonObject cells;
  // The list is not read again after this loop, so its objects can be moved out. The names stay in
  // place, as they are the sort key and are bound as they were sorted.
  for (auto& [name, cell] : named) cells.insert(name, std::move(cell));
  QJsonArray merges;
  for (const CellRect& merge : sheet.merges()) merges.append(CellReference::rangeName(merge));
  QJsonObject widths;
  for (const auto& [column, width] : sheet.columnWidths()) {
    widths.insert(CellReference::columnName(column), size(width));
  }
  // These four keys are present even when a sheet has no cells, merges or set widths; "autoFilter"
  // and "rowHeights" below appear only when there is something to report.
  QJsonObject object{{QStringLiteral("name"), sheet.name()},
                     {QStringLiteral("cells"), cells},
                     {QStringLiteral("merges"), merges},
                     {QStringLiteral("columnWidths"), widths}};
  if (const auto& filter = sheet.autoFilter()) {
    object.insert(QStringLiteral("autoFilter"), CellReference::rangeName(*filter));
  }
  if (!sheet.rowHeights().empty()) {
    QJsonObject heights;
    for (const auto& [row, height] : sheet.rowHeights()) {
      // JSON keys are text, so they sort as text: row "10" comes before row "2" in the output.
      heights.insert(QString::number(row), size(height));
    }
    object.insert(QStringLiteral("rowHeights"), heights);
  }
  return object;
}

QJsonArray WorkbookDump::workbooks(const SheetsApplication& app) {
  QJsonArray result;
  const auto& workbooks = app.workbookModels();
  for (size_t i = 0; i < workbooks.size(); ++i) {
    const WorkbookModel& workbook = *workbooks[i];
    QJsonArray sheets;
    for (const auto& model : workbook.sheets()) sheets.append(WorkbookDump::sheet(*model));
    const int active = workbook.activeSheetIndex();
    // The index is checked against both ends before use; a workbook whose active index names no
    // sheet gets an empty "activeSheet".
    const QString activeSheet =
        active >= 0 && active < workbook.sheetCount() ? workbook.sheet(active)->name() : QString();
    // The position in the list decides "active", so at most one workbook is marked, and none when
    // the application's index matches no position.
    result.append(QJsonObject{
        {QStringLiteral("name"), workbook.name()},
        {QStringLiteral("active"), static_cast<int>(i) == app.activeWorkbookIndex()},
        {QStringLiteral("activeSheet"), activeSheet},
        {QStringLiteral("sheets"), sheets},
    });
  }
  return result;
}

}  // namespace partwright::builtin::sheets
