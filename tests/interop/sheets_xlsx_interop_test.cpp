// A workbook the built-in spreadsheet saves must open in LibreOffice Calc with the same values.
// Run with the CTest label "interop"; it installs Debian's libreoffice-calc when soffice is
// missing (root and the package archive needed).

#include "automation/spreadsheet/sheet_constants.h"
#include "builtin/sheets/engine/workbook_model.h"
#include "builtin/sheets/files/csv_parser.h"
#include "builtin/sheets/files/xlsx_reader.h"
#include "builtin/sheets/files/xlsx_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace partwright::builtin::sheets {
namespace {

// Tries soffice first, then libreoffice; an empty string means neither is on the search path.
QString findOffice() {
  for (const char* name : {"soffice", "libreoffice"}) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (!path.isEmpty()) return path;
  }
  return {};
}

// Returns the office already present, and installs one only when there is none. The second lookup
// decides the result, so a failed install shows up as an empty string.
QString ensureOffice() {
  QString office = findOffice();
  if (!office.isEmpty()) return office;
  QProcess apt;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Keeps the package setup from stopping at a question that nobody is there to answer.
  environment.insert(QStringLiteral("DEBIAN_FRONTEND"), QStringLiteral("noninteractive"));
  apt.setProcessEnvironment(environment);
  apt.start(QStringLiteral("apt-get"),
            {QStringLiteral("install"), QStringLiteral("-y"),
             QStringLiteral("--no-install-recommends"), QStringLiteral("libreoffice-calc")});
  // The limit is in milliseconds, here 15 minutes, because the download can take far longer than
  // the 30 second default.
  apt.waitForFinished(15 * 60 * 1000);
  return findOffice();
}

// Builds the workbook both tests save. The first sheet gathers values and formats that are easy to
// lose on the way, and the second is a plain run of 200 rows that proves further sheets are
// carried over too.
std::unique_ptr<WorkbookModel> reportWorkbook() {
  namespace align = automation::sheets::align;
  auto workbook = std::make_unique<WorkbookModel>(QStringLiteral("Book1"));
  const auto report = workbook->addSheet(QStringLiteral("BOM Report"));
  const auto list = workbook->addSheet(QStringLiteral("List Report"));
  FormatTable& formats = workbook->formats();
  CellFormat title;
  title.numberFormat = QStringLiteral("@");
  title.bold = true;
  title.fontSize = 15;
  title.fillColor = 0x90A0FF;
  title.horizontalAlignment = align::Center;
  CellFormat text;
  text.numberFormat = QStringLiteral("@");
  CellFormat fixed;
  fixed.numberFormat = QStringLiteral("0.000");
  const QStringList heads{"No", "Value", "Decal", "QTY", "Name"};
  // Equal formats share one table entry: the title format is interned again for every head below.
  report->setCell(1, 1, Value("BOM"), formats.intern(title));
  report->addMerge({1, 1, 1, 5});
  for (int column = 1; column <= 5; ++column) {
    report->setCell(2, column, Value(heads[column - 1]), formats.intern(title));
  }
  report->setCell(3, 1, Value(1.0), FormatTable::DefaultId);
  // Text made of digits: read as a number it would lose its leading zero and come back as 805.
  report->setCell(3, 2, Value("0805"), formats.intern(text));
  report->setCell(3, 3, Value("电阻 R0603"), FormatTable::DefaultId);
  report->setCell(3, 4, Value(2.5), formats.intern(fixed));
  // The comma and the quotes force the CSV export to quote this field and double its quotes, which
  // the parser has to undo.
  report->setCell(3, 5, Value("R1,R2 \"x\""), FormatTable::DefaultId);
  report->setCell(4, 1, Value(true), FormatTable::DefaultId);
  report->setCell(4, 4, Value(-1234567.25), FormatTable::DefaultId);
  report->setCell(5, 1, Value("Total:"), FormatTable::DefaultId);  // below the filter
  // In xlsx strings _x0041_ is the escape for the letter A, so text that merely looks like it has
  // to be escaped by the writer to come back unchanged.
  report->setCell(5, 2, Value("tab\there _x0041_"), FormatTable::DefaultId);
  // Covers rows 2 to 4 and columns 1 to 5: the heads and the rows under them.
  report->setAutoFilter(CellRect{2, 1, 4, 5});
  report->setColumnWidth(5, 30);
  for (int row = 1; row <= 200; ++row) {
    list->setCell(row, 1, Value(QStringLiteral("C%1").arg(row)), FormatTable::DefaultId);
    list->setCell(row, 2, Value(row * 0.5), FormatTable::DefaultId);
  }
  return workbook;
}

// What LibreOffice's raw (not "as shown") export writes for the value.
bool sameValue(const Value& value, const QString& exported) {
  switch (value.type()) {
    case Value::Type::Empty:
      return exported.isEmpty();
    case Value::Type::Text:
      return exported == value.text();
    case Value::Type::Bool:
      return exported == (value.boolean() ? u"TRUE" : u"FALSE");
    case Value::Type::Number: {
      bool ok = false;
      // Compared as a number, since the same value may be spelled in more than one way. The match
      // is exact, so the export must carry enough digits, as for -1234567.25.
      const double number = exported.toDouble(&ok);
      return ok && number == value.number();
    }
  }
  // The cases above return for every type they name; this ends the path the compiler still sees
  // after the switch.
  return false;
}

