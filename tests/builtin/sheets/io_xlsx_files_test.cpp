/*
 * Saves and loads .xlsx workbooks and checks what survives. The round-trip tests build a
 * WorkbookModel, save it to a temporary directory through WorkbookFileFormats and compare the
 * reloaded model; others read a hand-built package or a fixture written by another program. Cells
 * refer to formats by an id from their own workbook's FormatTable, so comparisons between two
 * workbooks go by the CellFormat itself. The last test skips files and asks XlsxStyleSheet for
 * single palette colours.
 */
#include "automation/automation_error.h"
#include "automation/spreadsheet/sheet_constants.h"
#include "builtin/sheets/engine/workbook_model.h"
#include "builtin/sheets/files/workbook_file_formats.h"
#include "builtin/sheets/files/xlsx_reader.h"
#include "builtin/sheets/files/xlsx_style_sheet.h"
#include "io_test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace partwright::builtin::sheets {
namespace {

namespace align = automation::sheets::align;
namespace border = automation::sheets::border;
using automation::AutomationError;

constexpr int kRed = 0x0000FF;     // red + 256*green + 65536*blue
// The low byte is red: FF, A0 and 90 are 255, 160 and 144, so the value is 255 + 256*160 +
// 65536*144 = 9478399.
constexpr int kSalmon = 0x90A0FF;  // FFA090
constexpr int kBlue = 0xFF0000;

CellFormat titleFormat() {
  CellFormat format;
  format.numberFormat = QStringLiteral("@");
  format.bold = true;
  format.fontSize = 15;
  format.fontName = QStringLiteral("宋体");
  format.fillColor = kSalmon;
  format.horizontalAlignment = align::Center;
  format.verticalAlignment = align::Center;
  return format;
}

// The third and fourth lines differ from each other and from the first two, so a side written in
// another's place changes the CellFormat and fails the comparison. Only a swap of the first two
// would pass.
CellFormat framedFormat() {
  CellFormat format;
  format.numberFormat = QStringLiteral("0.00");
  format.fontColor = kRed;
  format.wrapText = true;
  format.horizontalAlignment = align::Right;
  format.verticalAlignment = align::Top;
  const BorderLine thin{border::Continuous, border::Thin, 0};
  format.borders = {
      thin, thin, {border::Continuous, border::Medium, kBlue}, {border::Dash, border::Thin, 0}};
  return format;
}

// A report sheet as the commands leave one: a merged, filled, bold title; typed values; text
// kept as text by "@"; widths, heights, a filter; and a second, active sheet.
std::unique_ptr<WorkbookModel> styledWorkbook() {
  auto workbook = std::make_unique<WorkbookModel>(QStringLiteral("Book1"));
  const auto report = workbook->addSheet(QStringLiteral("BOM Report"));
  const auto list = workbook->addSheet(QStringLiteral("List Report"));
  // The ids from intern belong to this workbook's table; setCell takes such an id, not the format.
  FormatTable& formats = workbook->formats();
  CellFormat textFormat;
  textFormat.numberFormat = QStringLiteral("@");
  report->setCell(1, 1, Value("No"), formats.intern(titleFormat()));
  report->setCell(2, 1, Value(805.0), formats.intern(framedFormat()));
  report->setCell(2, 2, Value("0805"), formats.intern(textFormat));
  report->setCell(2, 3, Value(true), FormatTable::DefaultId);
  report->setCell(3, 1, Value(-1.25e-7), FormatTable::DefaultId);
  report->setCell(3, 2, Value("电阻 10K, \"quoted\" <&>"), FormatTable::DefaultId);
  report->setCell(4, 5, Value(), formats.intern(framedFormat()));  // formatted, no value
  // Control characters travel escaped (_x0001_); a text that reads like an escape must not.
  report->setCell(5, 1, Value(QStringLiteral("a\tb\r\nc\x01d _x0041_ \U0001F600")),
                  FormatTable::DefaultId);
  report->addMerge({1, 1, 1, 7});
  report->setAutoFilter(CellRect{1, 1, 4, 13});
  report->setColumnWidth(7, 30);
  report->setColumnWidth(2, 12.5);
  report->setRowHeight(3, 24);
  list->setCell(1, 1, Value("R1"), FormatTable::DefaultId);
  // 2^20 rows by 2^14 columns, the reference XFD1048576 in the file.
  list->setCell(1048576, 16384, Value(1.0), FormatTable::DefaultId);  // the sheet's last cell
  // Zero-based, so this is the second sheet. A reader that ignored the stored index and always
  // gave 0 would fail.
  workbook->setActiveSheetIndex(1);
  return workbook;
}

// Compares two sheets through the model alone. The loop visits the cells of saved only; the equal
// cellCount checked before it is what rules out extra cells in loaded. Values and formats are
// looked up by position, so the storage order does not matter.
void expectSameSheet(const SheetModel& saved, const SheetModel& loaded) {
  SCOPED_TRACE(saved.name().toStdString());
  EXPECT_EQ(loaded.name(), saved.name());
  EXPECT_EQ(loaded.cellCount(), saved.cellCount());
  saved.forEachCell([&](int row, const Cell& cell) {
    SCOPED_TRACE(::testing::Message() << "row " << row << " column " << cell.column);
    EXPECT_EQ(loaded.value(row, cell.column), cell.value);
    // By content: the two workbooks have separate format tables, and their ids need not agree.
    EXPECT_EQ(loaded.format(row, cell.column), saved.format(row, cell.column));
  });
  EXPECT_EQ(loaded.merges(), saved.merges());
  EXPECT_EQ(loaded.autoFilter(), saved.autoFilter());
  EXPECT_EQ(loaded.columnWidths().size(), saved.columnWidths().size());
  // Widths snap to whole pixels (7 to a character), as the spreadsheet's own do.
  for (const auto& [column, width] : saved.columnWidths()) {
    // At 7 pixels to a character a width of 30 is 210 whole pixels, but 12.5 is 87.5 and must move
    // by half a pixel, 0.5/7 or about 0.071 characters, the full tolerance.
    EXPECT_NEAR(loaded.columnWidth(column), width, 0.5 / 7) << "column " << column;
  }
  EXPECT_EQ(loaded.rowHeights(), saved.rowHeights());
}

TEST(IoXlsxFiles, StyledWorkbookSurvivesARoundTrip) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("report.xlsx"));
  const auto saved = styledWorkbook();
  WorkbookFileFormats files;
  files.save(*saved, path);

  const auto loaded = files.load(path);
  // The name now comes from the file; the model was saved as "Book1".
  EXPECT_EQ(loaded->name(), QStringLiteral("report.xlsx"));
  EXPECT_EQ(loaded->fullPath(), QFileInfo(path).absoluteFilePath());
  EXPECT_FALSE(loaded->changed());
  ASSERT_EQ(loaded->sheetCount(), 2);
  EXPECT_EQ(loaded->activeSheetIndex(), 1);
  expectSameSheet(*saved->sheet(0), *loaded->sheet(0));
  expectSameSheet(*saved->sheet(1), *loaded->sheet(1));
  // Number types survive: the text "0805" in an "@" cell is not read back as 805.
  EXPECT_TRUE(loaded->sheet(0)->value(2, 2).isText());
  EXPECT_TRUE(loaded->sheet(0)->value(2, 1).isNumber());
  EXPECT_TRUE(loaded->sheet(0)->value(2, 3).isBool());
  // A second save of the loaded workbook gives the same workbook again.
  const QString again = dir.filePath(QStringLiteral("again.xlsx"));
  // The loaded workbook is the reference here, so this checks that saving a workbook that came
  // from a file does not change it further.
  files.save(*loaded, again);
  expectSameSheet(*loaded->sheet(0), *files.load(again)->sheet(0));
}

