#pragma once

#include "automation/spreadsheet/workbook.h"
#include "builtin/sheets/objects/sheets_application.h"

namespace partwright::builtin::sheets {

// The engine's Workbook: a thin view on one of the application's workbook models.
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

// Whether BOOK is still one of the application's open workbooks.
bool isOpen(const SheetsApplication& app, const WorkbookModel* book);

// Makes BOOK the active workbook.
void activateBook(SheetsApplication& app, const std::shared_ptr<WorkbookModel>& book);

// The worksheet object of one sheet model.
std::shared_ptr<automation::sheets::Worksheet> worksheetOf(
    const std::shared_ptr<SheetsApplication>& app, const std::shared_ptr<WorkbookModel>& book,
    const std::shared_ptr<SheetModel>& sheet);

}  // namespace partwright::builtin::sheets
