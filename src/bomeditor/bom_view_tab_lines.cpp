/*
 * Moves BOM lines between ListView1 and a running spreadsheet, and fills List3 from a clicked
 * line. Import and export first attach to the program, then keep it in the window's state through
 * a HeldSpreadsheet until they return. Import takes the cells as one block before it fills the
 * list; export creates a workbook and writes cell by cell. A click ends in designatorClick, which
 * works on List3's current row, so that row has to be set first.
 */
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/workbooks.h"
#include "automation/spreadsheet/worksheet.h"
#include "bomeditor/bom_view.h"
#include "bomeditor/bom_view_tab.h"
#include "bomeditor/report_list_view.h"
#include "bomeditor/sheet_access.h"
#include "command/skip_failed_step.h"
#include "command/spreadsheet_attachment.h"
#include "common/cell_text.h"
#include "common/settings.h"
#include "common/split_designator_list.h"

#include <QLineEdit>
#include <QListWidget>

namespace partwright::bomeditor {

namespace sheets = automation::sheets;
using command::skipFailedStep;

namespace {

constexpr int kLineColumns = 5;  // No., Value, Decal, Qty, Name
constexpr int kValueColumn = 2;
constexpr int kNameColumn = 5;

// The spreadsheet's application is the window's only while one of these commands runs.
class HeldSpreadsheet {
 public:
  HeldSpreadsheet(BomViewState& state, std::shared_ptr<sheets::Application> app) : state_(state) {
    state_.SpreadsheetApp = std::move(app);
  }
  // Also runs on an early return, so no path out of a command leaves the pointer behind in the
  // state.
  ~HeldSpreadsheet() { state_.SpreadsheetApp.reset(); }
  HeldSpreadsheet(const HeldSpreadsheet&) = delete;
  HeldSpreadsheet& operator=(const HeldSpreadsheet&) = delete;

 private:
  BomViewState& state_;
};

}  // namespace

void importBomLines(BOM_View& view) {
  view.ListView1->clearItems();
  auto app = command::attachSpreadsheet(view.context(), command::AttachMode::RunningOnly);
  if (!app) return;
  const HeldSpreadsheet held(view.state(), app);
  if (!filledActiveSheet(*app)) return;
  ValueTable block;
  skipFailedStep([&] {
    const auto first = app->sheets()->item(1);
    const int last = lastRowOf(*first, 1);
    // Nothing below the header: there is no line to show.
    if (last < 2) return;
    // With 7 as the last row this is A2:E7, six lines. If a call fails before the assignment,
    // block stays empty and no line is added.
    block = first->range(QStringLiteral("A2:E%1").arg(last))->valueTable();
  });
  view.ListView1->setUpdatesEnabled(false);
  for (int r = 1; r <= block.rows(); ++r) {
    QStringList line;
    for (int c = 1; c <= kLineColumns; ++c) {
      // A block of fewer than five columns still gives five texts, the absent ones empty.
      line << (c <= block.columns() ? cellText(block.at(r, c)) : QString());
    }
    view.ListView1->add(line);
  }
  view.ListView1->setUpdatesEnabled(true);
}

void exportBomLines(BOM_View& view) {
  const int lines = view.ListView1->count();
  if (lines == 0) return;
  auto app = command::attachSpreadsheet(view.context(), command::AttachMode::RunningOnly);
  if (!app) return;
  const HeldSpreadsheet held(view.state(), app);
  std::shared_ptr<sheets::Worksheet> sheet;
  skipFailedStep([&] { sheet = app->workbooks()->add()->sheets()->item(1); });
  for (int i = 1; i <= lines; ++i) {
    // The selection passes over every line even without a sheet.
    view.ListView1->select(i);
    if (!sheet) continue;
    for (int c = 1; c <= kLineColumns; ++c) {
      skipFailedStep([&] { sheet->cells(i + 1, c)->setValue(Value(view.ListView1->text(i, c))); });
    }
  }
}

void bomLineClick(BOM_View& view) {
  view.List3->clear();
  view.Text4->clear();
  const int line = view.ListView1->selectedIndex();
  if (line == 0) return;
  const QString names = view.ListView1->text(line, kNameColumn);
  if (names.isEmpty()) return;
  view.Text4->setText(view.ListView1->text(line, kValueColumn));
  const QString separator = view.context().settings.text(Setting::RefDesSeparator);
  // An empty separator names no designator at all.
  if (separator.isEmpty()) return;
  view.List3->addItems(splitDesignatorList(names, separator));
  if (view.List3->count() == 0) return;
  view.List3->setCurrentRow(0);
  designatorClick(view);
}

}  // namespace partwright::bomeditor