// Formats the model tells apart but the file cannot (a line style it stores as "thin" like
// another, a weight without a line) share one style in the file; a lone surrogate becomes U+FFFD.
TEST(IoXlsxFiles, FormatsTheFileCannotTellApartShareOneStyle) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("styles.xlsx"));
  WorkbookModel workbook(QStringLiteral("Book1"));
  const auto sheet = workbook.addSheet(QStringLiteral("Sheet1"));
  CellFormat oddLine;
  oddLine.borders.bottom.lineStyle = 9;
  CellFormat thinLine;
  thinLine.borders.bottom.lineStyle = 1;
  CellFormat weightOnly;
  weightOnly.borders.left.weight = 4;
  sheet->setCell(1, 1, Value("a"), workbook.formats().intern(oddLine));
  sheet->setCell(2, 1, Value("b"), workbook.formats().intern(thinLine));
  sheet->setCell(3, 1, Value("c"), workbook.formats().intern(weightOnly));
  // U+D800 is the first half of a surrogate pair; followed by x it has no second half and no valid
  // UTF-8 form.
  sheet->setCell(4, 1, Value(QString(QChar(0xD800)) + u'x'), FormatTable::DefaultId);
  WorkbookFileFormats files;
  files.save(workbook, path);

  const auto loaded = files.load(path);
  const SheetModel& read = *loaded->sheet(0);
  EXPECT_EQ(read.format(1, 1), read.format(2, 1));
  // The equality above would also hold if both lines had been lost.
  EXPECT_TRUE(read.format(1, 1).borders.bottom.present());
  EXPECT_EQ(read.format(3, 1), CellFormat());
  EXPECT_EQ(read.value(3, 1), Value("c"));
  EXPECT_EQ(read.value(4, 1), Value(QStringLiteral("\uFFFDx")));
}

