#pragma once

#include "automation/spreadsheet/application.h"
#include "builtin/sheets/engine/workbook_files.h"
#include "builtin/sheets/engine/workbook_model.h"

#include <memory>
#include <vector>

namespace partwright::ui {
class Prompts;
}

namespace partwright::builtin::sheets {

class SheetsListener;

// The built-in spreadsheet program behind the automation interface: its application state and
// its open workbooks. Created by startSheetsProgram; the window reads the models through it.
class SheetsApplication final : public automation::sheets::Application,
                                public std::enable_shared_from_this<SheetsApplication> {
 public:
  // PROMPTS answers the program's own dialogs (save on close, GetOpenFilename); FILES may be null,
  // then Open/Save/SaveAs throw 1004.
  static std::shared_ptr<SheetsApplication> create(ui::Prompts* prompts,
                                                   std::shared_ptr<WorkbookFiles> files);

  // --- For the program's window, the dump and the file code ---------------------------------
  const std::vector<std::shared_ptr<WorkbookModel>>& workbookModels() const { return workbooks_; }
  // -1 when no workbook is open.
  int activeWorkbookIndex() const { return activeWorkbook_; }
  void setActiveWorkbookIndex(int index);
  // Adds an already built model (from a loader) as the active workbook.
  void adoptWorkbook(std::shared_ptr<WorkbookModel> workbook);
  // Closes the workbook without asking (the window asked already).
  void removeWorkbook(const WorkbookModel* workbook);
  void setListener(SheetsListener* listener) { listener_ = listener; }
  SheetsListener* listener() const { return listener_; }
  ui::Prompts* prompts() const { return prompts_; }
  WorkbookFiles* files() const { return files_.get(); }

  // --- automation::sheets::Application ------------------------------------------------------
  bool visible() override { return visible_; }
  void setVisible(bool visible) override;
  bool screenUpdating() override { return screenUpdating_; }
  void setScreenUpdating(bool on) override { screenUpdating_ = on; }
  bool enableEvents() override { return enableEvents_; }
  void setEnableEvents(bool on) override { enableEvents_ = on; }
  bool displayAlerts() override { return displayAlerts_; }
  void setDisplayAlerts(bool on) override { displayAlerts_ = on; }
  automation::sheets::WindowState windowState() override { return windowState_; }
  void setWindowState(automation::sheets::WindowState state) override;

  std::shared_ptr<automation::sheets::Workbooks> workbooks() override;
  std::shared_ptr<automation::sheets::Workbook> activeWorkbook() override;
  std::shared_ptr<automation::sheets::Worksheet> activeSheet() override;
  std::shared_ptr<automation::sheets::Range> activeCell() override;

  std::shared_ptr<automation::sheets::Sheets> sheets() override;
  std::shared_ptr<automation::sheets::Range> range(const QString& address) override;
  std::shared_ptr<automation::sheets::Range> cells() override;
  std::shared_ptr<automation::sheets::Range> cells(int row, int column) override;
  std::shared_ptr<automation::sheets::Range> rows() override;
  std::shared_ptr<automation::sheets::Range> rows(int row) override;
  std::shared_ptr<automation::sheets::Range> rows(const QString& address) override;
  std::shared_ptr<automation::sheets::Range> columns() override;
  std::shared_ptr<automation::sheets::Range> columns(int column) override;
  std::shared_ptr<automation::sheets::Range> columns(const QString& address) override;

  std::shared_ptr<automation::sheets::WorksheetFunction> worksheetFunction() override;
  std::optional<QString> getOpenFilename(
      const automation::sheets::GetOpenFilenameArguments& arguments) override;

  // Engine internals shared by its objects.
  std::shared_ptr<WorkbookModel> newWorkbook();
  std::shared_ptr<WorkbookModel> openWorkbook(const QString& path);
  void closeWorkbook(const std::shared_ptr<WorkbookModel>& workbook,
                     std::optional<bool> saveChanges);
  void saveWorkbook(WorkbookModel& workbook, const QString& path);
  void notifyWorkbooksChanged();
  void notifyActiveChanged();

 private:
  SheetsApplication(ui::Prompts* prompts, std::shared_ptr<WorkbookFiles> files);
  std::shared_ptr<automation::sheets::Worksheet> requireActiveSheet();

  ui::Prompts* prompts_;
  std::shared_ptr<WorkbookFiles> files_;
  SheetsListener* listener_ = nullptr;
  std::vector<std::shared_ptr<WorkbookModel>> workbooks_;
  int activeWorkbook_ = -1;
  int bookCounter_ = 0;
  bool visible_ = false;
  bool screenUpdating_ = true;
  bool enableEvents_ = true;
  bool displayAlerts_ = true;
  automation::sheets::WindowState windowState_ = automation::sheets::WindowState::Normal;
};

}  // namespace partwright::builtin::sheets
