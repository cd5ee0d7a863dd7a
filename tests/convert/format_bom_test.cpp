/*
 * Drives FormatBOM through the conversion fixture and checks the sheet it builds from a BOM
 * Report, the column count it keeps and the refusals it shows. A typical test writes the report,
 * queues the replies to the dialogs, and only then calls FormatBOM, which takes those replies
 * while it runs. An accepted run puts the new sheet in front, so the report that was sheet(1) is
 * sheet(2) from then on. Refusals are recognised by the text of the last dialog.
 */
#include "convert/format_bom.h"

#include "automation/spreadsheet/borders.h"
#include "conversion_fixture.h"

namespace partwright::convert::testing {
namespace {

using S = std::vector<std::string>;

// The colour number keeps red in its lowest byte: 255 + 100 * 256 + 100 * 65536 = 6579455.
constexpr int kRed = 6579455;  // RGB(255, 100, 100)

class SpecialBom : public ConversionTest {
 protected:
  // A small BOM Report as Create leaves it: a class title, a line of twelve designators, a line
  // of one, the total.
  void writeReport() {
    app_->workbooks()->add();
    auto report = sheet(1);
    report->setName(QStringLiteral("BOM Report"));
    // The text format has to be in place before the values go in, since a spreadsheet may turn
    // "13" typed into a General cell into a number. The tests expect '13, the form in which
    // describe shows text.
    report->columns(QStringLiteral("A:E"))->setNumberFormat(QStringLiteral("@"));
    report->range(QStringLiteral("A1:E5"))
        ->setValue(tableOf({{"No", "Value", "Decal", "QTY", "Name"},
                            {"Resister", Value(), Value(), "13", Value()},
                            {"1", "10K", "R-0603", "12", "R1,R2,R3,R4,R5,R6,R7,R8,R9,R10,R11,R12"},
                            {"2", "1K", "R-0603", "1", "R13"},
                            {"Total:", Value(), Value(), "13", Value()}}));
  }

  // Button answers and the typed column count go into separate queues, so both can be filled
  // before the run. An empty optional queues a reply without any text.
  void answer(std::initializer_list<ui::Answer> answers, std::optional<QString> columns) {
    for (ui::Answer a : answers) prompts_.queueAnswer(a);
    prompts_.queueInput(std::move(columns));
  }

  // Gives the names from the front sheet to the back; items count from 1, so the loop includes
  // count() itself.
  std::vector<QString> sheetNames() {
    std::vector<QString> names;
    const auto all = app_->activeWorkbook()->sheets();
    for (int i = 1; i <= all->count(); ++i) names.push_back(all->item(i)->name());
    return names;
  }

