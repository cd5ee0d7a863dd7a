/*
 * Reads CSV and XLS input and checks the cells that come out. The tests go up in layers: the
 * parser splits text into records, the reader turns records into a workbook with one sheet and
 * converts plain numbers, and WorkbookFileFormats loads a file from disk after choosing its
 * format. The fixture files are needed only for the GB18030 and XLS tests; the others carry their
 * input in the code.
 */
#include "builtin/sheets/engine/workbook_model.h"
#include "builtin/sheets/files/csv_parser.h"
#include "builtin/sheets/files/csv_reader.h"
#include "builtin/sheets/files/workbook_file_formats.h"

#include <gtest/gtest.h>

#include <QDir>

namespace partwright::builtin::sheets {
namespace {

// The macro must expand to a string literal, because it is joined with "/sheets" at compile time.
const QString kFixtures = QStringLiteral(PARTWRIGHT_FIXTURES "/sheets");

struct CsvCase {
  const char* label;
  const char* text;
  std::vector<QStringList> records;
};

// Records keep the number of fields they were written with and are not padded to equal width. An
// empty line gives a record with one empty field, while empty input gives no record at all.
TEST(IoCsvParser, SplitsFieldsAndRecordsAsSpreadsheetsDo) {
  const std::vector<CsvCase> cases{
      {"CR LF", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"LF without a final line end", "a,b\nc", {{"a", "b"}, {"c"}}},
      {"lone CR", "a\rb", {{"a"}, {"b"}}},
      {"empty fields", ",a,,\r\n", {{"", "a", "", ""}}},
      {"empty line in the middle", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
      {"quoted comma and quote", "\"R1,R2\",\"say \"\"hi\"\"\"", {{"R1,R2", "say \"hi\""}}},
      {"line end inside quotes", "\"two\r\nlines\",x\r\n", {{"two\r\nlines", "x"}}},
      {"text after the closing quote", "\"ab\"c,d", {{"abc", "d"}}},
      {"unterminated quote runs to the end", "\"open,x\ny", {{"open,x\ny"}}},
      {"nothing", "", {}},
  };
  for (const CsvCase& c : cases) {
    EXPECT_EQ(CsvParser::parse(QString::fromUtf8(c.text)), c.records) << c.label;
  }
}

TEST(IoCsvReader, PlainNumbersBecomeNumbersAndTheRestStaysText) {
  // The content is passed in, so the path need not exist; it only supplies the names of the
  // workbook and the sheet. Quotes do not protect a number: " 12 " still becomes 12.
  const auto workbook = CsvReader::read("No.,Value,Qty\r\n0805,\" 12 \",1E3\r\n-1.5,10K,TRUE\r\n",
                                        QStringLiteral("/x/parts.csv"));
  EXPECT_EQ(workbook->name(), QStringLiteral("parts.csv"));
  ASSERT_EQ(workbook->sheetCount(), 1);
  const SheetModel& sheet = *workbook->sheet(0);
  EXPECT_EQ(sheet.name(), QStringLiteral("parts"));
  EXPECT_EQ(sheet.value(1, 1), Value("No."));
  EXPECT_EQ(sheet.value(2, 1), Value(805.0));
  EXPECT_EQ(sheet.value(2, 2), Value(12.0));
  EXPECT_EQ(sheet.value(2, 3), Value(1000.0));
  EXPECT_EQ(sheet.value(3, 1), Value(-1.5));
  EXPECT_EQ(sheet.value(3, 2), Value("10K"));
  EXPECT_EQ(sheet.value(3, 3), Value("TRUE"));
  // Filling the sheet while reading must not count as an edit.
  EXPECT_FALSE(workbook->changed());
}

TEST(IoCsvReader, SheetNamesDropWhatSheetNamesRefuse) {
  // The characters [ ] and : each become an underscore, so "]:" gives two. A long name is cut to
  // 31 characters, Excel's limit, and a name with nothing before the extension falls back to
  // "Sheet1".
  EXPECT_EQ(CsvReader::sheetNameFor(QStringLiteral("a[1]:b.csv")), QStringLiteral("a_1__b"));
  EXPECT_EQ(CsvReader::sheetNameFor(QString(40, u'x') + ".csv").size(), 31);
  EXPECT_EQ(CsvReader::sheetNameFor(QStringLiteral(".csv")), QStringLiteral("Sheet1"));
}

TEST(IoCsvReader, ReadsGb18030Files) {
  WorkbookFileFormats files;
  const auto workbook = files.load(kFixtures + "/io_gb18030.csv");
  const SheetModel& sheet = *workbook->sheet(0);
  EXPECT_EQ(sheet.value(2, 2), Value("电阻 10K"));
  EXPECT_EQ(sheet.value(3, 2), Value("电容, 100nF"));
}

// The fixture was written by LibreOffice Calc ("MS Excel 97") from a five-column part list.
TEST(IoXlsReader, ReadsValuesOfABiffWorkbook) {
  WorkbookFileFormats files;
  const auto workbook = files.load(kFixtures + "/io_parts.xls");
  EXPECT_EQ(workbook->name(), QStringLiteral("io_parts.xls"));
  ASSERT_GE(workbook->sheetCount(), 1);
  const SheetModel& sheet = *workbook->sheet(0);
  EXPECT_EQ(sheet.value(1, 1), Value("No."));
  EXPECT_EQ(sheet.value(1, 5), Value("Designator"));
  EXPECT_EQ(sheet.value(2, 1), Value(1.0));
  EXPECT_EQ(sheet.value(2, 2), Value("10K"));
  EXPECT_EQ(sheet.value(2, 5), Value("R1,R2"));
  EXPECT_EQ(sheet.value(3, 2), Value("电容 100nF"));
  EXPECT_EQ(sheet.value(4, 4), Value(1.5));
  // A cell without a value in the file must come out empty, not as an empty text.
  EXPECT_TRUE(sheet.value(4, 3).isEmpty());
}

TEST(IoFileFormats, ContentDecidesBeforeTheExtension) {
  using Format = WorkbookFileFormats::Format;
  // The first bytes are the signature of a zip archive, and those of the next case mark an OLE
  // compound file; both outweigh the extension. Text without a signature goes by the extension, in
  // either letter case, and .txt is read as CSV.
  EXPECT_EQ(WorkbookFileFormats::formatOf("PK\x03\x04rest", QStringLiteral("a.csv")), Format::Xlsx);
  EXPECT_EQ(
      WorkbookFileFormats::formatOf("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", QStringLiteral("a.et")),
      Format::Xls);
  EXPECT_EQ(WorkbookFileFormats::formatOf("a,b", QStringLiteral("a.XLSX")), Format::Xlsx);
  EXPECT_EQ(WorkbookFileFormats::formatOf("a,b", QStringLiteral("a.xls")), Format::Xls);
  EXPECT_EQ(WorkbookFileFormats::formatOf("a,b", QStringLiteral("a.txt")), Format::Csv);
}

}  // namespace
}  // namespace partwright::builtin::sheets
