/*
 * Writes damaged workbooks to a temporary folder, loads them, and checks that the error names the
 * file and the cause. The helpers start from a small valid package and change one part of it, so
 * that a failure comes from that change and not from the rest. badFiles gathers the results in a
 * table, and one loop saves, loads and checks each entry. Files that do not exist are tested
 * separately.
 */
#include "automation/automation_error.h"
#include "builtin/sheets/engine/workbook_model.h"
#include "builtin/sheets/files/workbook_file_formats.h"
#include "io_test_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace partwright::builtin::sheets {
namespace {

using automation::AutomationError;

// The cell holds index 0 into the shared strings, so this sheet is valid only together with
// kStrings, which has exactly one entry.
const QByteArray kGoodSheet =
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c></row></sheetData></worksheet>)";
const QByteArray kStrings =
    R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>x</t></si></sst>)";

// Replaces the part if the package already has one of that name and adds it otherwise, so the
// caller need not know what the minimal package contains.
QByteArray packageWith(const QString& part, const QByteArray& bytes) {
  auto parts = testing::minimalPackage(kGoodSheet, kStrings);
  bool replaced = false;
  for (auto& [name, content] : parts) {
    if (name == part) {
      content = bytes;
      replaced = true;
    }
  }
  if (!replaced) parts.emplace_back(part, bytes);
  return testing::makeZip(parts);
}

QByteArray packageWithout(const QString& part) {
  auto parts = testing::minimalPackage(kGoodSheet, kStrings);
  std::erase_if(parts, [&](const auto& entry) { return entry.first == part; });
  return testing::makeZip(parts);
}

// The shared strings stay in the package, so a cell of type "s" can be tested against a real table
// of one string.
QByteArray sheetWith(const QByteArray& sheetData) {
  return packageWith(
      QStringLiteral("xl/worksheets/sheet1.xml"),
      R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
          sheetData + "</sheetData></worksheet>");
}

struct BadFile {
  const char* label;
  QString fileName;
  QByteArray bytes;
  const char* reason;  // a piece of the description
};

