#pragma once

#include "builtin/sheets/engine/sheet_model.h"
#include "builtin/sheets/engine/workbook_model.h"
#include "builtin/sheets/objects/sheets_application.h"

#include <memory>

namespace partwright::builtin::sheets {

// How the engine's automation objects reach their sheet: weakly, so an object of a closed workbook
// or a deleted sheet fails with 1004 instead of keeping it alive.
class SheetHandle {
 public:
  SheetHandle(std::shared_ptr<SheetsApplication> app, const std::shared_ptr<WorkbookModel>& book,
              const std::shared_ptr<SheetModel>& sheet)
      : app_(std::move(app)), workbook_(book), sheet_(sheet) {}

  SheetsApplication& app() const { return *app_; }
  const std::shared_ptr<SheetsApplication>& appPtr() const { return app_; }
  // Throw 1004 when the sheet or its workbook is gone.
  SheetModel& sheet() const;
  std::shared_ptr<SheetModel> sheetPtr() const;
  std::shared_ptr<WorkbookModel> workbookPtr() const;
  bool isActiveSheet() const;

 private:
  std::shared_ptr<SheetsApplication> app_;
  std::weak_ptr<WorkbookModel> workbook_;
  std::weak_ptr<SheetModel> sheet_;
};

// 1004 with DESCRIPTION.
[[noreturn]] void refuse(const QString& description);

}  // namespace partwright::builtin::sheets
