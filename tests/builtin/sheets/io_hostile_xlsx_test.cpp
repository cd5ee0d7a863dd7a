// Packages made to exhaust memory or time: each is refused with a clear message before memory
// runs out, or read in time near-linear in its size.

#include "automation/automation_error.h"
#include "builtin/sheets/engine/workbook_model.h"
#include "builtin/sheets/files/xlsx_reader.h"
#include "io_test_support.h"

#include <gtest/gtest.h>

namespace partwright::builtin::sheets {
namespace {

using automation::AutomationError;

const QByteArray kSheetStart =
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)";
const QString kSheetPart = QStringLiteral("xl/worksheets/sheet1.xml");

QByteArray withSheet(const QByteArray& sheetXml) {
  return testing::makeZip(testing::minimalPackage(sheetXml));
}

// A package of twelve sheets, all naming the one part.
QByteArray twelveSheetsOnOnePart() {
  auto parts = testing::minimalPackage(kSheetStart + "<sheetData/></worksheet>");
  QByteArray sheets;
  for (int i = 1; i <= 12; ++i) {
    sheets += QStringLiteral(R"(<sheet name="S%1" sheetId="%1" r:id="rId1"/>)").arg(i).toUtf8();
  }
  for (auto& [name, bytes] : parts) {
    if (name == u"xl/workbook.xml") {
      bytes =
          R"(<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)" +
          sheets + "</sheets></workbook>";
    }
  }
  return testing::makeZip(parts);
}

QString refusal(const QByteArray& package) {
  try {
    XlsxReader::read(package, QStringLiteral("hostile.xlsx"));
  } catch (const AutomationError& error) {
    EXPECT_EQ(error.number(), 1004);
    return error.description();
  }
  return QStringLiteral("<read>");
}

TEST(IoHostileXlsx, ABombIsRefusedBeforeItExpands) {
  // 64 MiB of one repeated row packs into some 64 KB; a real part packs far less tightly.
  QByteArray rows;
  const QByteArray row = R"(<row r="1"><c r="A1"><v>1</v></c></row>)";
  rows.reserve(64 << 20);
  while (rows.size() < (64 << 20)) rows += row;
  const struct {
    const char* label;
    QByteArray package;
    const char* reason;
  } cases[] = {
      {"a sheet part that expands a thousand times",
       withSheet(kSheetStart + "<sheetData>" + rows + "</sheetData></worksheet>"),
       "xl/worksheets/sheet1.xml expands more than 200 times its packed size"},
      {"twelve sheets on one part", twelveSheetsOnOnePart(),
       R"(the sheets "S1" and "S2" share this part)"},
      {"one cell repeated along its row",
       withSheet(kSheetStart + "<sheetData><row r=\"1\">" +
                 QByteArray(R"(<c r="A1"><v>1</v></c>)").repeated(16385) +
                 "</row></sheetData></worksheet>"),
       "row 1 has more cells than a row can hold"},
      {"one row repeated down the sheet",
       withSheet(kSheetStart + "<sheetData>" + QByteArray(R"(<row r="7"/>)").repeated(1048577) +
                 "</sheetData></worksheet>"),
       "the sheet has more rows than a sheet can hold"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const QString reason = refusal(c.package);
    EXPECT_TRUE(reason.contains(QString::fromUtf8(c.reason))) << reason.toStdString();
  }
}

TEST(IoHostileXlsx, ManyWholeWidthColumnsAndManyMergesReadNearLinearly) {
  // 20,000 <col> elements over all 16,384 columns: each stored as one run.
  QByteArray columns = "<cols>";
  for (int i = 0; i < 20000; ++i) {
    columns += QStringLiteral(R"(<col min="1" max="16384" width="%1" customWidth="1"/>)")
                   .arg(10 + i % 7)
                   .toUtf8();
  }
  columns += "</cols>";
  // One merge over the whole height of column A, then 200,000 small ones beside it.
  QByteArray merges = R"(<mergeCells><mergeCell ref="A1:A1048576"/>)";
  for (int row = 1; row <= 200000; ++row) {
    merges += QStringLiteral(R"(<mergeCell ref="B%1:C%1"/>)").arg(row).toUtf8();
  }
  merges += "</mergeCells>";
  const auto workbook = XlsxReader::read(
      withSheet(kSheetStart + columns + "<sheetData/>" + merges + "</worksheet>"), "wide.xlsx");
  const SheetModel& sheet = *workbook->sheet(0);
  // The last <col> (width 10 with its padding) wins everywhere.
  EXPECT_EQ(sheet.columnWidth(1), 9.29);
  EXPECT_EQ(sheet.columnWidth(16384), 9.29);
  EXPECT_EQ(sheet.columnWidths().size(), 16384u);
  EXPECT_EQ(sheet.merges().size(), 200001u);
  EXPECT_EQ(sheet.mergeAt(777777, 1), (CellRect{1, 1, 1048576, 1}));
  EXPECT_EQ(sheet.mergeAt(150000, 3), (CellRect{150000, 2, 150000, 3}));
  EXPECT_FALSE(sheet.mergeAt(200001, 2).has_value());
}

}  // namespace
}  // namespace partwright::builtin::sheets
