#pragma once

#include "builtin/sheets/objects/sheets_listener.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QTabWidget;
class QTableView;
class QTimer;

namespace partwright::builtin::sheets {

class SheetModel;
class SheetTableModel;
class SheetViewLayout;
class SheetsApplication;
class WorkbookModel;

// The window of one running built-in spreadsheet program: a tab per open workbook, each holding
// a tab per sheet with a table view over the sheet. It belongs to the program, not to the main
// window, so closing the main window leaves it open. Dialogs go through the program's prompts.
class SheetsWindow final : public QMainWindow, public SheetsListener {
 public:
  explicit SheetsWindow(SheetsApplication& app);
  ~SheetsWindow() override;

  // The menu commands, callable from tests as a click on them.
  void openFile();
  // False when the user cancelled or the save failed (the failure was shown).
  bool saveWorkbook(WorkbookModel& workbook);
  bool saveWorkbookAs(WorkbookModel& workbook);
  // Asks about unsaved changes first; false when the user kept it open.
  bool closeWorkbook(WorkbookModel& workbook);

  QTabWidget* workbookTabs() const { return books_; }
  // The view of the sheet shown in the workbook tab BOOK, tab SHEET; null when there is none.
  QTableView* sheetView(int book, int sheet) const;
  // Brings the tabs and views up to date with the engine: the window does this once control
  // returns to the event loop after the engine changed, and on a timer.
  void refresh();

  // SheetsListener
  void visibilityChanged(bool visible) override;
  void windowStateChanged(int state) override;
  void workbooksChanged() override;
  void activeChanged() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  struct SheetPage {
    QTableView* view;
    SheetTableModel* model;
    std::shared_ptr<SheetViewLayout> layout;
  };
  struct BookPage {
    const WorkbookModel* workbook;
    QTabWidget* sheets;
    std::vector<SheetPage> pages;
  };

  void buildMenus();
  // Runs a handler's work so that no exception crosses Qt's event loop; failures are shown.
  void guarded(const std::function<void()>& command);
  void rebuildTabs();
  // The page of SHEET, kept from an earlier build or made now.
  SheetPage pageFor(const std::shared_ptr<SheetModel>& sheet);
  void showActive();
  // The engine's changes come in while a command runs; the views catch up once it has returned,
  // so a command that writes a million cells redraws nothing on the way.
  void catchUpLater();
  bool showsClosedWorkbook() const;
  void bookChosen(int index);
  void sheetChosen(const WorkbookModel* workbook, int index);
  WorkbookModel* currentWorkbook() const;
  void showError(const QString& text);

  SheetsApplication& app_;
  QTabWidget* books_;
  QTimer* timer_;
  std::vector<BookPage> bookPages_;
  // Every sheet view by its sheet, so a change of the workbook list keeps the views it can.
  std::map<const SheetModel*, SheetPage> views_;
  // The tabs are rebuilt when the window next catches up, and only while it shows.
  bool stale_ = false;
  bool catchUpPosted_ = false;
  // Set while the window itself moves the tabs, so the tab signals do not echo to the engine.
  bool syncing_ = false;
};

}  // namespace partwright::builtin::sheets