TEST(IoXlsxFiles, RowAndColumnFormatsSurvive) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("columns.xlsx"));
  WorkbookModel workbook(QStringLiteral("Book1"));
  const auto sheet = workbook.addSheet(QStringLiteral("Sheet1"));
  CellFormat text;
  text.numberFormat = QStringLiteral("@");
  const FormatId textId = workbook.formats().intern(text);
  for (int column = 3; column <= 5; ++column) sheet->setColumnFormat(column, textId);
  sheet->setRowFormat(7, workbook.formats().intern(titleFormat()));
  WorkbookFileFormats files;
  files.save(workbook, path);
  const auto loaded = files.load(path);
  const SheetModel& back = *loaded->sheet(0);
  // No cell exists in row 100, so the answer comes from the column. Column 4 lies inside the
  // formatted range 3 to 5, and column 6 just past its end.
  EXPECT_EQ(back.format(100, 4).numberFormat, QStringLiteral("@"));
  EXPECT_EQ(back.format(100, 6).numberFormat, QStringLiteral("General"));
  // Row 7 has no cell either; the row's format answers, in a column with none of its own.
  EXPECT_EQ(back.format(7, 1), titleFormat());
}

// The file has no number form for infinity or NaN; both come back as the text "#NUM!", the way
// ReadsWhatOtherProgramsWrite gets "#N/A" from an error cell.
TEST(IoXlsxFiles, NumbersTheFileCannotHoldAreSavedAsNumError) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("inf.xlsx"));
  WorkbookModel workbook(QStringLiteral("Book1"));
  const auto sheet = workbook.addSheet(QStringLiteral("Sheet1"));
  sheet->setCell(1, 1, Value(std::numeric_limits<double>::infinity()), FormatTable::DefaultId);
  sheet->setCell(1, 2, Value(std::nan("")), FormatTable::DefaultId);
  WorkbookFileFormats files;
  files.save(workbook, path);
  const auto back = files.load(path);
  EXPECT_EQ(back->sheet(0)->value(1, 1), Value("#NUM!"));
  EXPECT_EQ(back->sheet(0)->value(1, 2), Value("#NUM!"));
}

