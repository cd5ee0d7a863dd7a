#include "convert/create_conversion.h"

#include "automation/spreadsheet/borders.h"
#include "common/cell_text.h"
#include "conversion_fixture.h"
#include "convert/change_report_order.h"
#include "convert/designator_sort.h"

namespace partwright::convert::testing {
namespace {

using S = std::vector<std::string>;

constexpr int kNoFill = 16777215;
constexpr int kClassFill = 11055358;

class CreateConversion : public ConversionTest {
 protected:
  // Seven parts with repeats, out of designator order, one value that is not recognised.
  void writeMixedList() {
    writeNetlistList({{"10K", "0603", "R2"},
                      {"104", "0805", "C1"},
                      {"10K", "0603", "R1"},
                      {"4k7", "0603", "R10"},
                      {"555", "DIP8", "U1"},
                      {"TEST", "TP", "TP1"},
                      {"104", "0805", "C2"}});
  }

  bool bold(sheets::Worksheet& s, const char* cell) {
    return s.range(QString::fromLatin1(cell))->font()->bold();
  }
  int fill(sheets::Worksheet& s, const char* cell) {
    return s.range(QString::fromLatin1(cell))->interior()->color();
  }
};

TEST_F(CreateConversion, TurnsANetlistListIntoTheReportWorkbook) {
  settings_.values[Setting::ConvertPartAttribute] = QStringLiteral("是");
  writeMixedList();
  转换(ctx_, tool_);

  auto report = sheet(1);
  auto change = sheet(3);
  EXPECT_EQ(report->name(), QStringLiteral("BOM Report"));
  EXPECT_EQ(sheet(2)->name(), QStringLiteral("List Report"));
  EXPECT_EQ(change->name(), QStringLiteral("Change Report"));

  // Value order (numbers of Sort1, then the value); designator order among equal values; the
  // unrecognised value last. Sort1 and Sort2 are gone, "Part Type" is empty.
  EXPECT_EQ(describe(block(*change, 9, 11)),
            (S{"'No. | 'Value | 'PartDecal | 'Qty | 'RefDes | 'Part Type | 'V-Change | "
               "'D-Change |  |  | ",
               "5 | '555 | 'DIP8 | 1 | 'U1 |  |  |  |  |  | ",
               "4 | '4.7K | 'R-0603 | 1 | 'R10 |  | 'YES | 'YES |  |  | ",
               "3 | '10K | 'R-0603 | 1 | 'R1 |  |  | 'YES |  |  | ",
               "1 | '10K | 'R-0603 | 1 | 'R2 |  |  | 'YES |  |  | ",
               "2 | '100nF | 'C-0805 | 1 | 'C1 |  | 'YES | 'YES |  |  | ",
               "7 | '100nF | 'C-0805 | 1 | 'C2 |  | 'YES | 'YES |  |  | ",
               "6 | 'TEST | 'TP | 1 | 'TP1 |  |  |  |  |  | ", " |  |  |  |  |  |  |  |  |  | "}));
  EXPECT_TRUE(bold(*change, "H1"));
  EXPECT_EQ(change->range(QStringLiteral("A1"))->font()->size(), 15);
  EXPECT_EQ(fill(*change, "A1"), 9478398);
  EXPECT_FALSE(bold(*change, "I1"));
  EXPECT_EQ(change->range(QStringLiteral("B2"))->numberFormat(), QStringLiteral("@"));
  EXPECT_TRUE(change->autoFilterMode());

  EXPECT_EQ(
      describe(block(*report, 12, 5)),
      (S{"'No | 'Value | 'Decal | 'QTY | 'Name", "'Chip |  |  | 1 | ", "1 | '555 | 'DIP8 | 1 | 'U1",
         "'Resister |  |  | 3 | ", "2 | '4.7K | 'R-0603 | 1 | 'R10",
         "3 | '10K | 'R-0603 | 2 | 'R1,R2", "'Capacitor |  |  | 2 | ",
         "4 | '100nF | 'C-0805 | 2 | 'C1,C2", "'Unknow |  |  | 1 | ", "5 | 'TEST | 'TP | 1 | 'TP1",
         "'Total: |  |  | 7 | ", " |  |  |  | "}));
  EXPECT_TRUE(bold(*report, "A1"));
  EXPECT_TRUE(bold(*report, "E1"));
  EXPECT_EQ(fill(*report, "C1"), 16500000);
  for (const char* cell : {"A2", "E2", "A11", "E11"}) EXPECT_EQ(fill(*report, cell), kClassFill);
  EXPECT_TRUE(bold(*report, "A4"));
  EXPECT_TRUE(bold(*report, "D4"));
  EXPECT_FALSE(bold(*report, "B4"));
  EXPECT_EQ(fill(*report, "E3"), kNoFill);
  EXPECT_FALSE(bold(*report, "A3"));
  EXPECT_EQ(report->range(QStringLiteral("B6"))->font()->size(), 9);
  EXPECT_TRUE(report->range(QStringLiteral("E6"))->wrapText());
  EXPECT_EQ(report->range(QStringLiteral("E6"))->numberFormat(), QStringLiteral("@"));
  EXPECT_EQ(report->range(QStringLiteral("A1:E11"))->borders()->weight(), sheets::border::Thin);
  EXPECT_TRUE(report->autoFilterMode());

  EXPECT_EQ(app_->activeSheet()->name(), QStringLiteral("BOM Report"));
  EXPECT_FALSE(app_->enableEvents());
  EXPECT_TRUE(app_->screenUpdating());
  EXPECT_EQ(tool_.spreadsheetApp, nullptr);
}

TEST_F(CreateConversion, KeepPartClassNoRemovesTheClassRows) {
  settings_.values[Setting::KeepPartClass] = QStringLiteral("否");
  writeMixedList();
  转换(ctx_, tool_);

  auto report = sheet(1);
  EXPECT_EQ(describe(block(*report, 8, 5)),
            (S{"'No | 'Value | 'Decal | 'QTY | 'Name", "1 | '555 | 'DIP8 | 1 | 'U1",
               "2 | '4k7 | 'R-0603 | 1 | 'R10", "3 | '10K | 'R-0603 | 2 | 'R1,R2",
               "4 | '104 | 'C-0805 | 2 | 'C1,C2", "5 | 'TEST | 'TP | 1 | 'TP1",
               "'Total: |  |  | 7 | ", " |  |  |  | "}));
  EXPECT_EQ(fill(*report, "A7"), kClassFill);
  EXPECT_EQ(fill(*report, "A2"), kNoFill);
  EXPECT_EQ(tool_.partCount, 10);
}

TEST_F(CreateConversion, LongDesignatorListsLeaveTheTextFormat) {
  // One line of 50 four-character designators and a five-character one: 255 characters with
  // the separators; the next line's last designator has six, which makes 256.
  std::vector<std::vector<Value>> parts;
  for (int i = 100; i < 150; ++i) parts.push_back({"1K", "A", QStringLiteral("R%1").arg(i)});
  parts.push_back({"1K", "A", "R1000"});
  for (int i = 150; i < 200; ++i) parts.push_back({"2K", "A", QStringLiteral("R%1").arg(i)});
  parts.push_back({"2K", "A", "R10001"});
  writeNetlistList(parts);
  转换(ctx_, tool_);

  auto report = sheet(1);
  EXPECT_EQ(report->range(QStringLiteral("E3"))->value().text().size(), 255);
  EXPECT_EQ(report->range(QStringLiteral("E3"))->numberFormat(), QStringLiteral("@"));
  EXPECT_EQ(report->range(QStringLiteral("E4"))->value().text().size(), 256);
  EXPECT_EQ(report->range(QStringLiteral("E4"))->numberFormatLocal(), QStringLiteral("G/通用格式"));
}

TEST_F(CreateConversion, BomRowsBelowTheListKeepTextValues) {
  // Four classes of one part give ten report rows for a list of four: the lines below row 5
  // still keep the value "047" as text.
  writeNetlistList(
      {{"047", "DIP", "U1"}, {"047", "A", "R1"}, {"047", "B", "C1"}, {"047", "C", "L1"}});
  转换(ctx_, tool_);

  auto report = sheet(1);
  EXPECT_EQ(report->range(QStringLiteral("A8"))->value(), Value("Inductance"));
  EXPECT_EQ(report->range(QStringLiteral("B9"))->value(), Value("047"));
  EXPECT_EQ(report->range(QStringLiteral("B9"))->numberFormat(), QStringLiteral("@"));
  EXPECT_EQ(report->range(QStringLiteral("D10"))->value(), Value(4));
  EXPECT_EQ(report->range(QStringLiteral("B11"))->numberFormat(), QStringLiteral("General"));
}

TEST_F(CreateConversion, TextBlockFollowsTheSpecialBomAnswer) {
  // PartCount rows of RefColumnsPerLine + 4 columns from A1 are text before any class is
  // written; A1:E(LastRow) already are. An answer that leaves no columns formats nothing more.
  struct Case {
    int refColumnsPerLine;
    const char* lastText;  // in row PartCount
    const char* general;   // beside or below the block
  };
  const Case cases[] = {{0, "E7", "F1"}, {20, "X7", "Y7"}, {20, "X7", "F8"}, {-10, "E7", "F1"}};
  for (const Case& c : cases) {
    tool_.refColumnsPerLine = c.refColumnsPerLine;
    tool_.spreadsheetApp = app_;
    writeMixedList();
    转换(ctx_, tool_);
    auto report = sheet(1);
    EXPECT_EQ(report->range(QString::fromLatin1(c.lastText))->numberFormat(), QStringLiteral("@"))
        << c.refColumnsPerLine;
    EXPECT_EQ(report->range(QString::fromLatin1(c.general))->numberFormat(),
              QStringLiteral("General"))
        << c.refColumnsPerLine << " " << c.general;
    EXPECT_EQ(report->range(QStringLiteral("A11"))->value(), Value("Total:"));
  }
}

TEST_F(CreateConversion, LogicSourceKeepsPartTypeAndReaderOrder) {
  // The PADS Logic variant: F holds the attribute; no designator order, so equal values keep
  // the components' order.
  tool_.source = QStringLiteral("Logic");
  writeList(tableOf({{"No.", "Value", "PartDecal", "Qty", "RefDes", "Part Type"},
                     {"1", "10K", "0603", "1", "R9", "RES"},
                     {"2", "10K", "0603", "1", "R1", "RES"},
                     {"3", "1K", "0603", "1", "R5", "RES-1K"}}),
            6);
  转换(ctx_, tool_);

  EXPECT_EQ(describe(block(*sheet(3), 4, 8)),
            (S{"'No. | 'Value | 'PartDecal | 'Qty | 'RefDes | 'Part Type | 'V-Change | 'D-Change",
               "'3 | '1K | 'R-0603 | '1 | 'R5 | 'RES-1K |  | 'YES",
               "'1 | '10K | 'R-0603 | '1 | 'R9 | 'RES |  | 'YES",
               "'2 | '10K | 'R-0603 | '1 | 'R1 | 'RES |  | 'YES"}));
  EXPECT_EQ(sheet(1)->range(QStringLiteral("E4"))->value(), Value("R9,R1"));
}

TEST_F(CreateConversion, LayoutSourceGetsItsSortCellsBack) {
  tool_.source = QStringLiteral("Layout");
  writeList(tableOf({{"No.", "Value", "PartDecal", "Qty", "RefDes", "Comment", "Pins", "layer",
                      "Orient.", "X", "Y", "SMD", "Glued"},
                     {"1", "10K", "0603", "1", "R1", "10K", 2, "Top", 90, 100, 200, "Yes", "No"}}),
            6);
  转换(ctx_, tool_);

  auto list = sheet(2);
  EXPECT_EQ(list->range(QStringLiteral("I1"))->value(), Value("Orient."));
  EXPECT_EQ(list->range(QStringLiteral("J1"))->value(), Value("X"));
  EXPECT_EQ(list->range(QStringLiteral("I2"))->value(), Value(90));
  // Pins, layer, Orient. and X give way to the marks and sort keys; Y to Glued are not carried.
  EXPECT_EQ(describe(block(*sheet(3), 2, 13)),
            (S{"'No. | 'Value | 'PartDecal | 'Qty | 'RefDes | 'Part Type | 'V-Change | "
               "'D-Change |  |  |  |  | ",
               "'1 | '10K | 'R-0603 | '1 | 'R1 | '10K |  | 'YES |  |  |  |  | "}));
}

// The workbook source hands over the user's workbook with new sheets at 1 and 3 around the list;
// the user's own sheets behind them are left as they are.
TEST_F(CreateConversion, WorkbookSourceLeavesTheSheetsBehindTheReportsAlone) {
  tool_.source = QStringLiteral("Excel");
  writeList(tableOf({{"No.", "Value", "PartDecal", "Qty", "RefDes", "Note"},
                     {"1", "10K", "0603", "1", "R1", "mine"}}),
            6);
  auto workbook = app_->activeWorkbook();
  for (const char* name : {"Mine1", "Mine3"}) {
    sheets::SheetAddArguments behindLast;
    behindLast.after = sheet(workbook->sheets()->count());
    workbook->sheets()->add(behindLast)->setName(QLatin1String(name));
  }
  sheet(4)->range(QStringLiteral("A1"))->setValue(Value("keep"));
  sheet(5)->range(QStringLiteral("Z9"))->setValue(Value("keep too"));
  sheet(2)->select();
  转换(ctx_, tool_);

  QStringList names;
  for (int i = 1; i <= workbook->sheets()->count(); ++i) names << sheet(i)->name();
  EXPECT_EQ(names, (QStringList{"BOM Report", "List Report", "Change Report", "Mine1", "Mine3"}));
  EXPECT_EQ(sheet(4)->range(QStringLiteral("A1"))->value(), Value("keep"));
  EXPECT_EQ(sheet(5)->range(QStringLiteral("Z9"))->value(), Value("keep too"));
  EXPECT_EQ(sheet(2)->range(QStringLiteral("F2"))->value(), Value("mine"));
  EXPECT_EQ(sheet(3)->range(QStringLiteral("F2"))->value(), Value());
  EXPECT_EQ(sheet(1)->range(QStringLiteral("E3"))->value(), Value("R1"));
}

// The workbook source counts its parts down to the last value of column A; a row below it (a
// value left in another column) is no part, in the list the reader made nor in the reports.
TEST_F(CreateConversion, WorkbookSourceConvertsOnlyTheRowsTheReaderCounted) {
  tool_.source = QStringLiteral("Excel");
  writeList(tableOf({{"No.", "Value", "PartDecal", "Qty", "RefDes"},
                     {"1", "10K", "0603", "1", "R1"},
                     {"", "22pF", "0603", "1", "C3"}}),
            5);
  tool_.partCount = 1;
  tool_.lastRow = 2;
  转换(ctx_, tool_);

  EXPECT_EQ(describe(block(*sheet(3), 3, 5)),
            (S{"'No. | 'Value | 'PartDecal | 'Qty | 'RefDes", "'1 | '10K | 'R-0603 | '1 | 'R1",
               " |  |  |  | "}));
  EXPECT_EQ(describe(block(*sheet(1), 4, 5)),
            (S{"'No | 'Value | 'Decal | 'QTY | 'Name", "'Resister |  |  | 1 | ",
               "1 | '10K | 'R-0603 | 1 | 'R1", "'Total: |  |  | 1 | "}));
  EXPECT_EQ(sheet(2)->range(QStringLiteral("E3"))->value(), Value("C3"));
}

// A report workbook of an earlier run made the source: names the sheets behind the reports
// already hold stay theirs, and the new reports take the next free "(2)", "(3)", ... as a
// spreadsheet names a copied sheet; what sheets 1 to 3 were called is given up.
TEST_F(CreateConversion, ReportNamesTakenByOtherSheetsGetANumber) {
  struct Case {
    QStringList before;  // every sheet, in order; sheet 2 holds the list
    QStringList after;
  };
  const Case cases[] = {
      {{"Sheet4", "BOM Report", "Sheet5", "List Report", "Change Report"},
       {"BOM Report", "List Report (2)", "Change Report (2)", "List Report", "Change Report"}},
      {{"Sheet4", "Data", "Sheet5", "bom report", "BOM Report (2)"},
       {"BOM Report (3)", "List Report", "Change Report", "bom report", "BOM Report (2)"}},
      // the first three hold each other's new names
      {{"List Report", "Change Report", "BOM Report"},
       {"BOM Report", "List Report", "Change Report"}},
  };
  for (const Case& c : cases) {
    tool_.source = QStringLiteral("Excel");
    writeList(
        tableOf({{"No.", "Value", "PartDecal", "Qty", "RefDes"}, {"1", "10K", "0603", "1", "R1"}}),
        5);
    auto all = app_->activeWorkbook()->sheets();
    while (all->count() < c.before.size()) {
      sheets::SheetAddArguments behindLast;
      behindLast.after = all->item(all->count());
      all->add(behindLast);
    }
    for (int i = 1; i <= all->count(); ++i) sheet(i)->setName(QStringLiteral("tmp%1").arg(i));
    for (int i = 1; i <= all->count(); ++i) sheet(i)->setName(c.before[i - 1]);
    sheet(2)->select();
    tool_.spreadsheetApp = app_;
    转换(ctx_, tool_);

    QStringList names;
    for (int i = 1; i <= all->count(); ++i) names << sheet(i)->name();
    EXPECT_EQ(names, c.after) << c.before.join(u',').toStdString();
    EXPECT_EQ(sheet(1)->range(QStringLiteral("E3"))->value(), Value("R1"));
  }
}

TEST_F(CreateConversion, DesignatorOrderLeavesTheScratchColumnEmpty) {
  app_->workbooks()->add();
  auto list = sheet(3);
  list->range(QStringLiteral("A1:F1"))->setValue(tableOf({{"No.", "V", "C", "Q", "E", "F"}}));
  list->range(QStringLiteral("A2"))
      ->resize(6, 17)
      ->setValue(
          tableOf({{1, "a", "P2", 1, "R10", "x", "", "", "", "", "", "", "", "", "", "", 1},
                   {2, "b", "P1", 1, "", "x", "", "", "", "", "", "", "", "", "", "", 2},
                   {3, "c", "P1", 1, "2R1", "x", "", "", "", "", "", "", "", "", "", "", 3},
                   {4, "d", "P1", 1, "R1", "x", "", "", "", "", "", "", "", "", "", "", 4},
                   {5, "e", "P1", 1, "C5", "x", "", "", "", "", "", "", "", "", "", "", 5},
                   {6, "f", "P1", 1, "12", "x", "", "", "", "", "", "", "", "", "", "", 6}}));
  tool_.lastRow = 7;
  ref(ctx_, tool_);

  const ValueTable rows = block(*list, 7, 17);
  QStringList order;
  for (int r = 2; r <= 7; ++r) {
    order << cellText(rows.at(r, 5)) + u'/' + numberToText(rows.at(r, 17).number());
    EXPECT_TRUE(rows.at(r, 6).isEmpty());
  }
  EXPECT_EQ(order, (QStringList{"12/6", "C5/5", "2R1/3", "R1/4", "R10/1", "/2"}));
  EXPECT_EQ(rows.at(1, 6), Value("F"));
}

// The conversion orders its list in memory exactly as ref's sort of the sheet does: the same
// ranks, and equal ranks by designator text (any case), then footprint; no designator last.
TEST_F(CreateConversion, InMemoryDesignatorOrderIsTheSheetSortsOrder) {
  const std::vector<std::vector<std::pair<const char*, const char*>>> lists = {
      {{"R10", "P"}, {"", "P"}, {"2R1", "P"}, {"R1", "P"}, {"C5", "P"}, {"12", "P"}},
      {{"r1", "B"}, {"R1", "A"}, {"1R1", "A"}, {"R1", "C"}, {"U1A", "A"}, {"U1", "A"}},
      {{"IC100", "A"}, {"IC99", "A"}, {"C01", "A"}, {"C1", "A"}, {"R1-2", "A"}, {"R1-10", "A"}},
      {{"", "B"}, {"", "A"}, {"RN1", "A"}, {"R1", "A"}, {"9", "A"}, {"R", "A"}},
  };
  for (const auto& list : lists) {
    app_->workbooks()->add();
    const int rows = static_cast<int>(list.size());
    ValueTable table(rows + 1, 17);
    ChangeReportKeys keys;
    for (int i = 0; i < rows; ++i) {
      table.at(i + 2, 1) = Value(i + 1);
      table.at(i + 2, 3) = Value(list[i].second);
      if (*list[i].first) table.at(i + 2, 5) = Value(list[i].first);
      keys.designators.push_back(table.at(i + 2, 5));
      keys.footprints.push_back(table.at(i + 2, 3));
      keys.sort1.emplace_back();
      keys.sort2.emplace_back();
      keys.values.emplace_back();
    }
    sheet(3)->range(QStringLiteral("A1"))->resize(rows + 1, 17)->setValue(table);
    tool_.lastRow = rows + 1;
    ref(ctx_, tool_);

    const ValueTable sorted = block(*sheet(3), rows + 1, 17);
    std::vector<std::size_t> bySheet;
    for (int r = 2; r <= rows + 1; ++r) {
      bySheet.push_back(static_cast<std::size_t>(sorted.at(r, 1).number()) - 1);
    }
    EXPECT_EQ(changeReportOrder(keys, true), bySheet) << list.front().first;
  }
}

}  // namespace
}  // namespace partwright::convert::testing
