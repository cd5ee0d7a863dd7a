/*
 * Runs the whole part report on boards built from short part rows, then compares the spreadsheet
 * cells, the conversion list file, the dialogs and the status texts. run() takes the grouping mode
 * and the answers to the questions; Yes to the second splits the report into blocks, No gives one
 * list. Where a run stops early, the tests check what it has left behind: dialogs, a started
 * spreadsheet, files. A last table covers the file name of the conversion list.
 */
#include "part_report_fixture.h"
#include "partreport/conversion_list.h"

#include <QJsonArray>
#include <QJsonObject>

namespace partwright::partreport::testing {
namespace {

using ui::Answer;

TEST_F(PartReportTest, ConversionListBytesAndStatusText) {
  startLayout({{"R1", "100", "R0603"},
               {"R2", "4k7", "R0603"},
               {"U1", "LM358", "SO8"},
               {"R123456789ABCDE", "1K", "R0603"}},
              QStringLiteral("板子 v2.pcb"));
  run(GroupingMode::smdFlag(), {Answer::Yes, Answer::No});

  // Only the resistors get a line; U1 does not. The columns are 15, 20 and 20 characters wide, so
  // a 15-character name leaves no gap before its value. The last column is not a plain text
  // comparison: 100 becoming 100R says No, 4K7 becoming 4.7K says Yes.
  const QByteArray expected =
      QStringLiteral(
          "Part List of Conversion for 板子 v2.pcb on 2026-03-01 09:30:00\r\n"
          "\r\n"
          "Part           Value               TrueValue           Changed\r\n")
          .toUtf8() +
      QByteArray(60, '-') +
      "\r\n"
      "R1             100                 100R                No\r\n"
      "R2             4K7                 4.7K                Yes\r\n"
      "R123456789ABCDE1K                  1K                  No\r\n";
  EXPECT_EQ(homeFileBytes(QStringLiteral("板子 v2.rep")), expected);
  EXPECT_EQ(desktop_.viewerFiles(), QStringList{homeFile(QStringLiteral("板子 v2.rep"))});
  EXPECT_EQ(statuses_, (std::vector<QString>{QStringLiteral("Generating report..."), QString()}));
}

// 4K7 and 4700 both become 4.7K and share a line that shows the first part's value. Resistors go
// by size, so 4.7K stands before 10K, while crystals go by text, so 12MHz stands before 8MHz.
// Decals are compared with case: SOD and sod stay apart.
TEST_F(PartReportTest, SectionsSortAndMergeLines) {
  settings_.values[Setting::RefDesSeparator] = QStringLiteral("+");
  startLayout({{"C1", "104", "C0603"},
               {"C2", "104", "C0402"},
               {"Y1", "8MHz", "HC49"},
               {"Y2", "12MHz", "HC49"},
               {"Y3", "", "HC49"},
               {"R1", "4K7", "R0603"},
               {"R2", "4700", "R0603"},
               {"R3", "10K/5%", "R0603"},
               {"R4", "10K/1%", "R0603"},
               {"R5", "10K", "R0603"},
               {"R6", "?", "R0603"},
               {"R7", "0", "R0603"},
               {"D1", "X", "SOD"},
               {"Q1", "X", "SOD"},
               {"D2", "X", "sod"},
               {"U1", "A", "SO8"}});
  run(GroupingMode::smdFlag(), {Answer::Yes, Answer::No});

  const std::vector<std::string> expected = {
      " Part Report (BaseOption) for board.pcb on 2026-03-01 09:30:00||||||",
      "Index|Part ID|Description|Value|Decal|QTY|Name",
      "Chips|||||1|",
      "1||A|A|SO8|1|U1",
      "Resisters|||||7|",
      "2||?R|?|R-0603|2|R6+R7",
      "3||4.7K|4K7|R-0603|2|R1+R2",
      "4||10K|10K|R-0603|1|R5",
      "5||10K/1%|10K/1%|R-0603|1|R4",
      "6||10K/5%|10K/5%|R-0603|1|R3",
      "Capacitors|||||2|",
      "7||100nF|104|C-0402|1|C2",
      "8||100nF|104|C-0603|1|C1",
      "Diodes|||||2|",
      "9||X|X|SOD|1|D1",
      "10||X|X|sod|1|D2",
      // The line last touched is D1's, of another class: Q1 gets a line of its own.
      "Triodes|||||1|",
      "11||X|X|SOD|1|Q1",
      "Crystals|||||3|",
      "12||||HC49|1|Y3",
      "13||12MHz|12MHz|HC49|1|Y2",
      "14||8MHz|8MHz|HC49|1|Y1",
      "||||||",
      " Design Part Count: 16||||||",
  };
  EXPECT_EQ(reportRows(24), expected);
}

// The index runs on across blocks, from 2 to 3 here, and does not start again. R1 and R2 merge
// although J1 stands between them in the input.
TEST_F(PartReportTest, SplitBlocksNumberOnAndCarryTheirHeaderFills) {
  startLayout({{"U1", "LM358", "SO8", 1, true},
               {"R1", "10K", "R0603", 1, true},
               {"J1", "HDR", "HDR2", 1, false},
               {"R2", "10K", "R0603", 1, true}});
  run(GroupingMode::smdFlag(), {Answer::Yes, Answer::Yes});

  const std::vector<std::string> expected = {
      " Part Report (BaseOption) for board.pcb on 2026-03-01 09:30:00||||||",
      "Index|Part ID|Description|Value|Decal|QTY|Name",
      "SMT Part|||||3|",
      "Chips|||||1|",
      "1||LM358|LM358|SO8|1|U1",
      "Resisters|||||2|",
      "2||10K|10K|R-0603|2|R1,R2",
      "DIP Part|||||1|",
      "Connectors|||||1|",
      "3||HDR|HDR|HDR2|1|J1",
      "||||||",
      " Design Part Count: 4||||||",
  };
  EXPECT_EQ(reportRows(12), expected);
  const auto fill = [this](int row) { return sheet(1)->rows(row)->interior()->colorIndex(); };
  // Block headers have fill 22 and section headers 33. Sheet rows count from 1 but the vector from
  // 0, so row 3 is expected[2], "SMT Part", and row 8 is expected[7], "DIP Part".
  EXPECT_EQ(fill(3), 22);
  EXPECT_EQ(fill(8), 22);
  EXPECT_EQ(fill(4), 33);
  EXPECT_EQ(fill(9), 33);
  EXPECT_TRUE(sheet(1)->range(QStringLiteral("A1"))->mergeCells());
  EXPECT_EQ(sheet(1)->columns(QStringLiteral("G"))->columnWidth(), 30);
}

// No part belongs to the first pass, so it writes no header of its own and the DIP block starts in
// row 3, with the index at 1.
TEST_F(PartReportTest, EmptyFirstPassLeavesTheSecondBlockUnderTheHeaderRow) {
  startLayout({{"J1", "HDR", "HDR2", 1, false}, {"SW1", "KEY", "SW6", 1, false}});
  run(GroupingMode::smdFlag(), {Answer::Yes, Answer::Yes});

  const std::vector<std::string> expected = {
      " Part Report (BaseOption) for board.pcb on 2026-03-01 09:30:00||||||",
      "Index|Part ID|Description|Value|Decal|QTY|Name",
      "DIP Part|||||2|",
      "Connectors|||||1|",
      "1||HDR|HDR|HDR2|1|J1",
      "Switchs|||||1|",
      "2||KEY|KEY|SW6|1|SW1",
      "||||||",
      " Design Part Count: 2||||||",
  };
  EXPECT_EQ(reportRows(9), expected);
}

// Both layers are called Top, so the two passes have the same key. The first takes the parts of
// both layers; the second must not list them again, which is why the blank row follows directly.
TEST_F(PartReportTest, EqualLayerKeysGiveOneBlock) {
  startLayout({{"R1", "10K", "R0603", 1}, {"U1", "LM358", "SO8", 2}}, QStringLiteral("b.pcb"), {},
              {QJsonObject{{"number", 1}, {"name", "Top"}, {"type", 1}},
               QJsonObject{{"number", 2}, {"name", "Top"}, {"type", 1}}});
  run(GroupingMode::layer(), {Answer::Yes, Answer::Yes});

  const std::vector<std::string> rows = reportRows(10);
  EXPECT_EQ(rows[2], "Top Layer|||||2|");
  EXPECT_EQ(rows[3], "Chips|||||1|");
  EXPECT_EQ(rows[5], "Resisters|||||1|");
  EXPECT_EQ(rows[6], "2||10K|10K|R-0603|1|R1");
  EXPECT_EQ(rows[7], "||||||");
  EXPECT_EQ(rows[8], " Design Part Count: 2||||||");
}

// R2 lies on Bottom, which gives no key, so it has no block; the total of 3 still counts it with
// R1 and the jumper.
TEST_F(PartReportTest, PartsOnNoKeyLayerAreInNoBlockButCounted) {
  // One routing layer: the second pass key is empty and takes no row with a layer name.
  startLayout({{"R1", "10K", "R0603", 1}, {"R2", "1K", "R0603", 2}}, QStringLiteral("b.pcb"),
              QJsonArray{QJsonObject{{"name", "JMP1"}, {"length", 300}}},
              {QJsonObject{{"number", 1}, {"name", "Top"}, {"type", 1}},
               QJsonObject{{"number", 2}, {"name", "Bottom"}, {"type", 0}}});
  run(GroupingMode::layer(), {Answer::Yes, Answer::Yes});

  const std::vector<std::string> rows = reportRows(10);
  EXPECT_EQ(rows[2], "Top Layer|||||2|");
  EXPECT_EQ(rows[3], "Resisters|||||1|");
  EXPECT_EQ(rows[4], "1||10K|10K|R-0603|1|R1");
  EXPECT_EQ(rows[5], "Jumpers|||||1|");
  // The jumper's length fills Description, Value and Decal.
  EXPECT_EQ(rows[6], "2||300|300|300|1|JMP1");
  EXPECT_EQ(rows[8], " Design Part Count: 3||||||");
}

// Both questions are asked before the empty board ends the run, and a jumper alone does not count
// as a component.
TEST_F(PartReportTest, BoardWithoutComponentsStartsNoSpreadsheet) {
  startLayout({}, QStringLiteral("b.pcb"), QJsonArray{QJsonObject{{"name", "JMP1"}}});
  run(GroupingMode::smdFlag(), {Answer::Yes, Answer::Yes});

  EXPECT_EQ(prompts_.dialogs().size(), 2u);
  EXPECT_EQ(desktop_.runningSpreadsheet(), nullptr);
  EXPECT_TRUE(QDir(home_.path()).isEmpty());
  EXPECT_TRUE(statuses_.empty());
}

TEST_F(PartReportTest, QuestionsAnsweredOtherwiseEndQuietly) {
  startLayout({{"R1", "10K", "R0603"}});
  run(GroupingMode::smdFlag(), {Answer::Cancel});
  EXPECT_EQ(prompts_.dialogs().size(), 1u);
  run(GroupingMode::layer(), {Answer::No, Answer::Cancel});
  // The dialog list spans both runs: one question in the first, two in the second, where No leads
  // on to the next question and Cancel ends it.
  EXPECT_EQ(prompts_.dialogs().size(), 3u);
  EXPECT_EQ(desktop_.runningSpreadsheet(), nullptr);
  EXPECT_TRUE(QDir(home_.path()).isEmpty());
}

TEST_F(PartReportTest, LayoutNotRunningAsksNothing) {
  run(GroupingMode::smdFlag(), {});
  EXPECT_TRUE(prompts_.dialogs().empty());
  EXPECT_EQ(desktop_.runningSpreadsheet(), nullptr);
}

// The decal read fails after the spreadsheet has been started but before a workbook is added or a
// status is set. The third answer closes the error message.
TEST_F(PartReportTest, PlacementListFailureStopsWithMessage) {
  startLayout({{"R1", "10K", "R0603"}});
  layoutProgram().callLog().failCall(QStringLiteral("Component.Decal"), 1004);
  run(GroupingMode::smdFlag(), {Answer::Yes, Answer::No, Answer::Ok});

  ASSERT_EQ(prompts_.dialogs().size(), 3u);
  const ui::DialogRecord& message = prompts_.dialogs()[2];
  EXPECT_EQ(message.title, QStringLiteral("Partwright"));
  EXPECT_EQ(message.buttons, ui::Buttons::OK);
  EXPECT_TRUE(
      message.text.startsWith(QStringLiteral("The placement list could not be written:\n")));
  // Nothing of an earlier or a half-read board is reported.
  EXPECT_EQ(desktop_.runningSpreadsheet()->workbooks()->count(), 0);
  EXPECT_TRUE(QDir(home_.path()).isEmpty());
  EXPECT_TRUE(statuses_.empty());
}

// 1.2.3 cannot be read as a number, so the run breaks at R2: R1 is in the list and the sheet, R3
// is never reached. The status is still cleared.
TEST_F(PartReportTest, FailureWhileBuildingKeepsLinesSoFar) {
  startLayout({{"R1", "10K", "R0603"}, {"R2", "1.2.3", "R0603"}, {"R3", "1K", "R0603"}});
  run(GroupingMode::smdFlag(), {Answer::Yes, Answer::No, Answer::Ok});

  ASSERT_EQ(prompts_.dialogs().size(), 3u);
  const ui::DialogRecord& message = prompts_.dialogs()[2];
  EXPECT_EQ(message.title, QStringLiteral("Error Running Excel"));
  EXPECT_EQ(message.text, QStringLiteral("Type mismatch"));
  EXPECT_EQ(message.icon, ui::Icon::Exclamation);
  EXPECT_EQ(statuses_, (std::vector<QString>{QStringLiteral("Generating report..."), QString()}));
  EXPECT_TRUE(desktop_.viewerFiles().isEmpty());
  const QByteArray list = homeFileBytes(QStringLiteral("board.rep"));
  EXPECT_TRUE(list.endsWith("R1             10K                 10K                 No\r\n"));
  const std::vector<std::string> rows = reportRows(4);
  // The count is 2 because R2 was counted before it failed. The sheet stays as far as it had got:
  // the total in row 1, no title, and no index on R1's line.
  EXPECT_EQ(rows[0], " Design Part Count: 2||||||");
  EXPECT_EQ(rows[2], "||10K|10K|R-0603|1|R1");
  EXPECT_EQ(rows[3], "||||||");
}

TEST_F(PartReportTest, SecondRunLeavesTheFirstWorkbook) {
  startLayout({{"R1", "10K", "R0603"}});
  run(GroupingMode::smdFlag(), {Answer::Yes, Answer::No});
  const auto first = desktop_.runningSpreadsheet()->activeWorkbook();
  // Read before the second run, which has to add its own workbook and not write over this one.
  const QString firstTitle = cellText(first->sheets()->item(1)->cells(1, 1)->value());
  run(GroupingMode::layer(), {Answer::Yes, Answer::No});
  EXPECT_EQ(desktop_.runningSpreadsheet()->workbooks()->count(), 2);
  EXPECT_EQ(cellText(first->sheets()->item(1)->cells(1, 1)->value()), firstTitle);
}

// An ending is cut only when the last dot has something on both sides, so "board." and ".pcb" stay
// whole; "x.pcb-old" is not cut either. Folders are dropped with either slash, characters such as
// * ? and tab each become an underscore, and a name with nothing left becomes default.
TEST(ConversionListName, DesignNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"board.pcb", "board.rep"},
      {"ab", "ab.rep"},
      {"", "default.rep"},
      {"a.b.pcb", "a.b.rep"},
      {"v1.2", "v1.rep"},
      {"board.", "board..rep"},
      {".pcb", ".pcb.rep"},
      {"x.pcb-old", "x.pcb-old.rep"},
      {"C:\\designs\\b.pcb", "b.rep"},
      {"../../etc/passwd", "passwd.rep"},
      {"dir/", "default.rep"},
      {"a*b?<c>|\"d\".pcb", "a_b__c___d_.rep"},
      {"tab\there.pcb", "tab_here.rep"},
      {"板子.pcb", "板子.rep"},
  };
  for (const auto& [name, file] : cases) {
    EXPECT_EQ(conversionListFileName(QString::fromUtf8(name)), QString::fromUtf8(file)) << name;
  }
}

}  // namespace
}  // namespace partwright::partreport::testing
