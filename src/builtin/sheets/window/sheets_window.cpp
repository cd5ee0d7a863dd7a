/*
 * Shows the open workbooks as nested tabs and carries changes both ways between them and the
 * engine. Menu commands and tab choices run through guarded and act on the application; its
 * changes come back through the listener methods, which mark the tabs stale or move the shown tab
 * and post one refresh. The timer calls the same refresh. Since moving a tab in code emits the
 * same signal as a click, syncing_ is held during such moves and the tab handlers return early.
 */
#include "builtin/sheets/window/sheets_window.h"

#include "automation/automation_error.h"
#include "automation/spreadsheet/sheet_constants.h"
#include "builtin/sheets/objects/sheets_application.h"
#include "builtin/sheets/window/sheet_cell_delegate.h"
#include "builtin/sheets/window/sheet_table_model.h"
#include "builtin/sheets/window/sheet_view_layout.h"
#include "ui/command_runner.h"
#include "ui/prompts.h"
#include "ui/window_placement.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeySequence>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace partwright::builtin::sheets {

namespace {

// Sets a flag for the life of a scope.
class FlagGuard {
 public:
  // Puts back the old value rather than false, so guards can nest: when showActive ends inside
  // rebuildTabs, the flag stays set for the outer scope.
  explicit FlagGuard(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
  ~FlagGuard() { flag_ = old_; }
  FlagGuard(const FlagGuard&) = delete;
  FlagGuard& operator=(const FlagGuard&) = delete;

 private:
  bool& flag_;
  bool old_;
};

// In the language of the dialogs' own texts; the patterns are added to the names as Qt shows them.
const QString kOpenFilter = QStringLiteral("电子表格文件|*.xlsx;*.xls;*.csv|所有文件|*.*");
const QString kSaveFilter = QStringLiteral("Excel 工作簿|*.xlsx");

}  // namespace

SheetsWindow::SheetsWindow(SheetsApplication& app)
    : app_(app), books_(new QTabWidget(this)), timer_(new QTimer(this)) {
  setObjectName(QStringLiteral("Sheets"));
  setWindowTitle(QStringLiteral("Sheets"));
  resize(960, 640);
  ui::placeBesideMainWindowWhenShown(*this);
  books_->setTabsClosable(true);
  books_->setDocumentMode(true);
  setCentralWidget(books_);
  buildMenus();
  connect(books_, &QTabWidget::currentChanged, this,
          [this](int index) { guarded([this, index] { bookChosen(index); }); });
  connect(books_, &QTabWidget::tabCloseRequested, this, [this](int index) {
    guarded([this, index] {
      if (index < 0 || index >= static_cast<int>(bookPages_.size())) return;
      const WorkbookModel* shown = bookPages_[static_cast<size_t>(index)].workbook;
      for (const auto& workbook : app_.workbookModels()) {
        if (workbook.get() == shown) closeWorkbook(*workbook);
      }
    });
  });
  connect(timer_, &QTimer::timeout, this, [this] { refresh(); });
  // The listener methods here report no cell changes, so the sheets' revisions are checked four
  // times a second.
  timer_->start(250);
  app_.setListener(this);
  // The window is not shown yet, so the program's own visibility decides whether the tabs are
  // built now or left stale for a later refresh.
  rebuildTabs();
  setVisible(app_.visible());
}

SheetsWindow::~SheetsWindow() {
  // Another listener may have been set since; that one stays.
  if (app_.listener() == this) app_.setListener(nullptr);
}

void SheetsWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  const auto add = [this, file](const QString& text, const QKeySequence& keys,
                                const std::function<void()>& command) {
    QAction* action = file->addAction(text, this, [this, command] { guarded(command); });
    action->setShortcut(keys);
    // The keys work wherever the focus is in the window, the sheet views included.
    action->setShortcutContext(Qt::WindowShortcut);
  };
  // Looks up the workbook when the command is triggered, not when the menu is built. With no
  // workbook open the command does nothing.
  const auto onCurrent = [this](bool (SheetsWindow::*command)(WorkbookModel&)) {
    return [this, command] {
      if (WorkbookModel* workbook = currentWorkbook()) (this->*command)(*workbook);
    };
  };
  add(QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { openFile(); });
  add(QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
      onCurrent(&SheetsWindow::saveWorkbook));
  add(QStringLiteral("Save &As..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
      onCurrent(&SheetsWindow::saveWorkbookAs));
  file->addSeparator();
  add(QStringLiteral("&Close"), QKeySequence(Qt::CTRL | Qt::Key_W),
      onCurrent(&SheetsWindow::closeWorkbook));
}

void SheetsWindow::guarded(const std::function<void()>& command) {
  if (ui::Prompts* prompts = app_.prompts()) {
    // The spreadsheet's own window never ends Partwright.
    ui::CommandRunner(*prompts, {}).run(command);
    return;
  }
  try {
    command();
  } catch (...) {
    // Without prompts there is nobody to tell; the window goes on.
  }
}

void SheetsWindow::showError(const QString& text) {
  if (ui::Prompts* prompts = app_.prompts()) {
    prompts->message(
        {.text = text, .title = QStringLiteral("Partwright"), .icon = ui::Icon::Critical});
  }
}

void SheetsWindow::openFile() {
  ui::Prompts* prompts = app_.prompts();
  if (prompts == nullptr) return;
  const auto path = prompts->chooseFile({.filter = kOpenFilter, .title = QStringLiteral("打开")});
  // No path and an empty path both count as a cancelled dialog.
  if (!path || path->isEmpty()) return;
  try {
    app_.openWorkbook(*path);
  } catch (const automation::AutomationError& error) {
    showError(error.description());
  }
}

bool SheetsWindow::saveWorkbook(WorkbookModel& workbook) {
  // A new workbook, or one opened from a file the program reads but does not write (.xls,
  // .csv), is saved under a name the user chooses.
  if (QFileInfo(workbook.fullPath()).suffix().compare(u"xlsx", Qt::CaseInsensitive) != 0) {
    return saveWorkbookAs(workbook);
  }
  // Caught here rather than left to guarded, because closeWorkbook needs the false to keep a
  // workbook whose save failed.
  try {
    app_.saveWorkbook(workbook, workbook.fullPath());
  } catch (const automation::AutomationError& error) {
    showError(error.description());
    return false;
  }
  return true;
}

bool SheetsWindow::saveWorkbookAs(WorkbookModel& workbook) {
  ui::Prompts* prompts = app_.prompts();
  if (prompts == nullptr) return false;
  const std::optional<QString> path = prompts->chooseSaveFile(
      {.filter = kSaveFilter, .title = QStringLiteral("另存为"), .suffix = QStringLiteral("xlsx")});
  if (!path) return false;
  try {
    app_.saveWorkbook(workbook, *path);
  } catch (const automation::AutomationError& error) {
    showError(error.description());
    return false;
  }
  return true;
}

// An unchanged workbook closes without a question. The reference may be dead once removeWorkbook
// returns, so nothing may use it after that call.
bool SheetsWindow::closeWorkbook(WorkbookModel& workbook) {
  if (workbook.changed()) {
    ui::Prompts* prompts = app_.prompts();
    if (prompts == nullptr) return false;  // nobody to ask: keep the changes
    const ui::Answer answer =
        prompts->message({.text = QStringLiteral("是否保存对“%1”的更改？").arg(workbook.name()),
                          .title = QStringLiteral("Partwright"),
                          .buttons = ui::Buttons::YesNoCancel,
                          .icon = ui::Icon::Exclamation});
    if (answer == ui::Answer::Cancel) return false;
    // Yes closes the workbook only after a successful save; a cancelled save dialog or a failed
    // write keeps it open. No falls through and drops the changes.
    if (answer == ui::Answer::Yes && !saveWorkbook(workbook)) return false;
  }
  app_.removeWorkbook(&workbook);
  return true;
}

void SheetsWindow::closeEvent(QCloseEvent* event) {
  // Closing the program's window closes its workbooks, each asked about as on its own.
  bool closed = false;
  // The flag is set only after the last workbook has gone, so a Cancel or an exception leaves it
  // false and the window stays open. Workbooks closed before that stay closed: with three open and
  // Cancel on the second, two remain.
  guarded([this, &closed] {
    while (!app_.workbookModels().empty()) {
      // A copy of the pointer, not a reference into the list, keeps the workbook alive while
      // closeWorkbook removes it.
      const auto workbook = app_.workbookModels().front();
      if (!closeWorkbook(*workbook)) return;
    }
    closed = true;
  });
  if (!closed) {
    event->ignore();
    return;
  }
  event->accept();
  app_.setVisible(false);
}

QTableView* SheetsWindow::sheetView(int book, int sheet) const {
  if (book < 0 || book >= static_cast<int>(bookPages_.size())) return nullptr;
  const auto& pages = bookPages_[static_cast<size_t>(book)].pages;
  if (sheet < 0 || sheet >= static_cast<int>(pages.size())) return nullptr;
  return pages[static_cast<size_t>(sheet)].view;
}

// Asks the engine rather than the tabs, which can lag behind it until the next refresh. An index
// outside the list gives null.
WorkbookModel* SheetsWindow::currentWorkbook() const {
  const int index = app_.activeWorkbookIndex();
  const auto& workbooks = app_.workbookModels();
  if (index < 0 || index >= static_cast<int>(workbooks.size())) return nullptr;
  return workbooks[static_cast<size_t>(index)].get();
}

SheetsWindow::SheetPage SheetsWindow::pageFor(const std::shared_ptr<SheetModel>& sheet) {
  if (const auto found = views_.find(sheet.get()); found != views_.end()) return found->second;
  auto* view = new QTableView(this);
  auto layout = std::make_shared<SheetViewLayout>(*view);
  // Model and delegate are children of the view, so deleting the view in rebuildTabs deletes them
  // too. The layout is shared by the copies of the page in views_ and bookPages_.
  auto* model = new SheetTableModel(sheet, view);
  view->setModel(model);
  // The cells draw their own gridlines, under the borders the program set; texts stay on their
  // line unless their cell wraps.
  view->setItemDelegate(new SheetCellDelegate(view));
  view->setShowGrid(false);
  view->setWordWrap(false);
  view->setTextElideMode(Qt::ElideNone);
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  const SheetPage page{view, model, std::move(layout)};
  // Has to follow setModel: sizes past the header's section count are skipped, and without a model
  // that count is 0.
  page.layout->apply(*sheet);
  // The raw pointer is a sound key because the page's model shares ownership of the sheet: while
  // the page lives, no new sheet can get the same address.
  views_.emplace(sheet.get(), page);
  return page;
}

void SheetsWindow::rebuildTabs() {
  // While hidden, the rebuild is only noted. The tabs are then built by the first refresh after
  // the window or the program becomes visible.
  if (!isVisible() && !app_.visible()) {
    stale_ = true;
    return;
  }
  stale_ = false;
  // Removing and adding tabs emits currentChanged, which would otherwise make passing tabs active
  // in the engine.
  const FlagGuard guard(syncing_);
  // Take the sheet views out of the old tabs before the tabs go.
  for (const BookPage& book : bookPages_) {
    // Deleting a tab widget deletes its child widgets, so a view left inside would be freed while
    // views_ still points to it.
    for (const SheetPage& page : book.pages) page.view->setParent(this);
  }
  while (books_->count() > 0) {
    QWidget* page = books_->widget(0);
    // removeTab only detaches the page and leaves it alive, hence the delete.
    books_->removeTab(0);
    delete page;
  }
  bookPages_.clear();
  // Gathers the pages still in use. Whatever is in views_ but not in here afterwards belongs to no
  // open sheet.
  std::map<const SheetModel*, SheetPage> kept;
  for (const auto& workbook : app_.workbookModels()) {
    auto* sheets = new QTabWidget;
    sheets->setTabPosition(QTabWidget::South);
    BookPage book{workbook.get(), sheets, {}};
    for (const auto& sheet : workbook->sheets()) {
      const SheetPage page = pageFor(sheet);
      kept.emplace(sheet.get(), page);
      book.pages.push_back(page);
      sheets->addTab(page.view, sheet->name());
    }
    // Captured for its address only: sheetChosen compares it with the open workbooks and does not
    // read through it, so a closed workbook simply finds no match.
    const WorkbookModel* model = workbook.get();
    connect(sheets, &QTabWidget::currentChanged, this, [this, model](int index) {
      guarded([this, model, index] { sheetChosen(model, index); });
    });
    books_->addTab(sheets, workbook->name());
    bookPages_.push_back(std::move(book));
  }
  // Views of sheets that were deleted or whose workbook closed.
  for (const auto& [sheet, page] : views_) {
    if (!kept.contains(sheet)) delete page.view;
  }
  views_ = std::move(kept);
  showActive();
}

void SheetsWindow::showActive() {
  const FlagGuard guard(syncing_);
  const int active = app_.activeWorkbookIndex();
  // bookPages_ has one entry per workbook tab, in the same order, so the check against the tab
  // count covers the access below as well.
  if (active >= 0 && active < books_->count()) {
    books_->setCurrentIndex(active);
    const BookPage& book = bookPages_[static_cast<size_t>(active)];
    const int sheet = book.workbook->activeSheetIndex();
    if (sheet >= 0 && sheet < book.sheets->count()) book.sheets->setCurrentIndex(sheet);
  }
  const WorkbookModel* workbook = currentWorkbook();
  setWindowTitle(workbook ? QStringLiteral("Sheets - %1").arg(workbook->name())
                          : QStringLiteral("Sheets"));
}

void SheetsWindow::bookChosen(int index) {
  // The tab widget reports -1 when its last tab goes.
  if (syncing_ || index < 0) return;
  app_.setActiveWorkbookIndex(index);
}

void SheetsWindow::sheetChosen(const WorkbookModel* workbook, int index) {
  if (syncing_ || index < 0) return;
  const auto& workbooks = app_.workbookModels();
  for (size_t i = 0; i < workbooks.size(); ++i) {
    if (workbooks[i].get() != workbook) continue;
    workbooks[i]->setActiveSheetIndex(index);
    // In the active workbook the new sheet only has to be announced; a sheet chosen in another
    // workbook makes that workbook active as well.
    if (app_.activeWorkbookIndex() == static_cast<int>(i)) {
      app_.notifyActiveChanged();
    } else {
      app_.setActiveWorkbookIndex(static_cast<int>(i));
    }
    return;
  }
}

void SheetsWindow::refresh() {
  // Comes first so that the loop below runs over the sheets now open. In a hidden window the tabs
  // stay stale, yet the views already made are still refreshed.
  if (stale_) rebuildTabs();
  // A revision check per sheet is all a quiet sheet costs.
  for (const auto& [sheet, page] : views_) {
    // The order matters: the model first fits its rows and columns to the sheet, and the layout
    // then sizes the sections that exist.
    if (page.model->refresh()) page.layout->apply(page.model->sheet());
  }
}

void SheetsWindow::catchUpLater() {
  // However many changes a command reports, one refresh is posted for them all.
  if (catchUpPosted_) return;
  catchUpPosted_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared before the refresh, so a change reported during it can post another.
        catchUpPosted_ = false;
        refresh();
      },
      Qt::QueuedConnection);
}

