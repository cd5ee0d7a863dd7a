/*
 * Builds a WorkbookModel from the bytes of a package. XlsxReader::read follows relationships from
 * the package root to the workbook part, and from there to the theme, styles, shared strings and
 * worksheets. The order matters: parsing the styles needs the theme colours, and parsing a sheet
 * needs both styles and strings. One WorksheetParser per sheet then streams the XML into a
 * SheetModel, tracking the current row and column for cells that leave out their position. Faults
 * end the read through xlsx_xml::fail, so the caller gets a workbook only when every step has
 * succeeded.
 */
#include "builtin/sheets/files/xlsx_reader.h"

#include "automation/automation_error.h"
#include "automation/spreadsheet/sheet_constants.h"
#include "builtin/sheets/engine/workbook_model.h"
#include "builtin/sheets/files/cell_reference.h"
#include "builtin/sheets/files/column_runs.h"
#include "builtin/sheets/files/xlsx_format_codes.h"
#include "builtin/sheets/files/xlsx_style_sheet.h"
#include "builtin/sheets/files/xlsx_theme.h"
#include "builtin/sheets/files/xlsx_xml.h"
#include "builtin/sheets/files/zip_archive.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

#include <cmath>
#include <vector>

namespace partwright::builtin::sheets {

namespace {

using automation::sheets::MaxColumns;
using automation::sheets::MaxRows;

// The targets of one part's relationships, by id, with the type's last path segment.
struct Relationship {
  // Relative to the package root with no leading slash, the form in which it is passed to
  // ZipArchive::read.
  QString target;  // the part's path inside the package
  QString type;    // "worksheet", "sharedStrings", "styles", "theme", "officeDocument", ...
};
using Relationships = QHash<QString, Relationship>;

// Keeps the trailing slash so that a relative name can be appended directly. A part at the root,
// or the empty name that stands for the package itself, gives an empty string.
QString folderOf(const QString& part) {
  const qsizetype slash = part.lastIndexOf(u'/');
  return slash < 0 ? QString() : part.left(slash + 1);
}

// The relationships part of PART ("xl/workbook.xml" -> "xl/_rels/workbook.xml.rels").
QString relationshipsPartOf(const QString& part) {
  // Without a slash lastIndexOf gives -1 and mid(0) takes the whole name. The empty source part
  // therefore yields "_rels/.rels", the package's own relationships.
  const qsizetype slash = part.lastIndexOf(u'/');
  return folderOf(part) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

// A part without a relationships part is normal and gives an empty map; callers then use their
// fallback paths or report the id they cannot find.
Relationships readRelationships(const ZipArchive& zip, const QString& sourcePart) {
  const QString part = relationshipsPartOf(sourcePart);
  Relationships relationships;
  const auto bytes = zip.read(part);
  if (!bytes) return relationships;
  QXmlStreamReader xml(*bytes);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Relationship") continue;
    // An external target lies outside the package and must not be resolved as a part path. A sheet
    // that points to one is later refused because its id is not in the map.
    if (xlsx_xml::attribute(xml, "TargetMode") == u"External") continue;
    QString target = xlsx_xml::attribute(xml, "Target");
    // A leading slash means the package root; other targets are relative to the source part's
    // folder. From "xl/workbook.xml", "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml",
    // and cleanPath below folds "../" steps.
    target = target.startsWith(u'/') ? target.mid(1) : folderOf(sourcePart) + target;
    QString type = xlsx_xml::attribute(xml, "Type");
    // Only the last segment is kept, so the differing URI prefixes of the strict and transitional
    // formats compare equal. A type without a slash stays whole, since -1 + 1 is 0.
    type = type.mid(type.lastIndexOf(u'/') + 1);
    relationships.insert(xlsx_xml::attribute(xml, "Id"), {QDir::cleanPath(target), type});
  }
  xlsx_xml::checkWellFormed(part, xml);
  return relationships;
}

// The first part of the given relationship type, or FALLBACK.
QString partOfType(const Relationships& relationships, QStringView type, const QString& fallback) {
  for (const auto& relationship : relationships) {
    if (relationship.type == type) return relationship.target;
  }
  // The fallback is only a conventional path. The part need not exist, so callers still check what
  // the archive returns.
  return fallback;
}

// A worksheet's name and its part path, already resolved against the workbook's folder.
struct SheetEntry {
  QString name;
  QString part;
};

struct WorkbookPart {
  // In the order the workbook lists them, which is the order read() adds them in.
  std::vector<SheetEntry> sheets;
  int activeTab = 0;
};

// Resolves each <sheet> through the workbook's relationships, so those are loaded before the XML
// is walked. On return there is at least one worksheet, and the names are non-empty and differ by
// more than case.
WorkbookPart readWorkbookPart(const ZipArchive& zip, const QString& part) {
  const auto bytes = zip.read(part);
  if (!bytes) {
    xlsx_xml::fail(part, QStringLiteral("the package has no workbook part (not an .xlsx file)"));
  }
  const Relationships relationships = readRelationships(zip, part);
  WorkbookPart workbook;
  QSet<QString> names;
  QXmlStreamReader xml(*bytes);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"workbookView") {
      workbook.activeTab = xlsx_xml::intAttribute(part, xml, "activeTab", 0);
    } else if (xml.name() == u"sheet") {
      const QString name = xlsx_xml::attribute(xml, "name");
      // The relationship id is namespaced (r:id); match by local name.
      QString id;
      for (const auto& attribute : xml.attributes()) {
        if (attribute.name() == u"id") id = attribute.value().toString();
      }
      const auto relationship = relationships.constFind(id);
      // Checked before the type, so even a sheet of a kind that would be skipped must have a
      // relationship in the package.
      if (relationship == relationships.constEnd()) {
        xlsx_xml::fail(part,
                       QStringLiteral("the sheet \"%1\" names no part of the package").arg(name));
      }
      // Chart sheets and dialog sheets hold no cells; the engine has worksheets only.
      if (relationship->type != u"worksheet") continue;
      // Names are compared case-folded: "Data" and "DATA" count as the same sheet name.
      if (name.isEmpty() || names.contains(name.toCaseFolded())) {
        xlsx_xml::fail(part,
                       QStringLiteral("the sheet name \"%1\" is empty or used twice").arg(name));
      }
      names.insert(name.toCaseFolded());
      workbook.sheets.push_back({name, relationship->target});
    }
  }
  xlsx_xml::checkWellFormed(part, xml);
  if (workbook.sheets.empty())
    xlsx_xml::fail(part, QStringLiteral("the workbook has no worksheet"));
  return workbook;
}

