#include "automation/spreadsheet/borders.h"
#include "automation/spreadsheet/font.h"
#include "automation/spreadsheet/interior.h"
#include "builtin/sheets/engine/auto_fit.h"
#include "builtin/sheets/engine/format_painter.h"
#include "builtin/sheets/objects/sheets_worksheet.h"
#include "engine_fixture.h"

#include <functional>
#include <map>

namespace partwright::builtin::sheets {
namespace {

namespace border = automation::sheets::border;
using automation::sheets::MaxColumns;
using automation::sheets::Worksheet;

// More rows than the engine works on one thread: block operations here take their chunked paths.
constexpr int kRows = 40000;

SheetModel& modelOf(Worksheet& ws) { return dynamic_cast<SheetsWorksheet&>(ws).handle().sheet(); }

QString rows(const char* left, const char* right, int top, int bottom) {
  return QStringLiteral("%1%2:%3%4")
      .arg(QLatin1String(left))
      .arg(top)
      .arg(QLatin1String(right))
      .arg(bottom);
}

// Two engines with the same start: one takes each operation on a whole block, the other the same
// position by position. They must end the same cell for cell, format id for format id.
class BlockPaths : public ::testing::Test {
 protected:
  BlockPaths() {
    for (auto* side : {&whole_, &each_}) {
      side->app = SheetsApplication::create(nullptr, nullptr);
      side->app->workbooks()->add();
      side->ws = side->app->activeSheet();
      seed(*side->ws);
    }
  }

  Worksheet& whole() { return *whole_.ws; }
  Worksheet& each() { return *each_.ws; }
  SheetModel& wholeModel() { return modelOf(*whole_.ws); }
  SheetModel& eachModel() { return modelOf(*each_.ws); }

  // What a fast path could get wrong: rows that hold cells already (values, formats of their own,
  // gaps, a full row), rows near where the chunks meet, a row format, a column format, merges, a
  // row height of a row without cells.
  static void seed(Worksheet& ws) {
    for (int r = 1; r <= kRows; r += 97) {
      ws.cells(r, 2)->setValue(Value("old"));
      ws.cells(r, 4)->font()->setBold(true);
      ws.cells(r, 4)->setValue(Value(5.0));
    }
    ws.range(QStringLiteral("A3:F5"))->setValue(Value("full"));
    for (int r : {16383, 16384, 16385, 32768, 32769, kRows})
      ws.cells(r, 5)->setValue(Value(QStringLiteral("edge %1").arg(r)));
    ws.rows(7)->setNumberFormat(QStringLiteral("# ?/?"));
    ws.rows(20001)->font()->setSize(20);
    ws.columns(QStringLiteral("C"))->setNumberFormat(QStringLiteral("@"));
    ws.range(QStringLiteral("B10:C11"))->merge(false);
    ws.range(rows("A", "B", 30001, 30001))->merge(false);
    ws.rows(50)->setRowHeight(30);
  }

  // The reference painter: each position on its own, through the model's cell calls.
  void paintEach(const CellRect& rect, const FormatChange& change) {
    SheetModel& sheet = eachModel();
    for (int r = rect.top; r <= rect.bottom; ++r)
      for (int c = rect.left; c <= rect.right; ++c) {
        CellFormat format = sheet.format(r, c);
        change(format);
        sheet.setFormat(r, c, format);
      }
  }

  void expectSameSheets() {
    const SheetModel& a = wholeModel();
    const SheetModel& b = eachModel();
    ASSERT_EQ(a.rows().size(), b.rows().size());
    for (std::size_t i = 0; i < a.rows().size(); ++i) {
      const SheetRow& x = a.rows()[i];
      const SheetRow& y = b.rows()[i];
      ASSERT_EQ(x.row, y.row);
      ASSERT_EQ(x.cells.size(), y.cells.size()) << "row " << x.row;
      for (std::size_t k = 0; k < x.cells.size(); ++k) {
        ASSERT_EQ(x.cells[k].column, y.cells[k].column) << "row " << x.row;
        ASSERT_EQ(x.cells[k].format, y.cells[k].format)
            << "row " << x.row << " column " << x.cells[k].column;
        ASSERT_EQ(x.cells[k].value, y.cells[k].value)
            << "row " << x.row << " column " << x.cells[k].column;
      }
    }
    const FormatTable& fa = a.workbook().formats();
    const FormatTable& fb = b.workbook().formats();
    ASSERT_EQ(fa.size(), fb.size());
    for (FormatId id = 0; id < static_cast<FormatId>(fa.size()); ++id)
      EXPECT_EQ(fa.at(id), fb.at(id)) << "format " << id;
    EXPECT_EQ(a.rowFormats(), b.rowFormats());
    EXPECT_EQ(a.columnFormats(), b.columnFormats());
    EXPECT_EQ(a.columnWidths(), b.columnWidths());
    EXPECT_EQ(a.rowHeights(), b.rowHeights());
  }

