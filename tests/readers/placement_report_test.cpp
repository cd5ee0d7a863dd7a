/*
 * Pins the exact text of the placement report in its two forms, padded columns and CSV. Both are
 * built from the same sample rows, which pass through placementCells before placementReportText or
 * placementReportCsv lays them out under the shared title.
 */
#include "readers/placement_report.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace partwright::readers {
namespace {

// Table indexes start at 1 while the vectors start at 0, hence the + 1 on both. A row may hold at
// most 13 cells; a shorter one leaves its remaining cells as the table made them.
ValueTable rowsOf(const std::vector<std::vector<Value>>& rows) {
  ValueTable table(static_cast<int>(rows.size()), 13);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      table.at(static_cast<int>(r) + 1, static_cast<int>(c) + 1) = rows[r][c];
    }
  }
  return table;
}

// A part as the sheet gives it back (coordinates typed into numbers) and a jumper row.
ValueTable sample() {
  // Quantity is text in the first row and a number in the second, yet both must print as 1.
  // Value() marks an empty cell, which still has to take up its column.
  return rowsOf(
      {{1, "10K", "R0603", "1", "R1", "RES", 2, "Top", 90, 12.5, 3, "Yes", "No"},
       {2, 300, 300, 1, "JMP1-LONGER", Value(), 2, "Top", 0, Value(), Value(), "No", Value()}});
}

const QString kTitle = QStringLiteral("Bill Of Materials for demo.pcb on  2026-12-31");

TEST(PlacementReport, TitleNamesTheDocumentAndTheDate) {
  EXPECT_EQ(placementReportTitle(QStringLiteral("demo.pcb"), QStringLiteral("2026-12-31")), kTitle);
}

// Width 8 makes fields of 9 characters: "No." gets six blanks, while "PartDecal" fills its field
// and touches "Qty".
TEST(PlacementReport, TextColumnsAreWidthPlusOneAndTheLastHasNoPad) {
  const QStringList lines =
      placementReportText(kTitle, placementCells(sample()), 8).split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 5);  // title, header, two rows, and nothing after the last CR LF
  EXPECT_EQ(lines[0], kTitle);
  EXPECT_EQ(lines[1],
            "No.      Value    PartDecal"
            "Qty      RefDes   Part Type"
            "Pins     layer    Orient   X        Y        SMD      Glued");
  EXPECT_EQ(lines[2],
            "1        10K      R0603    1        R1       RES      2        Top      90       "
            "12.5     3        Yes      No");
  // A cell longer than the column (here a jumper's name) is followed by no blank at all.
  EXPECT_EQ(lines[3],
            "2        300      300      1        JMP1-LONGER         2        Top      0        "
            "                  No       ");
  EXPECT_TRUE(lines[4].isEmpty());
}

TEST(PlacementReport, NarrowColumnsLeaveLongNamesUnpadded) {
  // Fields are 4 characters here, so "Pins" fits exactly and gets no blank. The header is written
  // even without rows.
  const QStringList lines = placementReportText(kTitle, {}, 3).split(QStringLiteral("\r\n"));
  EXPECT_EQ(lines[1], "No. ValuePartDecalQty RefDesPart TypePinslayerOrientX   Y   SMD Glued");
}

TEST(PlacementReport, CsvQuotesEveryCellAndDoublesInnerQuotes) {
  ValueTable rows = sample();
  // Row 1, column 2 is the Value cell. Its two inner quotes are doubled and the cell is then
  // wrapped, so 2"x3" comes out as "2""x3""". Title and header stay unquoted.
  rows.at(1, 2) = Value(QStringLiteral("2\"x3\""));
  EXPECT_EQ(placementReportCsv(kTitle, placementCells(rows)),
            kTitle +
                "\r\nNo.,Value,PartDecal,Qty,RefDes,Part Type,Pins,layer,Orient,X,Y,SMD,Glued\r\n"
                "\"1\",\"2\"\"x3\"\"\",\"R0603\",\"1\",\"R1\",\"RES\",\"2\",\"Top\",\"90\","
                "\"12.5\",\"3\",\"Yes\",\"No\"\r\n"
                "\"2\",\"300\",\"300\",\"1\",\"JMP1-LONGER\",\"\",\"2\",\"Top\",\"0\",\"\",\"\","
                "\"No\",\"\"\r\n");
}

}  // namespace
}  // namespace partwright::readers
