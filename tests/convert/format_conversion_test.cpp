/*
 * Runs Format转换 on a part list written into the fixture's workbook and checks the three sheets it
 * leaves: the BOM Report in front, the List Report second and the Change Report third. The replies
 * that steer a run, such as keepPartTypeAnswer, splitModeAnswer and source, are fields of tool_
 * and have to be set before the call. The report is compared as a block of described cells, the
 * Change Report column by column.
 */
#include "convert/format_conversion.h"

#include "common/cell_text.h"
#include "conversion_fixture.h"

namespace partwright::convert::testing {
namespace {

using S = std::vector<std::string>;

constexpr int kClassLineFill = 13500000;

class FormatConversion : public ConversionTest {
 protected:
  // A Format BOM part list, A to N: each part is {designator, value, footprint, class, side, smd}.
  void writeFormatList(const std::vector<std::vector<const char*>>& parts, bool valueKeys = false) {
    // One row more than there are parts, for the header; the fourteenth column exists only when
    // value keys are asked for.
    ValueTable table(static_cast<int>(parts.size()) + 1, valueKeys ? 14 : 13);
    const char* header[] = {"No.",       "Value", "PartDecal", "Qty",      "RefDes",
                            "Part Type", "Pins",  "layer",     "Orient.",  "X",
                            "Y",         "SMD",   "Glued",     "Value-KEY"};
    for (int c = 1; c <= table.columns(); ++c) table.at(1, c) = Value(header[c - 1]);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      // Table rows count from 1 and row 1 is the header, so part 0 goes to row 2.
      const int r = static_cast<int>(i) + 2;
      const auto& p = parts[i];
      table.at(r, 1) = Value(r - 1);
      table.at(r, 2) = Value(p[1]);
      table.at(r, 3) = Value(p[2]);
      table.at(r, 4) = Value("1");
      table.at(r, 5) = Value(p[0]);
      // A part without a class gets an empty cell, not a cell holding an empty text.
      if (*p[3]) table.at(r, 6) = Value(p[3]);
      table.at(r, 7) = Value(2);
      table.at(r, 8) = Value(p[4]);
      table.at(r, 12) = Value(p[5]);
      if (valueKeys) table.at(r, 14) = Value(QStringLiteral("KEY-%1").arg(p[0]));
    }
    writeList(table, 6);
  }