 private:
  struct Side {
    std::shared_ptr<SheetsApplication> app;
    std::shared_ptr<Worksheet> ws;
  };
  Side whole_;
  Side each_;
};

TEST_F(BlockPaths, PaintingABlockEqualsPaintingEachPosition) {
  const CellRect block{1, 1, kRows, 6};
  whole().range(rows("A", "F", 1, kRows))->setNumberFormatLocal(QStringLiteral("@"));
  paintEach(block, [](CellFormat& f) { f.numberFormat = QStringLiteral("@"); });
  // Back to what most positions show anyway: cells that are left bare go, the row and column
  // formats show through again.
  whole().range(rows("B", "D", 2, 12))->setNumberFormat(QStringLiteral("General"));
  paintEach({2, 2, 12, 4}, [](CellFormat& f) { f.numberFormat = QStringLiteral("General"); });
  whole().range(rows("A", "F", 1, kRows))->borders()->setWeight(border::Thin);
  paintEach(block, [](CellFormat& f) {
    for (BorderLine* line :
         {&f.borders.left, &f.borders.top, &f.borders.right, &f.borders.bottom}) {
      if (!line->present()) line->lineStyle = border::Continuous;
      line->weight = border::Thin;
    }
  });
  // The outline: its top row, bottom row, left column and right column, in that order.
  whole().range(rows("A", "F", 1, kRows))->borderAround({.lineStyle = 9, .colorIndex = 1});
  const BorderLine outline{9, border::Thin, 0};
  paintEach({1, 1, 1, 6}, [&](CellFormat& f) { f.borders.top = outline; });
  paintEach({kRows, 1, kRows, 6}, [&](CellFormat& f) { f.borders.bottom = outline; });
  paintEach({1, 1, kRows, 1}, [&](CellFormat& f) { f.borders.left = outline; });
  paintEach({1, 6, kRows, 6}, [&](CellFormat& f) { f.borders.right = outline; });
  expectSameSheets();
}

TEST_F(BlockPaths, ClearingABlockEqualsClearingEachPosition) {
  whole().range(rows("A", "A", 1, kRows))->clearContents();
  for (int r = 1; r <= kRows; ++r) eachModel().setValue(r, 1, Value());
  // Cleared formats leave the default format where a row or column format would show through.
  whole().range(rows("B", "D", 2, kRows - 1))->clear();
  for (int r = 2; r <= kRows - 1; ++r)
    for (int c = 2; c <= 4; ++c) eachModel().setCell(r, c, Value(), FormatTable::DefaultId);
  expectSameSheets();
}

// Texts that turn into numbers or stay texts by the format they meet, empties that remove a cell
// or leave none, and values of every type.
Value entryAt(int row, int column) {
  static const Value entries[] = {Value("0805"), Value("1/4"), Value(" 12 "), Value(""),
                                  Value(),       Value(3.5),   Value(true),   Value("R12"),
                                  Value("1E3"),  Value("x\ny")};
  return entries[static_cast<std::size_t>(row * 7 + column) % std::size(entries)];
}

TEST_F(BlockPaths, BlockWriteEqualsWritingEachCell) {
  for (Worksheet* ws : {&whole(), &each()})
    ws->range(rows("D", "D", 100, 20000))->setNumberFormat(QStringLiteral("# ?/?"));
  ValueTable table(kRows, 4);
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= 4; ++c) table.at(r, c) = entryAt(r, c);
  whole().range(rows("B", "E", 1, kRows))->setValue(table);
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= 4; ++c) each().cells(r, c + 1)->setValue(table.at(r, c));
  expectSameSheets();
  // Read back whole, the block is what each position holds.
  const ValueTable read = whole().range(rows("A", "G", 1, kRows + 3))->valueTable();
  for (int r = 1; r <= kRows + 3; ++r)
    for (int c = 1; c <= 7; ++c)
      ASSERT_EQ(read.at(r, c), eachModel().value(r, c)) << "row " << r << " column " << c;
}

