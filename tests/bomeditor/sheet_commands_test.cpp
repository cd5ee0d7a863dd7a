/*
 * Drives the sheet buttons of the BOM view and compares what they leave in the workbook. The tests
 * fill a workbook, queue the replies that the prompts will ask for, click a button and then read
 * back cells, colours, sheet order or the last message. Replies have to be queued before the
 * click, because the command has already finished when the click returns. The double-click test
 * works on a saved file instead and reopens it to see the result.
 */
#include "automation/spreadsheet/font.h"
#include "automation/spreadsheet/interior.h"
#include "bom_view_fixture.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace partwright::bomeditor {
namespace {

// Eleven titles for columns A to K, which is why the tests read 11 columns and find the remarks in
// column 11.
const QStringList kHeader = {"序号", "物料编码", "物料名称", "物料规格", "单位", "用量",
                             "位号", "单价",     "供应商",   "报价",     "备注"};

class SheetToolsTest : public BomViewFixture {
 protected:
  std::shared_ptr<automation::sheets::Worksheet> standardBom() {
    return workbookWith(
        {kHeader,
         {"电阻", "", "", "", "", "3"},
         {"1", "R-1", "R0603", "10K", "PCS", "2", "R1,R2", "0.01", "A", "0.02", "x"},
         {"2", "R-2", "R0603", "NC", "PCS", "1", "R3", "", "", "", "y"},
         {"电容", "", "", "", "", "1"},
         {"3", "C-1", "C0603", "NC", "PCS", "1", "C1"},
         {"Top Part:", "", "", "", "", ""},
         {"4", "U-1", "SOT-23", "LDO", "PCS", "1", "U1,R1", "0.5", "B", "0.5"},
         {"Total:", "", "", "", "", "5", "", "", "", "0.52"}});
  }