  // Reads the top cells of one column as text, whatever their type; an empty cell gives "".
  S column(sheets::Worksheet& s, const char* letter, int rows) {
    S cells;
    for (int r = 1; r <= rows; ++r) {
      cells.push_back(
          cellText(s.range(QString(letter) + QString::number(r))->value()).toStdString());
    }
    return cells;
  }
};

TEST_F(FormatConversion, DropsTheClassLinesByTheirOwnFill) {
  // The top side holds only a class outside the order, so row 3 is the bottom section row: the
  // class lines must still be the ones that go, and the section rows must stay.
  writeFormatList({{"Q9", "X", "X", "Unheard", "Top", "Yes"},
                   {"R1", "10K", "0603", "Resister", "Bottom", "Yes"},
                   {"C1", "104", "0805", "Capacitor", "Bottom", "Yes"}});
  tool_.keepPartTypeAnswer = QStringLiteral("NO");
  Format转换(ctx_, tool_);

  auto report = sheet(1);
  EXPECT_EQ(report->name(), QStringLiteral("BOM Report"));
  // Q9 has no line of its own but still counts in its section and in the total of 3. The empty
  // seventh row shows that nothing follows the total.
  EXPECT_EQ(describe(block(*report, 7, 5)),
            (S{"'No. | 'Value | 'Decal | 'Qty | 'Name", "'Top Part: |  |  | 1 | ",
               "'Bottom Part: |  |  | 2 | ", "1 | '10K | 'R-0603 | 1 | 'R1",
               "2 | '104 | 'C-0805 | 1 | 'C1", "'Total: |  |  | 3 | ", " |  |  |  | "}));
}

TEST_F(FormatConversion, KeepsTheClassLinesUnlessAskedAndNamesTheSheets) {
  writeFormatList({{"R2", "10K", "0603", "Resister", "Top", "Yes"},
                   {"R1", "10K", "0603", "Resister", "Top", "Yes"},
                   {"J1", "HDR", "HDR", "Connector", "Top", "No"}});
  // Written before the run so that the test can tell whether a user's own content in P1 survives
  // the sort.
  sheet(2)->range(QStringLiteral("P1"))->setValue(Value("kept"));
  // NO splits by mounting type instead of by side, hence the SMT and DIP sections. The designators
  // stay in list order, R2 before R1.
  tool_.splitModeAnswer = QStringLiteral("NO");
  Format转换(ctx_, tool_);

  auto report = sheet(1);
  EXPECT_EQ(
      describe(block(*report, 8, 5)),
      (S{"'No. | 'Value | 'Decal | 'Qty | 'Name", "'SMT Part: |  |  | 2 | ",
         "'Resister |  |  | 2 | ", "1 | '10K | 'R-0603 | 2 | 'R2,R1", "'DIP Part: |  |  | 1 | ",
         "'Connector |  |  | 1 | ", "2 | 'HDR | 'HDR | 1 | 'J1", "'Total: |  |  | 3 | "}));
  EXPECT_EQ(report->range(QStringLiteral("E3"))->interior()->color(), kClassLineFill);
  EXPECT_EQ(sheet(2)->name(), QStringLiteral("List Report"));
  EXPECT_EQ(sheet(3)->name(), QStringLiteral("Change Report"));
  // The borrowed sort cells are back on the list and gone from the Change Report.
  EXPECT_EQ(sheet(2)->range(QStringLiteral("P1"))->value(), Value("kept"));
  EXPECT_TRUE(sheet(2)->range(QStringLiteral("Q1"))->value().isEmpty());
  // Header and three parts make four rows; both columns must be wholly empty there.
  EXPECT_TRUE(sheet(3)->range(QStringLiteral("P1:Q4"))->valueTable() == ValueTable(4, 2));
  EXPECT_EQ(column(*sheet(3), "N", 1), S{"V-Change"});
  EXPECT_FALSE(app_->enableEvents());
  EXPECT_FALSE(tool_.spreadsheetApp);
}

TEST_F(FormatConversion, AnAltiumListIsPutInDesignatorOrderAndLosesItsPins) {
  // This source switches on the sort by designator and the clearing of the pin counts, which
  // writeFormatList sets to 2 for each part.
  tool_.source = QStringLiteral("Altium Designer");
  writeFormatList({{"R10", "10K", "0603", "Resister", "Top", "Yes"},
                   {"R2", "10K", "0603", "Resister", "Top", "Yes"},
                   {"C1", "10K", "0603", "Capacitor", "Top", "Yes"}},
                  true);
  Format转换(ctx_, tool_);

  auto change = sheet(3);
  // The digits are compared as a number: as plain text R10 would come before R2. The classes in F
  // must move along with their designators.
  EXPECT_EQ(column(*change, "E", 4), (S{"RefDes", "C1", "R2", "R10"}));
  EXPECT_EQ(column(*change, "F", 4), (S{"Part Type", "Capacitor", "Resister", "Resister"}));
  EXPECT_EQ(column(*change, "G", 4), (S{"Pins", "", "", ""}));
  EXPECT_EQ(change->range(QStringLiteral("G2"))->numberFormat(), QStringLiteral("General"));
  // The value keys stay where the rule marks no change.
  EXPECT_EQ(column(*change, "N", 4), (S{"V-Change", "KEY-C1", "KEY-R2", "KEY-R10"}));
  // Row 2 is C1, whose footprint 0603 gains the capacitor prefix and so is marked as changed.
  EXPECT_EQ(column(*change, "O", 2), (S{"D-Change", "YES"}));
  EXPECT_EQ(cellText(sheet(1)->range(QStringLiteral("E4"))->value()), QStringLiteral("R2,R10"));
}

TEST_F(FormatConversion, LongDesignatorListsLeaveTheTextFormat) {
  std::vector<std::vector<const char*>> parts;
  std::vector<std::string> names;
  for (int i = 0; i < 70; ++i) names.push_back("R" + std::to_string(1000 + i));
  // The parts hold pointers into these strings. They are taken only once names is complete,
  // because a growing vector may move its strings and leave earlier pointers dangling.
  for (const std::string& name : names) {
    parts.push_back({name.c_str(), "10K", "0603", "Resister", "Top", "Yes"});
  }
  writeFormatList(parts);
  Format转换(ctx_, tool_);
  auto report = sheet(1);
  // Seventy designators of five characters and 69 separators make 350 + 69 = 419 characters, well
  // past 255.
  ASSERT_GT(cellText(report->range(QStringLiteral("E4"))->value()).size(), 255);
  // Excel can show a text-formatted cell with more than 255 characters as hash signs, so the long
  // cell goes to the General format, given here by its local name. The short cell beside it keeps
  // the text format.
  EXPECT_EQ(report->range(QStringLiteral("E4"))->numberFormatLocal(), QStringLiteral("G/通用格式"));
  EXPECT_EQ(report->range(QStringLiteral("D4"))->numberFormat(), QStringLiteral("@"));
}

}  // namespace
}  // namespace partwright::convert::testing