std::vector<BadFile> badFiles() {
  const QByteArray good = packageWith(QStringLiteral("xl/styles.xml"), "<styleSheet/>");
  // The search for "sheetData" works on the zip bytes and needs them uncompressed. If it found
  // nothing, indexOf would give -1 and the flip would hit byte 1 of the archive instead.
  QByteArray flipped = testing::makeZip(testing::minimalPackage(kGoodSheet, kStrings), false);
  flipped[flipped.indexOf("sheetData") + 2] ^= 0x01;  // inside a stored entry: its CRC fails
  QByteArray garbage;
  // A formula instead of random numbers gives the same bytes in each run, so a failure can be
  // repeated.
  for (int i = 0; i < 4096; ++i) garbage.append(static_cast<char>((i * 7919 + 13) % 256));
  // The signature makes the content look like a real XLS file, so the error has to come from
  // reading what follows it.
  QByteArray ole("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  ole += garbage;
  // Several cases sit just past a limit: XFE follows XFD, the last column, and 1048577 follows the
  // last row. Index 7 is out of range because there is one shared string, and A1 is wrong inside
  // row 2. The binary CSV passes its length because the array would otherwise end at the first
  // zero byte. The last case uses bytes such as 0xFF, which neither UTF-8 nor GB18030 allows.
  return {
      {"truncated zip", QStringLiteral("cut.xlsx"), good.left(good.size() / 2), "zip"},
      {"empty file", QStringLiteral("empty.xlsx"), QByteArray(), "zip"},
      {"binary garbage as xlsx", QStringLiteral("garbage.xlsx"), garbage, "zip"},
      {"no workbook part", QStringLiteral("nobook.xlsx"),
       packageWithout(QStringLiteral("xl/workbook.xml")), "workbook"},
      {"broken sheet XML", QStringLiteral("xml.xlsx"),
       sheetWith("<row r=\"1\"><c r=\"A1\"><v>1</v></row>"), "xl/worksheets/sheet1.xml"},
      {"broken styles XML", QStringLiteral("styles.xlsx"),
       packageWith(QStringLiteral("xl/styles.xml"), "<styleSheet><fonts><font></fonts>"),
       "xl/styles.xml"},
      {"shared string out of range", QStringLiteral("sst.xlsx"),
       sheetWith(R"(<row r="1"><c r="A1" t="s"><v>7</v></c></row>)"), "shared string"},
      {"cell outside its row", QStringLiteral("ref.xlsx"),
       sheetWith(R"(<row r="2"><c r="A1"><v>1</v></c></row>)"), "A1"},
      {"cell beyond the sheet", QStringLiteral("wide.xlsx"),
       sheetWith(R"(<row r="1"><c r="XFE1"><v>1</v></c></row>)"), "XFE1"},
      {"row beyond the sheet", QStringLiteral("tall.xlsx"),
       sheetWith(R"(<row r="1048577"><c><v>1</v></c></row>)"), "1048577"},
      {"number that is not one", QStringLiteral("nan.xlsx"),
       sheetWith(R"(<row r="1"><c r="A1"><v>abc</v></c></row>)"), "not a number"},
      {"bad merge", QStringLiteral("merge.xlsx"),
       packageWith(
           QStringLiteral("xl/worksheets/sheet1.xml"),
           R"(<worksheet><sheetData/><mergeCells><mergeCell ref="A1:"/></mergeCells></worksheet>)"),
       "A1:"},
      {"damaged entry", QStringLiteral("crc.xlsx"), flipped, "damaged"},
      {"garbage as xls", QStringLiteral("garbage.xls"), garbage, ".xls"},
      {"damaged xls", QStringLiteral("ole.xls"), ole, "damaged"},
      {"binary csv", QStringLiteral("binary.csv"), QByteArray("a,b\r\n\0\1\2", 9), "binary"},
      {"csv in no encoding", QStringLiteral("latin.csv"), QByteArray("a,\xff\xfe\xfd\x80\r\n"),
       "GB18030"},
  };
}

TEST(IoMalformedFiles, EachGivesAClearErrorNamingTheFile) {
  QTemporaryDir dir;
  // One loader handles all the files in turn, so a failed load must not disturb the next.
  WorkbookFileFormats files;
  for (const BadFile& bad : badFiles()) {
    SCOPED_TRACE(bad.label);
    const QString path = dir.filePath(bad.fileName);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bad.bytes);
    // Closing writes out buffered bytes; without it the loader could see a shorter file and fail
    // for the wrong reason.
    file.close();
    try {
      files.load(path);
      // Reached only when load returns normally. The failure is recorded and the loop goes on to
      // the remaining files. An exception of another type is not caught here and fails the test.
      ADD_FAILURE() << "the file was accepted";
    } catch (const AutomationError& error) {
      EXPECT_EQ(error.number(), 1004);
      // The message must hold the full path, not just the file name.
      EXPECT_TRUE(error.description().contains(path)) << error.description().toStdString();
      EXPECT_TRUE(error.description().contains(QLatin1StringView(bad.reason)))
          << error.description().toStdString();
    }
  }
}

TEST(IoMalformedFiles, MissingFileIsAnErrorToo) {
  WorkbookFileFormats files;
  // A missing file must raise the same error type for all three formats, not give an empty
  // workbook.
  EXPECT_THROW(files.load(QStringLiteral("/nonexistent/none.xlsx")), AutomationError);
  EXPECT_THROW(files.load(QStringLiteral("/nonexistent/none.xls")), AutomationError);
  EXPECT_THROW(files.load(QStringLiteral("/nonexistent/none.csv")), AutomationError);
}

}  // namespace
}  // namespace partwright::builtin::sheets