TEST(IoXlsxFiles, SavingRefusesOtherFormatsAndKeepsTheOldFileOnFailure) {
  QTemporaryDir dir;
  WorkbookFileFormats files;
  const auto workbook = styledWorkbook();
  try {
    // The directory is counted at the end with one file expected, so this refused save may leave
    // nothing behind either.
    files.save(*workbook, dir.filePath(QStringLiteral("report.xls")));
    // FAIL returns from the test and throws nothing, so the catch below cannot swallow it.
    FAIL() << "saving as .xls must be refused";
  } catch (const AutomationError& error) {
    EXPECT_EQ(error.number(), 1004);
    EXPECT_TRUE(error.description().contains(QStringLiteral("report.xls")));
  }

  const QString path = dir.filePath(QStringLiteral("keep.xlsx"));
  files.save(*workbook, path);
  // Saved through a private temporary file, the workbook still gets ordinary permissions.
  EXPECT_TRUE(QFile::permissions(path).testFlag(QFileDevice::ReadOther));
  QFile before(path);
  ASSERT_TRUE(before.open(QIODevice::ReadOnly));
  const QByteArray original = before.readAll();
  before.close();
  // An .xlsx cell holds at most 32767 characters: the save is refused.
  workbook->sheet(0)->setValue(9, 9, Value(QString(40000, u'x')));
  EXPECT_THROW(files.save(*workbook, path), AutomationError);
  QFile after(path);
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), original);
  // No temporary file is left behind.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Packages as other programs write them: shared and inline strings, formula results, cells
// without references, rich text runs, theme colours, a range of columns.
TEST(IoXlsxFiles, ReadsWhatOtherProgramsWrite) {
  // The second row's cells have no r attribute, so their columns follow from position: the error
  // cell is fourth and lands in D2. File widths include 5 pixels of padding: 20 characters are 145
  // pixels, and 145/7 cut to 1/256 is 20.7109375; 9.140625 is 64 pixels, the default. The merge
  // reference runs backwards, from B2 to A1.
  const QByteArray sheet = R"(<?xml version="1.0"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
 <cols><col min="2" max="3" width="20.7109375" customWidth="1"/><col min="4" max="16384" width="9.140625"/></cols>
 <sheetData>
  <row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="inlineStr"><is><t>inline</t></is></c></row>
  <row r="2"><c t="str"><f>A1&amp;"x"</f><v>R1x</v></c><c><v>1E3</v></c><c t="b"><v>0</v></c><c t="e"><v>#N/A</v></c></row>
 </sheetData>
 <mergeCells count="1"><mergeCell ref="B2:A1"/></mergeCells>
</worksheet>)";
  // Cells refer to these by zero-based position. The first keeps its outer spaces; the second
  // joins the text of its two runs and leaves out the phonetic rPh text.
  const QByteArray strings =
      R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
 <si><t xml:space="preserve"> R1 </t></si>
 <si><r><rPr><b/></rPr><t>电</t></r><r><t>阻</t></r><rPh><t>でん</t></rPh></si>
</sst>)";
  const auto workbook = XlsxReader::read(testing::makeZip(testing::minimalPackage(sheet, strings)),
                                         QStringLiteral("other.xlsx"));
  const SheetModel& data = *workbook->sheet(0);
  EXPECT_EQ(data.value(1, 1), Value(" R1 "));
  EXPECT_EQ(data.value(1, 2), Value("电阻"));
  EXPECT_EQ(data.value(1, 3), Value("inline"));
  // The formula's stored result is taken. Calculating it from A1, which holds " R1 " with its
  // spaces, would give " R1 x" instead.
  EXPECT_EQ(data.value(2, 1), Value("R1x"));
  EXPECT_EQ(data.value(2, 2), Value(1000.0));
  EXPECT_EQ(data.value(2, 3), Value(false));
  EXPECT_EQ(data.value(2, 4), Value("#N/A"));
  EXPECT_NEAR(data.columnWidth(2), 20, 0.01);
  EXPECT_NEAR(data.columnWidth(3), 20, 0.01);
  // The default width spelled out for the rest of the sheet stores nothing.
  EXPECT_EQ(data.columnWidths().size(), 2u);
  // B2:A1 is put in order: first row, first column, last row, last column.
  EXPECT_EQ(data.merges(), std::vector<CellRect>({{1, 1, 2, 2}}));
}