// The position in the result is the index that cells of type "s" store, so every <si> must add one
// entry, even when its text is empty. A missing part gives an empty list, which is fine until a
// cell refers to it.
std::vector<QString> readSharedStrings(const ZipArchive& zip, const QString& part) {
  std::vector<QString> strings;
  const auto bytes = zip.read(part);
  if (!bytes) return strings;
  QXmlStreamReader xml(*bytes);
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si") {
      strings.push_back(xlsx_xml::elementText(part, xml));
    }
  }
  xlsx_xml::checkWellFormed(part, xml);
  return strings;
}

// Joins the records that a cell format refers to by id into one engine format. The style sheet's
// lookups return default records for ids out of range, so a bad font or border id gives default
// looks and not a failure.
CellFormat toCellFormat(const XlsxStyleSheet& styles, int xfIndex) {
  const XlsxStyleSheet::CellXf& xf = styles.xf(xfIndex);
  const XlsxStyleSheet::Font& font = styles.font(xf.fontId);
  CellFormat format;
  format.numberFormat = styles.numberFormat(xfIndex);
  // The spellings that isGeneral accepts are stored as one, so that they do not produce separate
  // formats.
  if (xlsx_codes::isGeneral(format.numberFormat)) format.numberFormat = QStringLiteral("General");
  format.fontName = font.name;
  format.fontSize = font.size;
  format.bold = font.bold;
  // An absent colour leaves the engine's default in place; one that is present but unreadable
  // becomes 0. An unreadable fill becomes NoFill instead, since 0 would be a colour of its own.
  if (font.color) format.fontColor = xlsx_codes::colorFromHex(*font.color).value_or(0);
  if (xf.fill) format.fillColor = xlsx_codes::colorFromHex(*xf.fill).value_or(CellFormat::NoFill);
  format.horizontalAlignment = xlsx_codes::horizontalFromName(xf.horizontal);
  format.verticalAlignment = xlsx_codes::verticalFromName(xf.vertical);
  format.wrapText = xf.wrap;
  const XlsxStyleSheet::Border& border = styles.border(xf.borderId);
  const auto line = [](const XlsxStyleSheet::BorderSide& side) {
    const int color = side.color ? xlsx_codes::colorFromHex(*side.color).value_or(0) : 0;
    return xlsx_codes::borderFromName(side.style, color);
  };
  // The order is left, top, right, bottom, not the order in which the style sheet lists the sides.
  format.borders = {line(border.left), line(border.top), line(border.right), line(border.bottom)};
  return format;
}

