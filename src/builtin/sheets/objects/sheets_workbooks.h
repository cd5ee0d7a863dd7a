/*
 * Declares the collection through which automation code reaches the open workbooks; it stores no
 * list of its own and asks the application at each call.
 */
#pragma once

#include "automation/spreadsheet/workbooks.h"
#include "builtin/sheets/objects/sheets_application.h"

namespace partwright::builtin::sheets {

// The application's Workbooks: the open workbook models, in the order they were opened.
class SheetsWorkbooks final : public automation::sheets::Workbooks {
 public:
  explicit SheetsWorkbooks(std::shared_ptr<SheetsApplication> app) : app_(std::move(app)) {}

  int count() override;
  std::shared_ptr<automation::sheets::Workbook> item(int index) override;
  std::shared_ptr<automation::sheets::Workbook> item(const QString& name) override;
  std::shared_ptr<automation::sheets::Workbook> add() override;
  std::shared_ptr<automation::sheets::Workbook> open(const QString& path) override;
  void close() override;

 private:
  // Shared ownership keeps the application alive as long as this collection, and the workbook
  // objects it hands out receive the same pointer.
  std::shared_ptr<SheetsApplication> app_;
};

}  // namespace partwright::builtin::sheets
