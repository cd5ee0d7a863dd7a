/*
 * Follows a BOM through import, matching against a parts database, correction by hand and export
 * to a new sheet. Import fills the grid ListView2 from the active workbook, connecting loads the
 * database file into the view's state, and matching or the search boxes then copy database fields
 * into grid lines. The database must be connected before a match or search, and a grid line must
 * be selected before it is edited. The tests send clicks and keys straight to the widgets and
 * queue prompt replies beforehand.
 */
#include "bom_view_fixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace partwright::bomeditor {
namespace {

class StandardBomTest : public BomViewFixture {
 protected:
  // A five-column BOM as Create leaves it, on sheet 1 of the active workbook.
  void openBomReport() {
    // Quantities add up to the 4 in the "Total:" row. The lower-case c1 is there to show where
    // designators get upper-cased: not on import, but when a database part is put into the line.
    workbookWith({{"No", "Value", "Decal", "QTY", "Name"},
                  {"1", "10K", "R0603", "2", "R1,R2"},
                  {"2", "100nF", "C0603", "1", "c1"},
                  {"3", "LDO", "SOT-23", "1", "U1"},
                  {"Total:", "", "", "4", ""}});
  }

  // A database workbook saved to a file: title row, header row, then the entries.
  QString databaseFile() {
    // Both C0603 entries contain "100nF 0603", so a search for 100nF is ambiguous, while the 10K
    // and LDO parts have one fitting entry each.
    auto sheet =
        workbookWith({{"物料库"},
                      {"序号", "物料编码", "物料名称", "物料规格", "单位", "用量", "位号", "单价",
                       "供应商", "报价"},
                      {"1", "R-0603-1002", "R0603", "10KΩ", "PCS", "", "", "0.01", "风华"},
                      {"2", "C-0603-104", "C0603", "100nF 0603", "PCS", "", "", "0.02", "国巨"},
                      {"3", "C-0603-105", "C0603", "100nF 0603 50V", "PCS", "", "", "0.03", "三星"},
                      {"4", "U-SOT23-LDO", "SOT-23", "LDO 3.3V", "PCS", "", "", "0.5", "TI"}});
    const QString path = dir_.filePath("parts.xlsx");
    sheet->workbook()->saveAs(path);
    // Closing it keeps the database from being the active workbook, which is the one an import
    // reads.
    sheet->workbook()->close();
    return path;
  }

  void connect(const QString& path) {
    prompts_.queueFile(path, path);
    // Connecting ends with a message on success as well as on failure, so one Ok is needed either
    // way.
    prompts_.queueAnswer(ui::Answer::Ok);
    click(view_.Command3);
  }