// The package's column width (characters plus padding, as stored) in the characters of the
// standard font that the spreadsheet shows: whole pixels of a 7-pixel digit with 5 pixels of
// padding.
double visibleColumnWidth(double stored) {
  // A stored 9.140625 is 63.98, so 64 pixels, and (64 - 5) / 7 gives 8.43. Below 12 pixels the
  // width scales in proportion; both formulas give 1 at exactly 12, so there is no jump between
  // them.
  const double pixels = std::round(stored * 7.0);
  const double width = pixels < 12 ? pixels / 12.0 : (pixels - 5.0) / 7.0;
  return std::round(width * 100.0) / 100.0;
}

// Reads one worksheet part into SHEET.
class WorksheetParser {
 public:
  // Keeps references to all four arguments, so they must outlive the parser. The format cache has
  // at least one slot even when the style sheet has no cell formats.
  WorksheetParser(const QString& part, const std::vector<QString>& strings,
                  const XlsxStyleSheet& styles, SheetModel& sheet)
      : part_(part),
        strings_(strings),
        styles_(styles),
        sheet_(sheet),
        formatIds_(static_cast<size_t>(std::max(styles.xfCount(), 1)), kUnmapped) {}

  // Walks the elements as a flat stream: containers such as the row list need no handling, because
  // the loop simply moves on to their children. Rows and columns are read by helpers that consume
  // the element to its end tag.
  void parse(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      const auto name = xml.name();
      if (name == u"col") {
        readColumn(xml);
      } else if (name == u"row") {
        // Counted as read: a part that repeats rows beyond the sheet's height is refused before
        // it runs on.
        if (++rowElements_ > MaxRows) {
          xlsx_xml::fail(part_, QStringLiteral("the sheet has more rows than a sheet can hold"));
        }
        readRow(xml);
      } else if (name == u"mergeCell") {
        sheet_.addMerge(range(xml, "ref"));
      } else if (name == u"autoFilter") {
        sheet_.setAutoFilter(range(xml, "ref"));
        // The filter's criteria are inside this element; only its range is kept.
        xml.skipCurrentElement();
      } else if (name == u"extLst") {
        // Elements are matched by local name without their namespace, so an extension's content
        // could otherwise be mistaken for the sheet's own rows or ranges.
        xml.skipCurrentElement();
      }
    }
    // Reading loops also stop on an XML error, so a truncated part is noticed here, before the
    // column settings are applied.
    xlsx_xml::checkWellFormed(part_, xml);
    widths_.forEachColumn([&](int column, double width) { sheet_.setColumnWidth(column, width); });
    columnFormats_.forEachColumn(
        [&](int column, FormatId format) { sheet_.setColumnFormat(column, format); });
  }

 private:
  // Has all bits set and marks a cache slot whose format has not been interned yet.
  static constexpr FormatId kUnmapped = ~FormatId{0};

  // Converts a cell format on its first use and then answers from the cache, so thousands of cells
  // with one style build its CellFormat once. An index the style sheet lacks gives the default
  // format.
  FormatId formatId(int xfIndex) {
    if (xfIndex < 0 || xfIndex >= styles_.xfCount()) return FormatTable::DefaultId;
    FormatId& id = formatIds_[static_cast<size_t>(xfIndex)];
    if (id == kUnmapped) id = sheet_.workbook().formats().intern(toCellFormat(styles_, xfIndex));
    return id;
  }

  CellRect range(const QXmlStreamReader& xml, const char* attribute) {
    const QString text = xlsx_xml::attribute(xml, attribute);
    const auto rect = CellReference::parseRange(text);
    if (!rect) {
      xlsx_xml::fail(
          part_,
          QStringLiteral("the range \"%1\" of <%2> is not a cell range").arg(text, xml.name()));
    }
    return *rect;
  }

  void readColumn(QXmlStreamReader& xml) {
    // A missing "min" reads as 0 and is refused below, while a missing "max" makes the range a
    // single column.
    const int first = xlsx_xml::intAttribute(part_, xml, "min", 0);
    const int last = xlsx_xml::intAttribute(part_, xml, "max", first);
    if (first < 1 || last < first || last > MaxColumns) {
      xlsx_xml::fail(
          part_,
          QStringLiteral("the column range %1:%2 is outside the sheet").arg(first).arg(last));
    }
    // -1 stands for an absent width. When "customWidth" is absent, a width that is present counts
    // as custom.
    const double width = xlsx_xml::doubleAttribute(part_, xml, "width", -1);
    const bool customWidth = xlsx_xml::boolAttribute(xml, "customWidth", width >= 0);
    const int style = xlsx_xml::intAttribute(part_, xml, "style", 0);
    // One <col> commonly covers every column to the sheet's end; store only what differs.
    const bool widthDiffers =
        width >= 0 && customWidth && visibleColumnWidth(width) != SheetModel::DefaultColumnWidth;
    const FormatId format = formatId(style);
    if (widthDiffers) widths_.assign(first, last, visibleColumnWidth(width));
    if (format != FormatTable::DefaultId) columnFormats_.assign(first, last, format);
    xml.skipCurrentElement();
  }

  void readRow(QXmlStreamReader& xml) {
    // A row without a number follows the previous one: after row 10 it is row 11, and the first is
    // row 1 because row_ starts at 0.
    row_ = xlsx_xml::intAttribute(part_, xml, "r", row_ + 1);
    if (row_ < 1 || row_ > MaxRows) {
      xlsx_xml::fail(part_, QStringLiteral("the row number %1 is outside the sheet").arg(row_));
    }
    const double height = xlsx_xml::doubleAttribute(part_, xml, "ht", -1);
    // A height that is not marked as custom is not stored.
    if (height >= 0 && xlsx_xml::boolAttribute(xml, "customHeight", false)) {
      sheet_.setRowHeight(row_, height);
    }
    if (xlsx_xml::boolAttribute(xml, "customFormat", false)) {
      const FormatId format = formatId(xlsx_xml::intAttribute(part_, xml, "s", 0));
      if (format != FormatTable::DefaultId) sheet_.setRowFormat(row_, format);
    }
    // Restarts the implied column count; the first cell without a reference lands in column 1.
    column_ = 0;
    int cells = 0;
    while (xml.readNextStartElement()) {
      if (xml.name() == u"c") {
        // The column check in readCell cannot catch a row that repeats the same references over
        // and over, so the elements themselves are counted.
        if (++cells > MaxColumns) {
          xlsx_xml::fail(part_,
                         QStringLiteral("row %1 has more cells than a row can hold").arg(row_));
        }
        readCell(xml);
      } else {
        xml.skipCurrentElement();
      }
    }
  }

  // Places the cell, then reads its children, then stores it. Attributes must be read before the
  // children, because moving the reader on replaces them.
  void readCell(QXmlStreamReader& xml) {
    const auto reference = xml.attributes().value(QLatin1StringView("r"));
    if (reference.isNull()) {
      ++column_;
    } else {
      const auto cell = CellReference::parseCell(reference);
      // An explicit reference also sets the base for later cells: in row 5, "C5" gives column 3
      // and a following cell without a reference gets 4.
      if (!cell || cell->top != row_) {
        xlsx_xml::fail(part_, QStringLiteral("the cell reference \"%1\" does not lie in row %2")
                                  .arg(reference)
                                  .arg(row_));
      }
      column_ = cell->left;
    }
    if (column_ > MaxColumns) {
      xlsx_xml::fail(part_, QStringLiteral("row %1 has a cell beyond the last column").arg(row_));
    }
    const QString type = xlsx_xml::attribute(xml, "t");
    const FormatId format = formatId(xlsx_xml::intAttribute(part_, xml, "s", 0));
    QString raw;
    // Tells a missing <v> from an empty one. Without it the cell is blank; an empty <v> in a
    // numeric cell is refused as not a number.
    bool hasRaw = false;
    QString inlineText;
    bool hasInline = false;
    while (xml.readNextStartElement()) {
      if (xml.name() == u"v") {
        raw = xml.readElementText();
        hasRaw = true;
      } else if (xml.name() == u"is") {
        inlineText = xlsx_xml::elementText(part_, xml);
        hasInline = true;
      } else {
        // Formula elements are passed over here; the result in <v> is what remains.
        xml.skipCurrentElement();
      }
    }
    Value value;
    if (type == u"inlineStr") {
      if (hasInline) value = inlineText;
    } else if (hasRaw) {
      value = cellValue(type, raw);
    }
    // A blank cell is stored only if it carries formatting, which keeps the sheet from filling
    // with empty default cells.
    if (!value.isEmpty() || format != FormatTable::DefaultId) {
      sheet_.setCell(row_, column_, value, format);
    }
  }

  // Needs row_ and column_ to be set already, since its error messages name the cell.
  Value cellValue(const QString& type, const QString& raw) const {
    const QString cell = CellReference::cellName(row_, column_);
    if (type == u"s") {
      bool ok = false;
      const qlonglong index = raw.toLongLong(&ok);
      // With three shared strings the valid indexes are 0 to 2; 3 or -1 fails.
      if (!ok || index < 0 || index >= static_cast<qlonglong>(strings_.size())) {
        xlsx_xml::fail(part_, QStringLiteral("cell %1 names the shared string \"%2\", which the "
                                             "package does not have")
                                  .arg(cell, raw));
      }
      return strings_[static_cast<size_t>(index)];
    }
    if (type == u"b") return raw.trimmed() == u"1" || raw.trimmed() == u"true";
    // Formula text, error values and ISO dates are kept as the text the file holds.
    if (type == u"str" || type == u"e" || type == u"d") return raw;
    if (type.isEmpty() || type == u"n") {
      bool ok = false;
      const double number = raw.trimmed().toDouble(&ok);
      if (!ok || !std::isfinite(number)) {
        xlsx_xml::fail(
            part_, QStringLiteral("cell %1 holds \"%2\", which is not a number").arg(cell, raw));
      }
      return number;
    }
    xlsx_xml::fail(part_, QStringLiteral("cell %1 has the unknown type \"%2\"").arg(cell, type));
  }

  const QString& part_;
  const std::vector<QString>& strings_;
  const XlsxStyleSheet& styles_;
  SheetModel& sheet_;
  // Indexed by cell format number; lives for one sheet, as each sheet gets its own parser.
  std::vector<FormatId> formatIds_;
  int row_ = 0;
  int column_ = 0;
  // Counts <row> elements, not positions, so repeated row numbers are counted too.
  int rowElements_ = 0;
  // The <col> elements, applied once the part is read.
  ColumnRuns<double> widths_;
  ColumnRuns<FormatId> columnFormats_;
};

}  // namespace

