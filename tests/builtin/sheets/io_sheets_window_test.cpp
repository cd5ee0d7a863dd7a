#include "automation/spreadsheet/spreadsheet.h"
#include "builtin/sheets/files/workbook_file_formats.h"
#include "builtin/sheets/objects/sheets_application.h"
#include "builtin/sheets/window/sheet_table_model.h"
#include "builtin/sheets/window/sheets_window.h"
#include "ui/scripted_prompts.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QColor>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

namespace partwright::builtin::sheets {
namespace {

class IoSheetsWindow : public ::testing::Test {
 protected:
  IoSheetsWindow()
      : app(SheetsApplication::create(&prompts, std::make_shared<WorkbookFileFormats>())),
        window(*app) {}

  std::shared_ptr<automation::sheets::Worksheet> addStyledWorkbook() {
    app->workbooks()->add();
    auto sheet = app->activeSheet();
    auto title = sheet->range(QStringLiteral("A1"));
    title->setValue(Value("BOM"));
    title->font()->setBold(true);
    title->interior()->setColor(0x90A0FF);
    sheet->range(QStringLiteral("A1:C2"))->merge();
    sheet->range(QStringLiteral("D1"))->setValue(Value(2.5));
    sheet->range(QStringLiteral("D1"))->setNumberFormat(QStringLiteral("0.00"));
    sheet->range(QStringLiteral("B1"))->setColumnWidth(30);
    app->activeWorkbook()->setSaved(false);
    return sheet;
  }