  // Needs at least one recorded dialog, because back() on an empty list is undefined.
  QString lastMessage() const { return prompts_.dialogs().back().text; }
};

TEST_F(SpecialBom, ReflowsTheReportIntoAFrontSheet) {
  writeReport();
  // Five designators a line cut R1 to R12 into 5 + 5 + 2, so that part fills rows 3 to 5, R13
  // moves to row 6 and the total to row 7.
  answer({ui::Answer::Yes}, QStringLiteral("5"));
  FormatBOM(ctx_, tool_);

  EXPECT_EQ(sheetNames(), (std::vector<QString>{"Special BOM", "BOM Report", "Sheet2", "Sheet3"}));
  auto special = sheet(1);
  EXPECT_EQ(app_->activeSheet()->name(), QStringLiteral("Special BOM"));
  // The block is one column wider than the table, A to I, so a designator spilling into J would
  // show up.
  EXPECT_EQ(describe(block(*special, 7, 10)),
            (S{"'No | 'Value | 'Decal | 'QTY | 'Name |  |  |  |  | ",
               "'Resister |  |  | '13 |  |  |  |  |  | ",
               "'1 | '10K | 'R-0603 | '12 | 'R1 | 'R2 | 'R3 | 'R4 | 'R5 | ",
               " |  |  |  | 'R6 | 'R7 | 'R8 | 'R9 | 'R10 | ", " |  |  |  | 'R11 | 'R12 |  |  |  | ",
               "'2 | '1K | 'R-0603 | '1 | 'R13 |  |  |  |  | ",
               "'Total: |  |  | '13 |  |  |  |  |  | "}));
  EXPECT_EQ(special->range(QStringLiteral("E1"))->mergeArea()->address(), "$E$1:$I$1");
  // The four cells that describe the part span its three designator lines.
  for (const char* column : {"A", "B", "C", "D"}) {
    EXPECT_EQ(special->range(QString(column) + "3")->mergeArea()->address(),
              QString("$%1$3:$%1$5").arg(column));
  }
  // R13 fits on one line, so its cells must stay unmerged.
  EXPECT_FALSE(special->range(QStringLiteral("A6"))->mergeCells());
  EXPECT_EQ(tool_.refColumnsPerLine, 5);
  // partCount comes out as the rows of the finished sheet, not the parts: header 1, class title 1,
  // R1 to R12 3, R13 1, total 1.
  EXPECT_EQ(tool_.partCount, 7);

  // Title and total rows are red and bold across A to I; the header and the lines are not.
  for (const char* cell : {"A2", "I2", "A7", "I7"}) {
    EXPECT_EQ(special->range(cell)->interior()->color(), kRed) << cell;
    EXPECT_TRUE(special->range(cell)->font()->bold()) << cell;
  }
  // J is the first column past the table, and row 4 is a designator line; neither may take the
  // fill of the title rows.
  EXPECT_NE(special->range(QStringLiteral("J2"))->interior()->color(), kRed);
  EXPECT_NE(special->range(QStringLiteral("E4"))->interior()->color(), kRed);
  EXPECT_EQ(special->range(QStringLiteral("A1"))->interior()->color(), 16500000);
  EXPECT_EQ(special->range(QStringLiteral("I9"))->numberFormat(), QStringLiteral("@"));
  EXPECT_EQ(special->range(QStringLiteral("J9"))->numberFormat(), QStringLiteral("General"));
  EXPECT_EQ(special->range(QStringLiteral("H4"))->font()->size(), 9);
  EXPECT_TRUE(special->range(QStringLiteral("H4"))->wrapText());
  EXPECT_TRUE(special->autoFilterMode());
  EXPECT_EQ(special->range(QStringLiteral("I7"))->borders()->weight(), sheets::border::Thin);
  // The alert switch belongs to the application and outlives the call, so it must be on again when
  // the run ends.
  EXPECT_TRUE(app_->displayAlerts());
}

// E is column 5, so twenty designator columns end at 5 + 20 - 1 = 24, which is X.
TEST_F(SpecialBom, TwentyColumnsReachX) {
  writeReport();
  answer({ui::Answer::Yes}, QStringLiteral("20"));
  FormatBOM(ctx_, tool_);
  auto special = sheet(1);
  EXPECT_EQ(special->range(QStringLiteral("E1"))->mergeArea()->address(), "$E$1:$X$1");
  EXPECT_EQ(special->range(QStringLiteral("X2"))->interior()->color(), kRed);
  EXPECT_NE(special->range(QStringLiteral("Y2"))->interior()->color(), kRed);
  EXPECT_EQ(special->range(QStringLiteral("X3"))->numberFormat(), QStringLiteral("@"));
  // With twenty columns the twelve designators fit on one line: the twelfth lands in column 5 + 11
  // = 16, which is P, and nothing in row 3 needs merging.
  EXPECT_EQ(special->range(QStringLiteral("P3"))->value(), Value("R12"));
  EXPECT_FALSE(special->range(QStringLiteral("A3"))->mergeCells());
  // The lines fill E to P only; the table's borders still reach the merged header's last column.
  for (const char* cell : {"Q1", "X3", "X5"}) {
    EXPECT_NE(special->range(cell)->borders()->lineStyle(), sheets::border::LineStyleNone) << cell;
  }
  EXPECT_EQ(special->range(QStringLiteral("Z3"))->borders()->lineStyle(),
            sheets::border::LineStyleNone);
}

struct AnswerCase {
  std::optional<QString> answer;
  int kept;       // RefColumnsPerLine before the run
  int columns;    // 0: refused with the range message
  int keptAfter;  // RefColumnsPerLine after it
};

class SpecialBomAnswers : public SpecialBom, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(SpecialBomAnswers, OnlyAnAcceptedAnswerIsKept) {
  const AnswerCase& c = GetParam();
  writeReport();
  // Set before the run because it is the fallback when the reply holds no text.
  tool_.refColumnsPerLine = c.kept;
  answer({ui::Answer::Yes}, c.answer);
  // A refused count brings up one more dialog, the range message, which needs its own answer.
  if (c.columns == 0) prompts_.queueAnswer(ui::Answer::Ok);
  FormatBOM(ctx_, tool_);
  EXPECT_EQ(tool_.refColumnsPerLine, c.keptAfter);
  if (c.columns == 0) {
    EXPECT_EQ(lastMessage(), QStringLiteral("参数设置错误!        "));
    EXPECT_EQ(prompts_.dialogs().back().icon, ui::Icon::Information);
    // The refusal comes before any sheet is added, so the report is still in front.
    EXPECT_EQ(sheetNames().front(), QStringLiteral("BOM Report"));
    return;
  }
  ASSERT_EQ(sheetNames().front(), QStringLiteral("Special BOM"));
  const QString header = sheet(1)->range(QStringLiteral("E1"))->mergeArea()->address();
  // 68 is the code of "D", the column before the first designator column. Six columns give 68 + 6
  // = 74, "J", so the header spans E to J. The sum yields a single letter only up to Z, which the
  // accepted counts never pass.
  EXPECT_EQ(header, QString("$E$1:$%1$1").arg(QChar(68 + c.columns)));
}

// 4 and 21 lie just outside the accepted range, whose ends 5 and 20 are used by the tests above.
// "5.5" is rounded to 6 and the blanks around 7 are ignored. A missing or empty reply falls back
// on the kept count, so it passes with 8 or 12 but is refused with 0, and a refusal leaves the
// kept count as it was.
INSTANTIATE_TEST_SUITE_P(Answers, SpecialBomAnswers,
                         ::testing::Values(AnswerCase{QStringLiteral("4"), 0, 0, 0},
                                           AnswerCase{QStringLiteral("21"), 8, 0, 8},
                                           AnswerCase{QStringLiteral("5.5"), 0, 6, 6},
                                           AnswerCase{QStringLiteral(" 7 "), 0, 7, 7},
                                           AnswerCase{QStringLiteral("abc"), 0, 0, 0},
                                           AnswerCase{std::nullopt, 8, 8, 8},
                                           AnswerCase{QStringLiteral(""), 12, 12, 12},
                                           AnswerCase{std::nullopt, 0, 0, 0}));

TEST_F(SpecialBom, ASecondRunRebuildsFromTheReportUnderIt) {
  writeReport();
  answer({ui::Answer::Yes}, QStringLiteral("5"));
  FormatBOM(ctx_, tool_);
  // The front sheet is now the result of the first run. The second must replace it and read the
  // report behind it, so there are still four sheets and R11, not R6, opens the second line.
  answer({ui::Answer::Yes}, QStringLiteral("10"));
  FormatBOM(ctx_, tool_);
  EXPECT_EQ(sheetNames(), (std::vector<QString>{"Special BOM", "BOM Report", "Sheet2", "Sheet3"}));
  EXPECT_EQ(
      describe(block(*sheet(1), 5, 5)),
      (S{"'No | 'Value | 'Decal | 'QTY | 'Name", "'Resister |  |  | '13 | ",
         "'1 | '10K | 'R-0603 | '12 | 'R1", " |  |  |  | 'R11", "'2 | '1K | 'R-0603 | '1 | 'R13"}));
}

TEST_F(SpecialBom, AGapInColumnAEndsTheBom) {
  writeReport();
  // Emptying the number of the second part cuts off that part and the total, although their other
  // cells are still filled.
  sheet(1)->range(QStringLiteral("A4"))->setValue(Value());
  answer({ui::Answer::Yes}, QStringLiteral("5"));
  FormatBOM(ctx_, tool_);
  // Header, class title and the three lines of R1 to R12 remain: 1 + 1 + 3 = 5.
  EXPECT_EQ(tool_.partCount, 5);
  EXPECT_TRUE(sheet(1)->range(QStringLiteral("A6"))->value().isEmpty());
}

TEST_F(SpecialBom, AnEmptySecondRowChangesNothing) {
  writeReport();
  answer({ui::Answer::Yes}, QStringLiteral("5"));
  FormatBOM(ctx_, tool_);
  // The report is the second sheet by now. Only its header stays, so the next run finds nothing to
  // lay out and must leave the earlier Special BOM in place.
  sheet(2)->range(QStringLiteral("A2:E5"))->clearContents();
  answer({ui::Answer::Yes}, QStringLiteral("5"));
  FormatBOM(ctx_, tool_);
  EXPECT_EQ(sheetNames().front(), QStringLiteral("Special BOM"));
  EXPECT_EQ(sheet(1)->range(QStringLiteral("E3"))->value(), Value("R1"));
  EXPECT_TRUE(app_->displayAlerts());
}

TEST_F(SpecialBom, ABlankFirstSheetIsReported) {
  app_->workbooks()->add();
  answer({ui::Answer::Yes, ui::Answer::Ok}, QStringLiteral("5"));
  FormatBOM(ctx_, tool_);
  EXPECT_EQ(lastMessage(), QStringLiteral("当前为空白工作表"));
  // Three sheets are what a new workbook starts with, so none was added.
  EXPECT_EQ(sheetNames().size(), 3U);
}

TEST_F(SpecialBom, RefusalsBeforeTheQuestion) {
  // No workbook at all.
  prompts_.queueAnswer(ui::Answer::Yes);
  // The first answer confirms the question, the second closes the message that no workbook is
  // open.
  prompts_.queueAnswer(ui::Answer::Ok);
  FormatBOM(ctx_, tool_);
  EXPECT_EQ(lastMessage(), QStringLiteral("当前为空白工作薄"));

  writeReport();
  app_->workbooks()->add();
  // Two workbooks: Yes means the user goes to pick one.
  prompts_.queueAnswer(ui::Answer::Yes);
  FormatBOM(ctx_, tool_);
  EXPECT_EQ(prompts_.dialogs().back().buttons, ui::Buttons::YesNo);
  EXPECT_TRUE(prompts_.dialogs().back().text.startsWith(QStringLiteral("请选择打开的Excel文件中")));

  // Not the workbook to work on.
  app_->activeWorkbook()->close(false);
  // Closing the blank workbook leaves the one with the report, so the run is back to a single
  // workbook and No ends it.
  prompts_.queueAnswer(ui::Answer::No);
  FormatBOM(ctx_, tool_);
  EXPECT_EQ(lastMessage(), QStringLiteral("请确定打开的Excel文件,是您将要处理的文件."));
  EXPECT_EQ(sheetNames().front(), QStringLiteral("BOM Report"));
  // An answer left over would mean that one of the three runs showed fewer dialogs than expected.
  EXPECT_FALSE(prompts_.hasQueuedAnswers());
}

TEST_F(SpecialBom, AnEmptySeparatorIsRefusedFirst) {
  writeReport();
  settings_.values[Setting::RefDesSeparator] = QString();
  prompts_.queueAnswer(ui::Answer::Ok);
  FormatBOM(ctx_, tool_);
  // Exactly one dialog proves that the separator is checked before the user is asked anything.
  ASSERT_EQ(prompts_.dialogs().size(), 1U);
  EXPECT_EQ(lastMessage(), QStringLiteral("请在设置中定义连接符号"));
  EXPECT_EQ(sheetNames().front(), QStringLiteral("BOM Report"));
}

TEST_F(SpecialBom, NoSpreadsheetRunning) {
  desktop_.setRunningSpreadsheet(nullptr);
  prompts_.queueAnswer(ui::Answer::Ok);
  FormatBOM(ctx_, tool_);
  EXPECT_EQ(lastMessage(), QStringLiteral("请打开需要处理的Excel格式BOM清单"));
}

}  // namespace
}  // namespace partwright::convert::testing