// Finds parts by relationship type first and by their usual names in the workbook's folder second.
// Theme, styles and shared strings may be missing, while a missing workbook or worksheet part is
// an error.
std::unique_ptr<WorkbookModel> XlsxReader::read(const QByteArray& bytes, const QString& name) {
  const ZipArchive zip(bytes);
  const Relationships packageRelationships = readRelationships(zip, QString());
  const QString workbookPart =
      partOfType(packageRelationships, u"officeDocument", QStringLiteral("xl/workbook.xml"));
  const WorkbookPart workbookInfo = readWorkbookPart(zip, workbookPart);
  const Relationships relationships = readRelationships(zip, workbookPart);
  const QString folder = folderOf(workbookPart);

  const auto themeBytes =
      zip.read(partOfType(relationships, u"theme", folder + "theme/theme1.xml"));
  const QStringList themeColors = XlsxTheme::colors(themeBytes ? &*themeBytes : nullptr);
  const QString stylesPart = partOfType(relationships, u"styles", folder + "styles.xml");
  const auto stylesBytes = zip.read(stylesPart);
  const XlsxStyleSheet styles =
      stylesBytes ? XlsxStyleSheet::parse(*stylesBytes, themeColors) : XlsxStyleSheet{};
  const std::vector<QString> strings = readSharedStrings(
      zip, partOfType(relationships, u"sharedStrings", folder + "sharedStrings.xml"));

  auto workbook = std::make_unique<WorkbookModel>(name);
  // Sheets sharing one part would read it once per sheet: twelve names for one large part must
  // not cost twelve times its size.
  QHash<QString, QString> sheetOfPart;
  for (const SheetEntry& entry : workbookInfo.sheets) {
    // Lower case makes two spellings of one part path count as the same part.
    const QString key = entry.part.toLower();
    if (const auto first = sheetOfPart.constFind(key); first != sheetOfPart.constEnd()) {
      xlsx_xml::fail(entry.part, QStringLiteral("the sheets \"%1\" and \"%2\" share this part, "
                                                "which no workbook does")
                                     .arg(*first, entry.name));
    }
    sheetOfPart.insert(key, entry.name);
  }
  for (const SheetEntry& entry : workbookInfo.sheets) {
    const auto sheetBytes = zip.read(entry.part);
    if (!sheetBytes) {
      xlsx_xml::fail(entry.part,
                     QStringLiteral("the part of sheet \"%1\" is missing").arg(entry.name));
    }
    const auto sheet = workbook->addSheet(entry.name);
    WorksheetParser(entry.part, strings, styles, *sheet).parse(*sheetBytes);
  }
  const int active = workbookInfo.activeTab;
  // readWorkbookPart guarantees at least one sheet, so index 0 exists when the stored tab is out
  // of range.
  workbook->setActiveSheetIndex(active >= 0 && active < workbook->sheetCount() ? active : 0);
  // Comes after all sheets are filled, so the loaded workbook starts out unchanged.
  workbook->setChanged(false);
  return workbook;
}

}  // namespace partwright::builtin::sheets