  ui::ScriptedPrompts prompts;
  std::shared_ptr<SheetsApplication> app;
  SheetsWindow window;
};

TEST_F(IoSheetsWindow, FollowsTheProgramsVisibleProperty) {
  EXPECT_FALSE(window.isVisible());
  app->setVisible(true);
  EXPECT_TRUE(window.isVisible());
  app->setVisible(false);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(IoSheetsWindow, ShowsWorkbooksAsTabsOfSheetsWithTheirFormats) {
  app->setVisible(true);
  addStyledWorkbook();
  app->workbooks()->add();
  window.refresh();  // as the window's timer does
  ASSERT_EQ(window.workbookTabs()->count(), 2);
  EXPECT_EQ(window.workbookTabs()->tabText(0), QStringLiteral("Book1"));
  EXPECT_EQ(window.workbookTabs()->currentIndex(), 1);
  auto* sheets = static_cast<QTabWidget*>(window.workbookTabs()->widget(0));
  ASSERT_EQ(sheets->count(), 3);
  EXPECT_EQ(sheets->tabText(0), QStringLiteral("Sheet1"));

  QTableView* view = window.sheetView(0, 0);
  ASSERT_NE(view, nullptr);
  QAbstractItemModel* model = view->model();
  // The merge A1:C2 and D1 are as far as the sheet reaches; a margin follows.
  EXPECT_EQ(model->rowCount(), 2 + SheetTableModel::RowMargin);
  EXPECT_EQ(model->columnCount(), 4 + SheetTableModel::ColumnMargin);
  EXPECT_EQ(model->headerData(27, Qt::Horizontal, Qt::DisplayRole), QStringLiteral("AB"));
  EXPECT_EQ(model->data(model->index(0, 0), Qt::DisplayRole), QStringLiteral("BOM"));
  EXPECT_TRUE(model->data(model->index(0, 0), Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(model->data(model->index(0, 0), Qt::BackgroundRole).value<QColor>(),
            QColor(0xFF, 0xA0, 0x90));
  EXPECT_EQ(model->data(model->index(0, 3), Qt::DisplayRole), QStringLiteral("2.50"));
  EXPECT_EQ(view->rowSpan(0, 0), 2);
  EXPECT_EQ(view->columnSpan(0, 0), 3);
  EXPECT_EQ(view->horizontalHeader()->sectionSize(1), SheetTableModel::columnPixels(30));
  EXPECT_EQ(view->horizontalHeader()->sectionSize(2), SheetTableModel::columnPixels(8.43));
}

// A person types into a cell as into a spreadsheet's: the entry is typed like any entered text
// (a plain number becomes a number unless the cell is formatted "@"), the editor starts from the
// stored value rather than its display, an empty entry empties the cell, and the workbook then
// counts as changed, so closing it asks to save.
TEST_F(IoSheetsWindow, TypingIntoACellEntersItAsTheSpreadsheetWould) {
  app->setVisible(true);
  auto sheet = addStyledWorkbook();
  sheet->range(QStringLiteral("E1:E9"))->setNumberFormat(QStringLiteral("@"));
  app->activeWorkbook()->setSaved(true);
  window.refresh();
  QAbstractItemModel* model = window.sheetView(0, 0)->model();

  EXPECT_TRUE(model->flags(model->index(4, 1)) & Qt::ItemIsEditable);
  EXPECT_EQ(model->data(model->index(0, 3), Qt::EditRole), QStringLiteral("2.5"));
  QTableView* view = window.sheetView(0, 0);
  QAbstractItemDelegate* delegate = view->itemDelegate();
  std::unique_ptr<QWidget> editor(
      delegate->createEditor(view->viewport(), QStyleOptionViewItem(), model->index(0, 0)));
  delegate->setEditorData(editor.get(), model->index(0, 0));
  EXPECT_TRUE(editor->font().bold());  // the bold title cell A1
  const struct {
    const char* cell;
    int row, column;
    QString typed;
    Value stored;
  } cases[] = {
      {"F2", 1, 5, QStringLiteral("0805"), Value(805.0)},
      {"E2", 1, 4, QStringLiteral("0805"), Value(QStringLiteral("0805"))},
      {"F3", 2, 5, QStringLiteral("330R"), Value(QStringLiteral("330R"))},
      {"D1", 0, 3, QString(), Value()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_TRUE(model->setData(model->index(c.row, c.column), c.typed, Qt::EditRole));
    EXPECT_EQ(sheet->range(QString::fromLatin1(c.cell))->value(), c.stored);
  }
  EXPECT_EQ(model->data(model->index(1, 5), Qt::DisplayRole), QStringLiteral("805"));
  EXPECT_FALSE(app->activeWorkbook()->saved());
}

// The sheet drawn as a spreadsheet shows it: borders the program set stand out from the
// gridlines, and a column fitted to bold headers shows them whole.
TEST_F(IoSheetsWindow, DrawsBordersOverGridlinesAndFitsBoldHeaders) {
  app->setVisible(true);
  app->workbooks()->add();
  auto sheet = app->activeSheet();
  const QStringList headers = {"Comment", "Part Type", "Designator", "MMW"};
  for (int i = 0; i < headers.size(); ++i) {
    auto cell = sheet->cells(1, i + 1);
    cell->setValue(Value(headers[i]));
    cell->font()->setBold(true);
    cell->font()->setSize(i == 1 ? 15 : 11);
  }
  sheet->range(QStringLiteral("B3"))->borders()->setWeight(2);  // thin, black
  sheet->range(QStringLiteral("A:D"))->entireColumn()->autoFit();
  window.resize(900, 500);
  window.refresh();
  QTableView* view = window.sheetView(0, 0);
  ASSERT_NE(view, nullptr);

  for (int column = 0; column < headers.size(); ++column) {
    const QFont font = view->model()->index(0, column).data(Qt::FontRole).value<QFont>();
    const int text = QFontMetrics(font).horizontalAdvance(headers[column]);
    // The text and the cell's margins on both sides.
    EXPECT_LE(text + 8, view->horizontalHeader()->sectionSize(column))
        << headers[column].toStdString();
  }

  const QImage image = view->viewport()->grab().toImage();
  const QRect bordered = view->visualRect(view->model()->index(2, 1));
  const QRect plain = view->visualRect(view->model()->index(5, 1));
  const auto dark = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 64; };
  const int middleY = bordered.center().y();
  EXPECT_TRUE(dark(bordered.right(), middleY));
  EXPECT_TRUE(dark(bordered.center().x(), bordered.bottom()));
  // The lines above and to the left belong to the neighbours' edges.
  EXPECT_TRUE(dark(bordered.left() - 1, middleY));
  EXPECT_TRUE(dark(bordered.center().x(), bordered.top() - 1));
  // Where no border is set only the light gridline shows.
  EXPECT_FALSE(dark(plain.right(), plain.center().y()));
  EXPECT_NE(image.pixel(plain.right(), plain.center().y()),
            image.pixel(plain.center().x(), plain.center().y()));
}

TEST_F(IoSheetsWindow, RepaintsWhatCommandsChangeLater) {
  app->setVisible(true);
  auto sheet = addStyledWorkbook();
  sheet->range(QStringLiteral("E5:F6"))->merge();
  sheet->range(QStringLiteral("E5"))->setValue(Value("later"));
  window.refresh();
  QTableView* view = window.sheetView(0, 0);
  EXPECT_EQ(view->model()->data(view->model()->index(4, 4), Qt::DisplayRole),
            QStringLiteral("later"));
  EXPECT_EQ(view->rowSpan(4, 4), 2);
}

// A command's writes, renames and sheet changes reach the views only once control is back in the
// event loop, all at once; the views offer the rows and columns the sheet reaches, and no more.
TEST_F(IoSheetsWindow, ViewsCatchUpAfterTheCommandAndSpanOnlyWhatTheSheetReaches) {
  app->setVisible(true);
  auto sheet = addStyledWorkbook();
  QCoreApplication::processEvents();
  QAbstractItemModel* model = window.sheetView(0, 0)->model();
  int announced = 0;
  QObject::connect(model, &QAbstractItemModel::dataChanged, [&announced] { ++announced; });

  for (int row = 1; row <= 5000; ++row) sheet->cells(row, 2)->setValue(Value(row));
  sheet->range(QStringLiteral("A1:A5000"))->entireRow()->setRowHeight(30);
  sheet->cells()->font()->setSize(9);  // a whole-sheet format reaches no further
  app->activeWorkbook()->sheets()->item(2)->activate();
  sheet->activate();
  sheet->setName(QStringLiteral("BOM Report"));
  EXPECT_EQ(announced, 0);
  EXPECT_EQ(model->rowCount(), 2 + SheetTableModel::RowMargin);
  EXPECT_EQ(static_cast<QTabWidget*>(window.workbookTabs()->widget(0))->tabText(0),
            QStringLiteral("Sheet1"));

  QCoreApplication::processEvents();
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(model->rowCount(), 5000 + SheetTableModel::RowMargin);
  EXPECT_EQ(model->columnCount(), 4 + SheetTableModel::ColumnMargin);
  EXPECT_EQ(static_cast<QTabWidget*>(window.workbookTabs()->widget(0))->tabText(0),
            QStringLiteral("BOM Report"));
  QTableView* view = window.sheetView(0, 0);
  EXPECT_EQ(view->verticalHeader()->sectionSize(4999), SheetTableModel::rowPixels(30));
  EXPECT_EQ(view->verticalHeader()->sectionSize(5000), SheetTableModel::rowPixels(15));

  // Cleared again, the sheet gives its rows back and its heights go with them.
  sheet->range(QStringLiteral("A3:B5000"))->entireRow()->deleteCells();
  window.refresh();  // as the window's timer does
  EXPECT_EQ(model->rowCount(), 2 + SheetTableModel::RowMargin);
  EXPECT_EQ(view->verticalHeader()->sectionSize(50), SheetTableModel::rowPixels(15));
}

TEST_F(IoSheetsWindow, ChoosingATabMakesItsWorkbookAndSheetActive) {
  app->setVisible(true);
  addStyledWorkbook();
  app->workbooks()->add();
  window.refresh();  // as the event loop does once the command returned
  window.workbookTabs()->setCurrentIndex(0);
  EXPECT_EQ(app->activeWorkbook()->name(), QStringLiteral("Book1"));
  static_cast<QTabWidget*>(window.workbookTabs()->widget(0))->setCurrentIndex(2);
  EXPECT_EQ(app->activeSheet()->name(), QStringLiteral("Sheet3"));
  // And the engine's choice moves the tabs.
  app->workbooks()->item(2)->activate();
  EXPECT_EQ(window.workbookTabs()->currentIndex(), 1);
}

TEST_F(IoSheetsWindow, ClosingAChangedWorkbookAsksToSaveIt) {
  QTemporaryDir dir;
  app->setVisible(true);
  addStyledWorkbook();
  WorkbookModel& book = *app->workbookModels().front();

  prompts.queueAnswer(ui::Answer::Cancel);
  EXPECT_FALSE(window.closeWorkbook(book));
  EXPECT_EQ(app->workbooks()->count(), 1);
  ASSERT_EQ(prompts.dialogs().size(), 1u);
  EXPECT_EQ(prompts.dialogs()[0].text, QStringLiteral("是否保存对“Book1”的更改？"));
  EXPECT_EQ(prompts.dialogs()[0].buttons, ui::Buttons::YesNoCancel);

  // Yes on a never-saved workbook asks where to save it.
  const QString path = dir.filePath(QStringLiteral("saved"));
  prompts.queueAnswer(ui::Answer::Yes);
  prompts.queueFile(path, path);
  EXPECT_TRUE(window.closeWorkbook(book));
  EXPECT_EQ(app->workbooks()->count(), 0);
  EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral(".xlsx")));
  EXPECT_EQ(window.workbookTabs()->count(), 0);
}

TEST_F(IoSheetsWindow, ATabsCloseButtonLetsNoFailureEscape) {
  app->setVisible(true);
  addStyledWorkbook();
  QCoreApplication::processEvents();
  // No answer queued: the scripted prompts throw, the handler keeps it inside the window.
  emit window.workbookTabs()->tabCloseRequested(0);
  EXPECT_EQ(app->workbooks()->count(), 1);
  EXPECT_TRUE(prompts.failure().has_value());
}

TEST_F(IoSheetsWindow, FileMenuOpensAndSavesAs) {
  QTemporaryDir dir;
  app->setVisible(true);
  addStyledWorkbook();
  const QString path = dir.filePath(QStringLiteral("copy.xlsx"));
  prompts.queueFile(path, path);
  ASSERT_TRUE(window.saveWorkbookAs(*app->workbookModels().front()));
  QCoreApplication::processEvents();
  EXPECT_EQ(window.workbookTabs()->tabText(0), QStringLiteral("copy.xlsx"));
  app->activeWorkbook()->close(false);

  prompts.queueFile(path, path);
  window.openFile();
  QCoreApplication::processEvents();
  ASSERT_EQ(app->workbooks()->count(), 1);
  EXPECT_EQ(app->activeWorkbook()->name(), QStringLiteral("copy.xlsx"));
  EXPECT_EQ(window.sheetView(0, 0)->columnSpan(0, 0), 3);

  // A file that cannot be read is reported, not opened.
  const QString bad = dir.filePath(QStringLiteral("bad.csv"));
  QFile file(bad);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray("\0\0\0", 3));
  file.close();
  prompts.queueFile(bad, bad);
  prompts.queueAnswer(ui::Answer::Ok);
  window.openFile();
  EXPECT_EQ(app->workbooks()->count(), 1);
  EXPECT_EQ(prompts.dialogs().back().icon, ui::Icon::Critical);
  EXPECT_TRUE(prompts.dialogs().back().text.contains(QStringLiteral("bad.csv")));
}

TEST_F(IoSheetsWindow, ClosingTheWindowClosesItsWorkbooksUnlessCancelled) {
  app->setVisible(true);
  addStyledWorkbook();
  prompts.queueAnswer(ui::Answer::Cancel);
  window.close();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(app->workbooks()->count(), 1);
  prompts.queueAnswer(ui::Answer::No);
  window.close();
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(app->visible());
  EXPECT_EQ(app->workbooks()->count(), 0);
}

}  // namespace
}  // namespace partwright::builtin::sheets
