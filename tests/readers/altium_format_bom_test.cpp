/*
 * Checks the preparation of an Altium parts export in the built-in spreadsheet program.
 * writeExport builds the workbook, queued answers stand in for the user, and AltiumFormatBOM then
 * rewrites the sheet, adds report sheets around it and stores its findings in tool_. The failing
 * cases check the message shown and what is left in tool_ afterwards.
 */
#include "readers/altium_format_bom.h"

#include "../common/running_spreadsheet_test.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/workbooks.h"
#include "automation/spreadsheet/worksheet.h"
#include "builtin/builtin_desktop.h"
#include "builtin/sheets/sheets_program.h"
#include "ui/scripted_prompts.h"

#include <gtest/gtest.h>

#include <vector>

namespace partwright::readers {
namespace {

namespace sheets = automation::sheets;

class AltiumFormatBom : public RunningSpreadsheetTest {
 protected:
  // An export on the first of SHEETS sheets, designators in E of the given rows.
  std::shared_ptr<sheets::Worksheet> writeExport(int sheets, const std::vector<int>& rows) {
    app_->workbooks()->add();
    // Sheets are removed from the end, so the first one survives to become the export. Later
    // sheets still continue the old numbering, which is why the tests expect Sheet4 and Sheet5
    // even when one sheet is left.
    auto all = app_->activeWorkbook()->sheets();
    while (all->count() > sheets) all->item(all->count())->deleteSheet();
    all->item(1)->setName(QStringLiteral("Export"));
    auto list = all->item(1);
    list->range(QStringLiteral("A1"))->setValue(Value("Item"));
    // The text carries its row number, so row 7 holds R7. Row 1 is kept for headings.
    for (int r : rows) list->cells(r, 5)->setValue(Value(QStringLiteral("R%1").arg(r)));
    return list;
  }

  std::vector<QString> sheetNames() {
    std::vector<QString> names;
    auto all = app_->activeWorkbook()->sheets();
    for (int i = 1; i <= all->count(); ++i) names.push_back(all->item(i)->name());
    return names;
  }

  // Fresh for each test, as the test framework builds a new fixture every time.
  handover::ToolState tool_;
};

TEST_F(AltiumFormatBom, TheLastDesignatorFixesTheLengthAndGapsStayInTheList) {
  std::vector<int> rows;
  for (int r = 2; r <= 51; ++r) {
    // Row 20 is left without a designator to make a gap inside the list.
    if (r != 20) rows.push_back(r);
  }
  auto list = writeExport(1, rows);
  prompts_.queueAnswer(ui::Answer::Yes);
  prompts_.queueAnswer(ui::Answer::No);
  ASSERT_TRUE(AltiumFormatBOM(ctx_, tool_));
  // Rows 2 to 51 are 50 rows although 49 hold a designator: the count comes from the last filled
  // row and includes the gap.
  EXPECT_EQ(tool_.partCount, 50);
  EXPECT_EQ(tool_.lastRow, 51);
  EXPECT_TRUE(tool_.splitModeAnswer.isEmpty());
  EXPECT_EQ(tool_.keepPartTypeAnswer, QStringLiteral("NO"));
  EXPECT_EQ(list->range(QStringLiteral("A1"))->value(), Value("No."));
  EXPECT_EQ(list->range(QStringLiteral("N1"))->value(), Value("Value-KEY"));
  // The new headings end at column N.
  EXPECT_TRUE(list->range(QStringLiteral("O1"))->value().isEmpty());
  EXPECT_EQ(sheetNames(), (std::vector<QString>{"Sheet4", "Export", "Sheet5"}));
  EXPECT_TRUE(app_->visible());
}

TEST_F(AltiumFormatBom, TheExportsOtherSheetsFollowTheReportSheets) {
  writeExport(3, {2, 3});
  prompts_.queueAnswer(ui::Answer::Yes);
  prompts_.queueAnswer(ui::Answer::Yes);
  ASSERT_TRUE(AltiumFormatBOM(ctx_, tool_));
  EXPECT_EQ(sheetNames(), (std::vector<QString>{"Sheet4", "Export", "Sheet5", "Sheet2", "Sheet3"}));
}

TEST_F(AltiumFormatBom, AListWithoutPartsIsReportedAndLeftAlone) {
  auto list = writeExport(1, {});
  prompts_.queueAnswer(ui::Answer::Ok);
  // A marker value: it has to survive the failed call, which shows that partCount is not reset
  // when no parts are found.
  tool_.partCount = 7;
  EXPECT_FALSE(AltiumFormatBOM(ctx_, tool_));
  EXPECT_EQ(prompts_.dialogs().back().text, QStringLiteral("无法读取Altium元件清单: Book1"));
  EXPECT_EQ(list->range(QStringLiteral("A1"))->value(), Value("Item"));
  EXPECT_EQ(sheetNames().size(), 1U);
  EXPECT_EQ(tool_.partCount, 7);
}

TEST_F(AltiumFormatBom, AFileThatDoesNotOpenIsNamed) {
  // Without a running spreadsheet program the list has to come from a file, so a file choice is
  // queued in place of a Yes.
  desktop_.setRunningSpreadsheet(nullptr);
  prompts_.queueFile(QStringLiteral("missing.xls"), QStringLiteral("/nonexistent/missing.xls"));
  prompts_.queueAnswer(ui::Answer::Ok);
  EXPECT_FALSE(AltiumFormatBOM(ctx_, tool_));
  EXPECT_EQ(prompts_.dialogs().back().text,
            QStringLiteral("无法读取Altium元件清单: /nonexistent/missing.xls"));
  // The chosen path is stored even though opening fails, so a false result does not mean that
  // tool_ is untouched.
  EXPECT_EQ(tool_.openedDesignPath, QStringLiteral("/nonexistent/missing.xls"));
}

}  // namespace
}  // namespace partwright::readers