  void answer(ui::Answer a, QPushButton* button) {
    prompts_.queueAnswer(a);
    click(button);
  }
};

TEST_F(SheetToolsTest, DeleteNcRemovesNcLinesAndCollapsesBlankRuns) {
  auto sheet = standardBom();
  answer(ui::Answer::Yes, view_.Command8);
  const std::vector<QStringList> expected = {
      kHeader,
      {"电阻", "", "", "", "", "3", "", "", "", "", ""},
      {"1", "R-1", "R0603", "10K", "PCS", "2", "R1,R2", "0.01", "A", "0.02", "x"},
      {"Top Part:", "", "", "", "", "", "", "", "", "", ""},
      {"2", "U-1", "SOT-23", "LDO", "PCS", "1", "U1,R1", "0.5", "B", "0.5", ""},
      {"Total:", "", "", "", "", "3", "", "", "", "0.52", ""}};
  EXPECT_EQ(rowsOf(*sheet, 11), expected);
}

// Rows 2 and 5 go, but "Top Part:" stays although it has no item code either, so an empty code
// alone does not make a class row. NC lines are kept here, hence the total is still 5.
TEST_F(SheetToolsTest, DeleteClassesKeepsPartRowsAndRenumbers) {
  auto sheet = standardBom();
  answer(ui::Answer::Yes, view_.Command9);
  const std::vector<QStringList> expected = {
      kHeader,
      {"1", "R-1", "R0603", "10K", "PCS", "2", "R1,R2", "0.01", "A", "0.02", "x"},
      {"2", "R-2", "R0603", "NC", "PCS", "1", "R3", "", "", "", "y"},
      {"3", "C-1", "C0603", "NC", "PCS", "1", "C1", "", "", "", ""},
      {"Top Part:", "", "", "", "", "", "", "", "", "", ""},
      {"4", "U-1", "SOT-23", "LDO", "PCS", "1", "U1,R1", "0.5", "B", "0.5", ""},
      {"Total:", "", "", "", "", "5", "", "", "", "0.52", ""}};
  EXPECT_EQ(rowsOf(*sheet, 11), expected);
}

TEST_F(SheetToolsTest, DeleteToolsRefuseNoSpecialBomAndASheetWithoutTotal) {
  auto sheet = standardBom();
  const auto before = rowsOf(*sheet, 11);
  answer(ui::Answer::No, view_.Command9);
  EXPECT_EQ(rowsOf(*sheet, 11), before);
  // Row 10 is directly under "Total:", so the sheet still contains a total row but no longer ends
  // with one, and that is enough for the tool to refuse.
  sheet->cells(10, 1)->setValue(Value("5"));  // the last row is a line, not "Total:"
  answer(ui::Answer::Yes, view_.Command9);
  EXPECT_EQ(cellText(sheet->cells(2, 1)->value()), "电阻");
  // An empty quantity here shows that no new total was written into the last row.
  EXPECT_EQ(cellText(sheet->cells(10, 6)->value()), "");
  sheet->setName("Special BOM");
  click(view_.Command8);  // no question on a Special BOM
  click(view_.Command19);
  EXPECT_EQ(cellText(sheet->cells(3, 11)->value()), "x");
}

TEST_F(SheetToolsTest, ClearRemarksEmptiesKBelowTheHeader) {
  auto sheet = standardBom();
  click(view_.Command19);
  EXPECT_EQ(cellText(sheet->cells(1, 11)->value()), "备注");
  EXPECT_EQ(cellText(sheet->cells(3, 11)->value()), "");
  EXPECT_EQ(cellText(sheet->cells(4, 11)->value()), "");
  // With this program name in the settings the command stops at a message, which needs its own
  // queued Ok; the view must stay open afterwards.
  settings_.values[Setting::SpreadsheetProgram] = "Calc";
  prompts_.queueAnswer(ui::Answer::Ok);
  click(view_.Command19);
  EXPECT_FALSE(ended_);
  EXPECT_EQ(messages().last(), "请在设置中选择BOM输出软件");
}

TEST_F(SheetToolsTest, CheckRefDesListsAndMarksDuplicatesWithoutClearingABom) {
  auto sheet = standardBom();
  // Sheet 2 holds a standard BOM of its own: the listing goes to a new sheet instead.
  auto second = sheets()->sheets()->item(2);
  // A header and one line are enough for sheet 2 to count as a BOM that must not be overwritten.
  fill(*second, {kHeader, {"1"}}, 1);
  answer(ui::Answer::Ok, view_.Command17);
  EXPECT_EQ(cellText(second->cells(1, 11)->value()), "备注");
  auto listing = sheets()->activeSheet();
  // The new listing takes position 2, while the handle in second still refers to the sheet that
  // was there before.
  EXPECT_EQ(listing->index(), 2);
  // One row per single designator, in BOM order: "R1,R2" gives rows 1 and 2. R1 comes back as row
  // 6 with the data of U-1, since duplicates are listed and not merged.
  const std::vector<QStringList> expected = {
      {"序号", "元件位号", "物料编码", "物料名称", "物料规格"},
      {"1", "R1", "R-1", "R0603", "10K"},
      {"2", "R2", "R-1", "R0603", "10K"},
      {"3", "R3", "R-2", "R0603", "NC"},
      {"4", "C1", "C-1", "C0603", "NC"},
      {"5", "U1", "U-1", "SOT-23", "LDO"},
      {"6", "R1", "U-1", "SOT-23", "LDO"}};
  EXPECT_EQ(rowsOf(*listing, 5), expected);
  // The colour packs red + 256 * green + 65536 * blue, here (255, 100, 100). Both places of R1 are
  // marked, sheet rows 2 and 7, and the mark reaches from column 1 to column 5.
  EXPECT_EQ(listing->cells(2, 1)->interior()->color(), 255 + 256 * 100 + 65536 * 100);
  EXPECT_EQ(listing->cells(7, 5)->interior()->color(), 255 + 256 * 100 + 65536 * 100);
  EXPECT_NE(listing->cells(3, 1)->interior()->color(), 255 + 256 * 100 + 65536 * 100);
  EXPECT_EQ(messages().last(), "元件序号有重复,\n已经用红色标示!\n详情请参阅Sheet2.");
  // A second run reuses its own listing.
  sheets()->sheets()->item(1)->select();
  // The first run left the listing active, so the BOM is selected again before this one. The count
  // of 4 would be 5 if a second listing were added.
  answer(ui::Answer::Ok, view_.Command17);
  EXPECT_EQ(sheets()->sheets()->count(), 4);
}

TEST_F(SheetToolsTest, SpecialBomSpreadsTheStandardBom) {
  workbookWith({kHeader,
                {"1", "R-1", "R0603", "10K", "PCS", "6", "R1,R2,R3,R4,R5,R6"},
                {"2", "C-1", "C0603", "1uF", "PCS", "0", ""},
                {"Total:", "", "", "", "", "6"}});
  // The input is the number of designators per row. Six designators at 5 per row take two rows, R1
  // to R5 and then R6, in columns G to K.
  prompts_.queueInput("5");
  answer(ui::Answer::Ok, view_.Command15);
  auto special = sheets()->activeSheet();
  EXPECT_EQ(special->name(), "Special BOM");
  EXPECT_EQ(special->index(), 1);
  const std::vector<QStringList> expected = {
      {"序号", "物料编码", "物料名称", "物料规格", "单位", "用量", "位号", "", "", "", ""},
      {"1", "R-1", "R0603", "10K", "PCS", "6", "R1", "R2", "R3", "R4", "R5"},
      {"", "", "", "", "", "", "R6", "", "", "", ""},
      {"2", "C-1", "C0603", "1uF", "PCS", "0", "", "", "", "", ""},
      {"Total:", "", "", "", "", "6", "", "", "", "", ""}};
  EXPECT_EQ(rowsOf(*special, 11), expected);
  // The cells of a line that spans two rows are merged downwards from A2, and the 位号 title is
  // merged from G1 over the designator columns.
  EXPECT_TRUE(special->range("A2")->mergeCells());
  EXPECT_TRUE(special->range("G1")->mergeCells());
  // Row 4 is the line with quantity 0 and no designators; it gets the same red as a duplicate in
  // the check above.
  EXPECT_EQ(special->cells(4, 1)->interior()->color(), 255 + 256 * 100 + 65536 * 100);
  EXPECT_EQ(special->cells(5, 1)->interior()->color(), 16500000);
  EXPECT_EQ(special->range("A2")->numberFormat(), "@");
  EXPECT_TRUE(sheets()->displayAlerts());
  // A bad answer changes nothing.
  prompts_.queueInput("21");
  answer(ui::Answer::Ok, view_.Command15);
  EXPECT_EQ(messages().last(), "参数设置错误!        ");
  // Still 4 sheets: the rejected 21 neither added a sheet nor removed the Special BOM made before.
  EXPECT_EQ(sheets()->activeWorkbook()->sheets()->count(), 4);
}

TEST_F(SheetToolsTest, DoubleClickOnTheTriggerRebuildsTheDatabaseSheet) {
  auto first = workbookWith({{"title"},
                             {"old"},
                             {"1", "x", "x", "x", "x", "keep"},
                             {"2", "y", "y", "y", "y", "keep"},
                             {"3", "z", "z", "z", "z", "keep"}});
  auto book = first->workbook();
  fill(*book->sheets()->item(2), {{"h"}, {"R-1", "电阻", "10K", "PCS"}}, 1);
  fill(*book->sheets()->item(3), {{"h"}, {"C-1", "电容", "1uF", "PCS"}}, 1);
  const QString path = dir_.filePath("db.xlsx");
  // The command gets the workbook through the file dialog, so it has to be on disk and closed
  // first.
  book->saveAs(path);
  book->close();

  const auto doubleClick = [this] {
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view_.Text5, &event);
  };
  // The leading space makes the text differ from the trigger. No file or answer is queued yet, so
  // this double-click must not ask for anything.
  view_.Text5->setText(" 枫");
  doubleClick();  // not the trigger: no dialog at all
  view_.Text5->setText("枫");
  prompts_.queueFile(path, path);
  prompts_.queueAnswer(ui::Answer::Ok);
  doubleClick();
  EXPECT_EQ(messages().last(), "      Okay!");
  auto app = sheets();
  // Reading the file again proves that the rebuilt sheet was saved and not just changed in memory.
  auto rebuilt = app->workbooks()->open(path)->sheets()->item(1);
  // The entries of sheets 2 and 3 are joined below the title and numbered 1 and 2. Columns A to E
  // are rewritten and column F keeps its old content.
  const std::vector<QStringList> expected = {
      {"title", "", "", "", "", ""},
      {"序号", "物料编码", "物料名称", "物料规格", "单位", ""},
      {"1", "R-1", "电阻", "10K", "PCS", "keep"},
      {"2", "C-1", "电容", "1uF", "PCS", "keep"}};
  EXPECT_EQ(rowsOf(*rebuilt, 6), expected);
  // Three old entries shrink to two, so row 5 is left over: its A cell is emptied, but F is
  // outside the rewritten columns.
  EXPECT_EQ(cellText(rebuilt->cells(5, 6)->value()), "keep");
  EXPECT_EQ(cellText(rebuilt->cells(5, 1)->value()), "");
}

}  // namespace
}  // namespace partwright::bomeditor