// The fixture is a styled sheet that LibreOffice Calc opened and saved again in its own way:
// theme colours, its own style records, shared strings.
TEST(IoXlsxFiles, ReadsAWorkbookLibreOfficeWrote) {
  WorkbookFileFormats files;
  const auto workbook =
      files.load(QStringLiteral(PARTWRIGHT_FIXTURES "/sheets/io_libreoffice.xlsx"));
  ASSERT_EQ(workbook->sheetCount(), 2);
  EXPECT_EQ(workbook->activeSheetIndex(), 0);
  const SheetModel& sheet = *workbook->sheet(0);
  EXPECT_EQ(sheet.name(), QStringLiteral("BOM Report"));
  EXPECT_EQ(workbook->sheet(1)->value(1, 1), Value("R1"));

  EXPECT_EQ(sheet.value(1, 1), Value("BOM"));
  const CellFormat& title = sheet.format(1, 1);
  EXPECT_EQ(title.numberFormat, QStringLiteral("@"));
  EXPECT_TRUE(title.bold);
  EXPECT_EQ(title.fontSize, 15);
  EXPECT_EQ(title.fillColor, kSalmon);
  EXPECT_EQ(title.horizontalAlignment, align::Center);

  EXPECT_EQ(sheet.value(2, 1), Value(1.0));
  EXPECT_EQ(sheet.value(2, 2), Value("0805"));
  EXPECT_EQ(sheet.format(2, 2).numberFormat, QStringLiteral("@"));
  EXPECT_EQ(sheet.value(2, 3), Value("电阻"));
  EXPECT_EQ(sheet.format(2, 3).borders.bottom, (BorderLine{border::Continuous, border::Thin, 0}));
  EXPECT_EQ(sheet.format(2, 3).borders.top, (BorderLine{border::Continuous, border::Medium, 0}));
  EXPECT_EQ(sheet.value(2, 4), Value(2.5));
  EXPECT_EQ(sheet.format(2, 4).numberFormat, QStringLiteral("0.000"));
  EXPECT_EQ(sheet.format(2, 4).fontColor, kRed);
  EXPECT_EQ(sheet.value(2, 5), Value(true));

  EXPECT_EQ(sheet.merges(), std::vector<CellRect>({{1, 1, 1, 5}}));
  EXPECT_EQ(sheet.autoFilter(), (CellRect{2, 1, 2, 5}));
  // 0.2 characters are 1.4 pixels at 7 to a character, looser than the half pixel expectSameSheet
  // allows.
  EXPECT_NEAR(sheet.columnWidth(3), 20, 0.2);
  EXPECT_NEAR(sheet.columnWidth(1), SheetModel::DefaultColumnWidth, 0.2);
}

}  // namespace
}  // namespace partwright::builtin::sheets

namespace partwright::builtin::sheets {
namespace {

// Indexes 0 to 7 are the eight basic colours and 8 to 63 the palette, which starts with the same
// eight: 2 and 10 (8 + 2) are both red. 64 and 65 are the system's text and background colours,
// here black and white. Beyond them, and below 0, there is no colour.
TEST(IoXlsxStyleSheet, LegacyIndexedColoursAreTheEightThenTheStandardPalette) {
  const std::pair<int, std::optional<QString>> cases[] = {
      {0, "000000"},  {2, "FF0000"},      {7, "00FFFF"},     {8, "000000"},
      {10, "FF0000"}, {16, "800000"},     {63, "333333"},    {64, "000000"},
      {65, "FFFFFF"}, {66, std::nullopt}, {-1, std::nullopt}};
  for (const auto& [index, rgb] : cases) {
    EXPECT_EQ(XlsxStyleSheet::indexedColor(index), rgb) << index;
  }
}

}  // namespace
}  // namespace partwright::builtin::sheets
