/*
 * Prepares the sheet that receives a raw part list, either in a workbook added here or in one the
 * caller already holds.
 */
#include "readers/raw_part_list_sheet.h"

#include "automation/automation_error.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/workbooks.h"
#include "automation/spreadsheet/worksheet.h"
#include "handover/raw_part_list.h"

namespace partwright::readers {

namespace sheets = automation::sheets;

std::shared_ptr<sheets::Worksheet> addRawPartListSheet(sheets::Application& app) {
  // The sheet is taken from the new workbook itself, never from whichever one is active.
  const std::shared_ptr<sheets::Workbook> workbook = app.workbooks()->add();
  if (!workbook) {
    throw automation::AutomationError(automation::ErrorCode::ObjectNotSet,
                                      QStringLiteral("没有新建工作簿"));
  }
  // The program is shown once the workbook exists but before its sheets are completed, so a
  // failure while adding them leaves both on view.
  app.setVisible(true);
  return rawPartListSheetOf(*workbook);
}

std::shared_ptr<sheets::Worksheet> rawPartListSheetOf(sheets::Workbook& workbook) {
  const std::shared_ptr<sheets::Sheets> list = workbook.sheets();
  // The count is read again on each pass, so every added sheet goes behind the one before it and
  // the existing sheets keep their positions.
  while (list->count() < handover::raw_part_list::SheetsNeeded) {
    sheets::SheetAddArguments behindLast;
    behindLast.after = list->item(list->count());
    list->add(behindLast);
  }
  return list->item(handover::raw_part_list::Sheet);
}

}  // namespace partwright::readers
