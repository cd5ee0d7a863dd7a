#pragma once

#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/workbooks.h"
#include "builtin/sheets/objects/sheets_application.h"

namespace partwright::builtin::sheets {

// The engine's Workbook, Sheets and Workbooks: thin views on the application's models.
class SheetsWorkbook final : public automation::sheets::Workbook {
 public:
  SheetsWorkbook(std::shared_ptr<SheetsApplication> app, const std::shared_ptr<WorkbookModel>& book)
      : app_(std::move(app)), book_(book) {}

  QString name() override;
  QString fullName() override;
  QString path() override;
  std::shared_ptr<automation::sheets::Sheets> sheets() override;
  std::shared_ptr<automation::sheets::Sheets> worksheets() override { return sheets(); }
  std::shared_ptr<automation::sheets::Worksheet> activeSheet() override;
  void activate() override;
  void save() override;
  void saveAs(const QString& path) override;
  void close(std::optional<bool> saveChanges) override;
  bool saved() override;
  void setSaved(bool saved) override;

 private:
  std::shared_ptr<WorkbookModel> book() const;
  std::shared_ptr<SheetsApplication> app_;
  std::weak_ptr<WorkbookModel> book_;
};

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
  std::shared_ptr<WorkbookModel> book() const;
  std::shared_ptr<SheetsApplication> app_;
  std::weak_ptr<WorkbookModel> book_;
};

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
  std::shared_ptr<SheetsApplication> app_;
};

// Makes BOOK the active workbook.
void activateBook(SheetsApplication& app, const std::shared_ptr<WorkbookModel>& book);

// The worksheet object of one sheet model.
std::shared_ptr<automation::sheets::Worksheet> worksheetOf(
    const std::shared_ptr<SheetsApplication>& app, const std::shared_ptr<WorkbookModel>& book,
    const std::shared_ptr<SheetModel>& sheet);

}  // namespace partwright::builtin::sheets
