/*
 * Declares the worksheet object and the check for sheet names. The object keeps no name or cells
 * itself: it works through a SheetHandle and passes that handle on to the ranges it creates, so
 * several objects for one sheet act on the same model.
 */
#pragma once

#include "automation/spreadsheet/worksheet.h"
#include "builtin/sheets/objects/sheet_handle.h"

namespace partwright::builtin::sheets {

// The engine's Worksheet.
class SheetsWorksheet final : public automation::sheets::Worksheet {
 public:
  explicit SheetsWorksheet(SheetHandle handle) : handle_(std::move(handle)) {}

  // Other worksheets and callers compare models through this handle, since the worksheet objects
  // themselves are made anew on request.
  const SheetHandle& handle() const { return handle_; }

  QString name() override;
  void setName(const QString& name) override;
  int index() override;
  std::shared_ptr<automation::sheets::Workbook> workbook() override;

  std::shared_ptr<automation::sheets::Range> range(const QString& address) override;
  // Both cells must be SheetsRange objects on this very sheet; the result covers both.
  std::shared_ptr<automation::sheets::Range> range(
      const std::shared_ptr<automation::sheets::Range>& cell1,
      const std::shared_ptr<automation::sheets::Range>& cell2) override;
  std::shared_ptr<automation::sheets::Range> cells() override;
  std::shared_ptr<automation::sheets::Range> cells(int row, int column) override;
  std::shared_ptr<automation::sheets::Range> rows() override;
  std::shared_ptr<automation::sheets::Range> rows(int row) override;
  // Takes an address of rows only; one of another kind is refused, unlike in range().
  std::shared_ptr<automation::sheets::Range> rows(const QString& address) override;
  std::shared_ptr<automation::sheets::Range> columns() override;
  std::shared_ptr<automation::sheets::Range> columns(int column) override;
  std::shared_ptr<automation::sheets::Range> columns(const QString& address) override;
  std::shared_ptr<automation::sheets::Range> usedRange() override;

  void select() override;
  void activate() override;
  void deleteSheet() override;
  // Exactly one of the two must be given, and it must lie in the same workbook.
  void move(const std::shared_ptr<automation::sheets::Worksheet>& before,
            const std::shared_ptr<automation::sheets::Worksheet>& after) override;
  bool autoFilterMode() override;
  // Accepts false only.
  void setAutoFilterMode(bool on) override;

 private:
  SheetHandle handle_;
};

// A sheet's name as the spreadsheet accepts it; 1004 otherwise.
void requireSheetName(const WorkbookModel& workbook, const SheetModel* renamed,
                      const QString& name);

}  // namespace partwright::builtin::sheets