void SheetsWindow::visibilityChanged(bool visible) {
  setVisible(visible);
  if (visible && stale_) catchUpLater();
}

void SheetsWindow::windowStateChanged(int state) {
  namespace sheets = automation::sheets;
  // Any value other than Minimized and Maximized gives a normal window. Each call replaces the
  // whole state, so a maximized window that is minimized loses its maximized flag.
  switch (static_cast<sheets::WindowState>(state)) {
    case sheets::WindowState::Minimized:
      setWindowState(Qt::WindowMinimized);
      break;
    case sheets::WindowState::Maximized:
      setWindowState(Qt::WindowMaximized);
      break;
    default:
      setWindowState(Qt::WindowNoState);
      break;
  }
}

void SheetsWindow::workbooksChanged() {
  // Set before the check below, so that a rebuild put off by a hidden window is still remembered.
  stale_ = true;
  // A closed workbook takes its formats with it: its views go at once, before anything could
  // paint them. Added and renamed ones wait for the catch-up.
  if (showsClosedWorkbook()) {
    rebuildTabs();
    return;
  }
  catchUpLater();
}

// Compares addresses only, because a workbook that has closed may already be freed.
bool SheetsWindow::showsClosedWorkbook() const {
  for (const BookPage& book : bookPages_) {
    const auto& open = app_.workbookModels();
    const bool stillOpen = std::any_of(open.begin(), open.end(), [&book](const auto& workbook) {
      return workbook.get() == book.workbook;
    });
    if (!stillOpen) return true;
  }
  return false;
}

// showActive reads through the workbook pointers in bookPages_ and takes the engine's index for a
// tab index. Both hold only while the tabs match the workbook list, so stale tabs are left to the
// rebuild, which ends in showActive itself.
void SheetsWindow::activeChanged() {
  // Choosing a tab is cheap and may not wait; tabs about to be rebuilt follow the engine then.
  if (!stale_) showActive();
  catchUpLater();
}

}  // namespace partwright::builtin::sheets