// Runs LibreOffice's converter on PATH into OUTDIR; the output it printed.
QString convertWithOffice(const QString& path, const QString& filter, const QString& outdir) {
  const QString office = ensureOffice();
  // ASSERT macros work only in functions returning void, so this one records the failure and then
  // returns by itself.
  EXPECT_FALSE(office.isEmpty())
      << "soffice is missing and libreoffice-calc could not be installed";
  if (office.isEmpty()) return {};
  QProcess convert;
  // A profile of its own, so a running office or a first-start wizard cannot interfere.
  const QString profile = QUrl::fromLocalFile(outdir + QStringLiteral("/profile")).toString();
  convert.start(office,
                {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                 QStringLiteral("--convert-to"), filter, QStringLiteral("--outdir"), outdir, path});
  // Allows five minutes; a timeout is recorded as a failure but does not end the function.
  EXPECT_TRUE(convert.waitForFinished(5 * 60 * 1000));
  EXPECT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
  return QString::fromLocal8Bit(convert.readAllStandardOutput());
}

TEST(SheetsXlsxInterop, LibreOfficeReadsTheSameValues) {
  // The directory goes with its contents when the test ends, including the office profile made
  // inside it.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("report.xlsx"));
  const auto workbook = reportWorkbook();
  XlsxWriter::write(*workbook, path);
  // The loop below relies on this export writing one UTF-8 file per sheet, named after the
  // workbook and the sheet, such as "report-List Report.csv".
  const QString output = convertWithOffice(
      path,
      QStringLiteral(
          "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1"),
      dir.path());

  for (const auto& sheet : workbook->sheets()) {
    SCOPED_TRACE(sheet->name().toStdString());
    QFile csv(dir.filePath(QStringLiteral("report-%1.csv").arg(sheet->name())));
    // The converter's own output goes into the message, as a missing file usually means the
    // conversion went wrong.
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << csv.fileName().toStdString() << "\n"
                                               << output.toStdString();
    const auto records = CsvParser::parse(QString::fromUtf8(csv.readAll()));
    const auto used = sheet->valueRect();
    ASSERT_TRUE(used.has_value());
    // Rows are counted from 1 and not from the first used row, so the record count has to equal
    // the bottom row: 5 for the first sheet, 200 for the second.
    ASSERT_EQ(static_cast<int>(records.size()), used->bottom);
    for (int row = 1; row <= used->bottom; ++row) {
      const QStringList& record = records[static_cast<size_t>(row - 1)];
      for (int column = 1; column <= used->right; ++column) {
        // A record may be shorter than the used width; a column past its end counts as empty,
        // which only an empty cell matches.
        const QString exported = column <= record.size() ? record[column - 1] : QString();
        EXPECT_TRUE(sameValue(sheet->value(row, column), exported))
            << "row " << row << " column " << column << ": LibreOffice shows \""
            << exported.toStdString() << "\"";
      }
    }
  }
}

// LibreOffice opens the file and saves it again: what it took from ours (values, number formats,
// fonts, fills, alignment, merges, widths, filter) comes back through our reader.
TEST(SheetsXlsxInterop, LibreOfficeKeepsTheFormats) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("report.xlsx"));
  const auto workbook = reportWorkbook();
  XlsxWriter::write(*workbook, path);
  // The resaved file has the same name as ours, so it needs a directory of its own to leave the
  // source alone.
  const QString outdir = dir.filePath(QStringLiteral("office"));
  QDir().mkpath(outdir);
  convertWithOffice(path, QStringLiteral("xlsx:Calc MS Excel 2007 XML"), outdir);
  QFile resaved(outdir + QStringLiteral("/report.xlsx"));
  ASSERT_TRUE(resaved.open(QIODevice::ReadOnly));
  const auto back = XlsxReader::read(resaved.readAll(), QStringLiteral("report.xlsx"));
  ASSERT_EQ(back->sheetCount(), workbook->sheetCount());
  // Only the first sheet is compared cell by cell, since the second one uses nothing but the
  // default format.
  const SheetModel& ours = *workbook->sheet(0);
  const SheetModel& theirs = *back->sheet(0);
  EXPECT_EQ(theirs.name(), ours.name());
  // Walks the cells of our sheet, so the check covers what was written and not cells the office
  // may have added.
  ours.forEachCell([&](int row, const Cell& cell) {
    SCOPED_TRACE(::testing::Message() << "row " << row << " column " << cell.column);
    const CellFormat& expected = ours.format(row, cell.column);
    const CellFormat& actual = theirs.format(row, cell.column);
    EXPECT_EQ(theirs.value(row, cell.column), cell.value);
    EXPECT_EQ(actual.numberFormat, expected.numberFormat);
    EXPECT_EQ(actual.bold, expected.bold);
    EXPECT_EQ(actual.fontSize, expected.fontSize);
    EXPECT_EQ(actual.fillColor, expected.fillColor);
    EXPECT_EQ(actual.horizontalAlignment, expected.horizontalAlignment);
  });
  EXPECT_EQ(theirs.merges(), ours.merges());
  EXPECT_EQ(theirs.autoFilter(), ours.autoFilter());
  // The width is the one property given a tolerance: anything from 29.8 to 30.2 passes.
  EXPECT_NEAR(theirs.columnWidth(5), 30, 0.2);
}

}  // namespace
}  // namespace partwright::builtin::sheets