  void okay(QPushButton* button) {
    prompts_.queueAnswer(ui::Answer::Ok);
    click(button);
  }
};

TEST_F(StandardBomTest, ImportsAFiveColumnBom) {
  openBomReport();
  click(view_.Command5);
  // Decal goes to column 3, Value to 4, QTY to 6 and Name to 7. Column 11 joins value and decal,
  // "10K R0603", and keeps the original text after a match has replaced the specification.
  const std::vector<QStringList> expected = {
      {"1", "", "R0603", "10K", "", "2", "R1,R2", "", "", "", "10K R0603"},
      {"2", "", "C0603", "100nF", "", "1", "c1", "", "", "", "100nF C0603"},
      {"3", "", "SOT-23", "LDO", "", "1", "U1", "", "", "", "LDO SOT-23"},
      {"Total:", "", "", "", "", "4", "", "", "", "", ""}};
  EXPECT_EQ(gridRows(), expected);
  // Import lets go of the spreadsheet when it is done; the state holds no reference to it.
  EXPECT_FALSE(view_.state().SpreadsheetApp);
}

TEST_F(StandardBomTest, ImportWithoutSpreadsheetEmptiesTheGridAndSaysSo) {
  // A row left from earlier work, so the empty grid below is the result of the failed import and
  // not the starting state.
  view_.ListView2->add({"1"});
  prompts_.queueAnswer(ui::Answer::Ok);
  click(view_.Command5);
  EXPECT_EQ(view_.ListView2->count(), 0);
  EXPECT_EQ(messages(), QStringList{"请打开您将要导入的xls."});
}

TEST_F(StandardBomTest, ImportAsksBeforeDroppingASpecialBom) {
  openBomReport();
  sheets()->sheets()->item(2)->setName("Special BOM");
  prompts_.queueAnswer(ui::Answer::No);
  click(view_.Command5);
  EXPECT_EQ(view_.ListView2->count(), 0);
  // Alerts must be on again even when the user backs out, or later spreadsheet questions would be
  // suppressed.
  EXPECT_TRUE(sheets()->displayAlerts());
  EXPECT_EQ(messages(), QStringList{"将删除Special BOM工作表,\n是---继续     否---退出."});
}

TEST_F(StandardBomTest, MatchingNeedsADatabase) {
  openBomReport();
  click(view_.Command5);
  prompts_.queueAnswer(ui::Answer::Ok);
  click(view_.Command6);
  EXPECT_EQ(messages(), QStringList{"请先连接数据库再执行此操作!"});
  // The refused match still leaves the first line selected.
  EXPECT_EQ(view_.ListView2->selectedIndex(), 1);
}

TEST_F(StandardBomTest, ConnectMatchAndExport) {
  const QString path = databaseFile();
  openBomReport();
  click(view_.Command5);
  connect(path);
  ASSERT_TRUE(view_.state().PartsDb);
  // Four entries: the title row and the header row of the file are not counted.
  EXPECT_EQ(view_.state().PartsDb->rows(), 4);
  // The database workbook is closed again; the program is minimised and visible.
  EXPECT_EQ(sheets()->workbooks()->count(), 1);
  EXPECT_TRUE(sheets()->visible());
  EXPECT_EQ(sheets()->windowState(), automation::sheets::WindowState::Minimized);

  okay(view_.Command6);
  // 10K fits 10KΩ alone; 100nF fits two rows and stays; LDO fits one.
  EXPECT_EQ(view_.ListView2->row(1), (QStringList{"1", "R-0603-1002", "R0603", "10KΩ", "PCS", "2",
                                                  "R1,R2", "0.01", "风华", "0.02", "10K R0603"}));
  EXPECT_EQ(view_.ListView2->text(2, 2), "");
  EXPECT_EQ(view_.ListView2->text(3, 2), "U-SOT23-LDO");
  EXPECT_EQ(view_.ListView2->text(3, 10), "0.5");

  okay(view_.Command7);
  auto sheet = sheets()->activeSheet();
  const std::vector<QStringList> expected = {
      {"序号", "物料编码", "物料名称", "物料规格", "单位", "用量", "位号", "单价", "供应商", "报价",
       "备注"},
      {"1", "R-0603-1002", "R0603", "10KΩ", "PCS", "2", "R1,R2", "0.01", "风华", "0.02",
       "10K R0603"},
      {"2", "", "C0603", "100nF", "", "1", "c1", "", "", "", "100nF C0603"},
      {"3", "U-SOT23-LDO", "SOT-23", "LDO 3.3V", "PCS", "1", "U1", "0.5", "TI", "0.5",
       "LDO SOT-23"},
      {"Total:", "", "", "", "", "4", "", "", "", "0.52", ""}};
  EXPECT_EQ(rowsOf(*sheet, 11), expected);
  EXPECT_TRUE(sheet->range("A1")->font()->bold());
  EXPECT_EQ(sheet->range("D1")->columnWidth() > 0, true);
  // The grid lost its closing line.
  EXPECT_EQ(view_.ListView2->count(), 3);
  EXPECT_EQ(messages().last(), "      Okay!");
}

TEST_F(StandardBomTest, ConnectFailureKeepsTheTableAndSaysSo) {
  const QString path = databaseFile();
  connect(path);
  // Taken before the second attempt, so the comparison shows that a failed connection does not
  // empty the table already loaded.
  const int rows = view_.state().PartsDb->rows();
  prompts_.queueFile("missing.xlsx", dir_.filePath("missing.xlsx"));
  prompts_.queueAnswer(ui::Answer::Ok);
  click(view_.Command3);
  EXPECT_EQ(view_.state().PartsDb->rows(), rows);
  EXPECT_TRUE(messages().last().startsWith("  数据库文件无法读取"));
  EXPECT_EQ(sheets()->windowState(), automation::sheets::WindowState::Minimized);
}

TEST_F(StandardBomTest, CandidatesAndSearchBoxesCorrectALine) {
  connect(databaseFile());
  openBomReport();
  click(view_.Command5);
  view_.ListView2->select(2);
  // Selecting a row does not load it by itself here; the click signal copies the line into the
  // search boxes and makes it the edited line.
  emit view_.ListView2->clicked(view_.ListView2->currentIndex());
  EXPECT_EQ(view_.Text2->text(), "100nF");
  EXPECT_EQ(view_.Text7->text(), "c1");
  EXPECT_TRUE(view_.Text2->isEnabled());
  // A double-click on a grid line lists its candidates in ListView3, and a double-click on a
  // candidate writes it into the line and empties the list.
  emit view_.ListView2->doubleClicked(view_.ListView2->currentIndex());
  ASSERT_EQ(view_.ListView3->count(), 2);
  view_.ListView3->select(2);
  emit view_.ListView3->doubleClicked(view_.ListView3->currentIndex());
  EXPECT_EQ(view_.ListView3->count(), 0);
  // Code, specification, unit, price and supplier come from the candidate; the quantity stays 1,
  // so the price is 1 * 0.03. The designator c1 becomes C1.
  EXPECT_EQ(view_.ListView2->row(2),
            (QStringList{"2", "C-0603-105", "C0603", "100nF 0603 50V", "PCS", "1", "C1", "0.03",
                         "三星", "0.03", "100nF C0603"}));

  // The search boxes: code and specification typed, Enter in Text7.
  view_.Text5->setText("sot23");
  view_.Text2->setText("");
  view_.ListView2->select(3);
  emit view_.ListView2->clicked(view_.ListView2->currentIndex());
  view_.Text2->clear();
  view_.Text7->setText("u1,u2");
  view_.Text6->setText("2");
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(view_.Text7, &enter);
  EXPECT_EQ(view_.ListView2->text(3, 2), "U-SOT23-LDO");
  EXPECT_EQ(view_.ListView2->text(3, 7), "U1,U2");
  // The quantity typed in Text6 is used for the price: 2 * 0.5 = 1.
  EXPECT_EQ(view_.ListView2->text(3, 10), "1");
  EXPECT_EQ(view_.place(view_.Command11).left, 9885);
  // "C" at its clear-all place empties the three search boxes.
  view_.Text2->setText("x");
  click(view_.Command11);
  EXPECT_EQ(view_.Text5->text(), "");
  EXPECT_EQ(view_.Text2->text(), "");
}

TEST_F(StandardBomTest, UpAndDownMoveTheEditedLineWithinTheGrid) {
  openBomReport();
  click(view_.Command5);
  view_.ListView2->select(1);
  emit view_.ListView2->clicked(view_.ListView2->currentIndex());
  const auto key = [this](Qt::Key k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QCoreApplication::sendEvent(view_.Text3, &press);
  };
  key(Qt::Key_Up);
  EXPECT_EQ(view_.state().EditRow, 1);
  key(Qt::Key_Down);
  key(Qt::Key_Down);
  EXPECT_EQ(view_.state().EditRow, 3);
  EXPECT_EQ(view_.Text2->text(), "LDO");
  EXPECT_EQ(view_.Text7->text(), "R1,R2");  // the boxes keep the line loaded before
  EXPECT_EQ(view_.ListView4->row(1).first(), "3");
}

TEST_F(StandardBomTest, PlusAppendsAfterTotalAndMinusRemovesTheEditedLine) {
  openBomReport();
  click(view_.Command5);
  prompts_.queueAnswer(ui::Answer::Ok);
  click(view_.Command13);
  // After the import the last row is not the selected one, so the button only shows its message
  // and adds nothing.
  EXPECT_EQ(messages(), QStringList{"请选中最后一行,再进行添加行!"});
  view_.ListView2->select(4);
  click(view_.Command13);
  // The new line lands in row 5, below "Total:", and takes number 4 because the last part line is
  // 3. Until it is filled in, GridDirty stays 1.
  EXPECT_EQ(view_.ListView2->row(5),
            (QStringList{"4", "--", "--", "新增项目", "--", "", "--", "", "", "", ""}));
  EXPECT_EQ(view_.state().GridDirty, 1);
  EXPECT_EQ(view_.Text2->text(), "请输入");
  view_.ListView2->select(2);
  emit view_.ListView2->clicked(view_.ListView2->currentIndex());
  click(view_.Command14);
  EXPECT_EQ(view_.ListView2->count(), 4);
  // The edited row number does not change, but the line below has moved up into it, so the boxes
  // now show LDO.
  EXPECT_EQ(view_.state().EditRow, 2);
  EXPECT_EQ(view_.Text2->text(), "LDO");
}

TEST_F(StandardBomTest, AnAppendedLineTakesTheBoxesOnceThenEmptiesThem) {
  connect(databaseFile());
  openBomReport();
  click(view_.Command5);
  view_.ListView2->select(4);
  click(view_.Command13);
  // The boxes are filled after the button was clicked, because adding a line writes its own prompt
  // text into Text2.
  view_.Text6->setText("5");
  view_.Text7->setText("r1,r2");
  view_.Text2->setText("10k");
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(view_.Text2, &enter);
  // "10k" finds 10KΩ regardless of case, and the price is 5 * 0.01 = 0.05. Column 11 stays empty,
  // since this line had no imported value and decal to join.
  EXPECT_EQ(view_.ListView2->row(5), (QStringList{"4", "R-0603-1002", "R0603", "10KΩ", "PCS", "5",
                                                  "R1,R2", "0.01", "风华", "0.05", ""}));
  // Taking over the boxes clears the flag, and the emptied boxes keep the same values from being
  // used for the next line.
  EXPECT_EQ(view_.state().GridDirty, 0);
  EXPECT_EQ(view_.Text6->text(), "");
  EXPECT_EQ(view_.Text7->text(), "");
  EXPECT_EQ(view_.place(view_.Command11).left, 11340);
}

TEST_F(StandardBomTest, SearchWithoutMatchOrDatabaseSaysSo) {
  openBomReport();
  click(view_.Command5);
  view_.ListView2->select(1);
  emit view_.ListView2->clicked(view_.ListView2->currentIndex());
  prompts_.queueAnswer(ui::Answer::Ok);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(view_.Text2, &enter);
  connect(databaseFile());
  // An opening bracket without its partner would be an incomplete pattern; the search has to end
  // in the ordinary "no match" message and leave the line unchanged.
  view_.Text2->setText("[1");
  prompts_.queueAnswer(ui::Answer::Ok);
  QCoreApplication::sendEvent(view_.Text2, &enter);
  EXPECT_EQ(messages(),
            (QStringList{"请先连接数据库再执行此操作!", "  成功连接数据库", "   没有匹配结果!"}));
  EXPECT_EQ(view_.ListView2->text(1, 2), "");
}

}  // namespace
}  // namespace partwright::bomeditor