TEST_F(BlockPaths, FittingAllRowsAndColumnsEqualsFittingEachRow) {
  for (Worksheet* ws : {&whole(), &each()}) {
    ws->range(rows("A", "A", 1, kRows))->setValue(Value(QStringLiteral("a text")));
    ws->cells(16390, 1)->setValue(Value(QStringLiteral("the widest text of column A")));
    ws->cells(30001, 1)->setValue(Value(QStringLiteral("merged: counts for no width at all")));
    ws->cells(kRows, 3)->setValue(Value(QStringLiteral("widest of C, in the last row")));
    ws->cells(1, 6)->setValue(Value(1234567.0));
    ws->range(rows("B", "B", 25000, 25002))->setWrapText(true);
    ws->cells(25001, 2)->setValue(Value(QStringLiteral("a long text that the column wraps")));
    ws->cells(25002, 2)->setValue(Value(QStringLiteral("one\ntwo\nthree")));
  }
  whole().cells()->entireColumn()->autoFit();
  whole().cells()->entireRow()->autoFit();
  // Each row on its own: every column takes the widest of its rows' fits.
  SheetModel& sheet = eachModel();
  std::map<int, double> widest;
  for (int r = 1; r <= kRows + 1; ++r) {
    autoFitColumns(sheet, {r, 1, r, MaxColumns});
    for (const auto& [column, width] : sheet.columnWidths())
      widest[column] = std::max(widest[column], width);
  }
  for (const auto& [column, width] : widest) sheet.setColumnWidth(column, width);
  for (int r = 1; r <= kRows + 1; ++r) autoFitRows(sheet, {r, 1, r, MaxColumns});
  expectSameSheets();
  EXPECT_EQ(wholeModel().rowHeight(50), SheetModel::DefaultRowHeight);
}

// Clipped to the used block, an outline of whole rows below it keeps no rows between its edges.
TEST_F(EngineTest, AnOutlineOfRowsBelowTheUsedBlockPaintsItsEdgesOnly) {
  put("A1", "x");
  ws->range(QStringLiteral("A5:XFD6"))->borderAround({.lineStyle = 9, .colorIndex = 1});
  const SheetModel& sheet = modelOf(*ws);
  EXPECT_EQ(sheet.format(5, 1).borders.top.lineStyle, 9);
  EXPECT_EQ(sheet.format(6, 1).borders.top.lineStyle, 0);
  EXPECT_EQ(at("A1"), Value("x"));
}

// A number is measured from its digits where it can be: the width must be that of its text.
TEST(NumberWidths, AFittedNumberTakesTheWidthOfTheTextItShows) {
  auto app = SheetsApplication::create(nullptr, nullptr);
  app->workbooks()->add();
  const auto ws = app->activeSheet();
  const struct {
    double number;
    const char* format;
    bool bold;
  } cases[] = {{0, "General", false},
               {-0.0, "General", false},
               {7, "General", true},
               {-12, "@", false},
               {123456789012345, "General", false},
               {-999999999999999, "General", true},
               {1e15, "General", false},
               {3.5, "General", false},
               {1e-10, "General", false},
               {42, "0.00", false},
               {-42, "#,##0", false},
               {1.25, "# ?/?", false}};
  int column = 1;
  for (const auto& c : cases) {
    const auto number = ws->cells(1, column);
    number->setNumberFormat(QString::fromUtf8(c.format));
    number->setValue(Value(c.number));
    const auto text = ws->cells(1, column + 1);
    text->setNumberFormat(QStringLiteral("@"));
    text->setValue(Value(number->text()));
    ws->range(number->address() + u':' + text->address())->font()->setBold(c.bold);
    column += 2;
  }
  ws->cells()->entireColumn()->autoFit();
  for (column = 1; column < 2 * static_cast<int>(std::size(cases)); column += 2)
    EXPECT_EQ(ws->columns(column)->columnWidth(), ws->columns(column + 1)->columnWidth())
        << ws->cells(1, column)->text().toStdString();
}

}  // namespace
}  // namespace partwright::builtin::sheets
