/*
 * Declares the sheet collection of a workbook, which keeps no list of its own and asks the model
 * on each call.
 */
#pragma once

#include "automation/spreadsheet/sheets.h"
#include "builtin/sheets/objects/sheets_application.h"

namespace partwright::builtin::sheets {

// The Sheets of one workbook: a thin view on its workbook model.
class SheetsSheets final : public automation::sheets::Sheets {
 public:
  SheetsSheets(std::shared_ptr<SheetsApplication> app, const std::shared_ptr<WorkbookModel>& book)
      : app_(std::move(app)), book_(book) {}

  int count() override;
  std::shared_ptr<automation::sheets::Worksheet> item(int index) override;
  std::shared_ptr<automation::sheets::Worksheet> item(const QString& name) override;
  std::shared_ptr<automation::sheets::Worksheet> add(
      const automation::sheets::SheetAddArguments& arguments) override;

 private:
  // Gives a strong pointer for the length of one call, or refuses.
  std::shared_ptr<WorkbookModel> book() const;
  std::shared_ptr<SheetsApplication> app_;
  // Weak, so that holding this collection does not keep a closed workbook's model alive.
  std::weak_ptr<WorkbookModel> book_;
};

}  // namespace partwright::builtin::sheets
