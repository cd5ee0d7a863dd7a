/*
 * Looks up parts-database rows for a line of the BOM grid and writes one of them into that line. A
 * lookup fills the candidate list ListView3; a single hit goes straight to ApplyDbRow, while
 * several wait there for chooseCandidate. ApplyDbRow writes to whatever line of ListView2 is
 * selected and takes the code from MatchedCode, so both must be set before it is called. EditRow
 * remembers the line to return to when the selection may have moved in between.
 */
#include "bomeditor/row_match.h"

#include "bomeditor/bom_view.h"
#include "bomeditor/edit_strip.h"
#include "bomeditor/match_rules.h"
#include "bomeditor/parts_db_match.h"
#include "bomeditor/report_list_view.h"
#include "handover/standard_bom.h"

#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace partwright::bomeditor {

namespace col = handover::standard_bom_column;

namespace {

const QString kNotConnected = QStringLiteral("请先连接数据库再执行此操作!");
const QString kNoMatch = QStringLiteral("   没有匹配结果!");

DbCandidate candidateOf(const PartsRow& row) {
  return {row.cell(db_column::Code), row.cell(db_column::Name),  row.cell(db_column::Specification),
          row.cell(db_column::Unit), row.cell(db_column::Price), row.cell(db_column::Supplier)};
}

// Home sets left, top and height and keeps only the current width; the other place moves the
// button and leaves its size alone.
void moveClearButton(BOM_View& view, ClearButtonPlace place) {
  TwipsRect rect = view.place(view.Command11);
  if (place == ClearButtonPlace::Home) {
    rect = {11340, 360, rect.width, 300};
  } else {
    rect.left = 9885;
    rect.top = 4900;
  }
  view.setPlace(view.Command11, rect);
}

// The scan both lookups share: every fitting row listed as a candidate; one is written at once.
void listCandidates(BOM_View& view, const std::vector<int>& rows, DirtyStep dirty) {
  const PartsTable& db = *view.state().PartsDb;
  for (int r : rows) {
    const PartsRow& row = db.row(r);
    view.ListView3->add(QStringList(row.cells.begin(), row.cells.end()));
    // ApplyDbRow reads the code from here, not from the candidate. With one row this is that row's
    // code; with several it ends as the last row's code until chooseCandidate replaces it.
    view.state().MatchedCode = row.cell(db_column::Code);
  }
  if (rows.size() == 1) {
    ApplyDbRow(view, candidateOf(db.row(rows.front())), dirty);
  } else if (rows.empty()) {
    view.context().prompts.inform(kNoMatch);
  } else {
    for (int c = 1; c <= 10; ++c) {
      view.ListView3->setColumnWidthTwips(c, view.ListView2->columnWidthTwips(c));
    }
  }
}

bool connected(BOM_View& view) {
  if (view.state().PartsDb) return true;
  view.context().prompts.inform(kNotConnected);
  return false;
}

}  // namespace

// Does nothing without a selected line. The quote is computed last, from the price and quantity
// cells just written, and the line's old quote is passed along as the third input.
void ApplyDbRow(BOM_View& view, const DbCandidate& candidate, DirtyStep dirty) {
  ReportListView& grid = *view.ListView2;
  const int line = grid.selectedIndex();
  if (line == 0) return;
  BomViewState& state = view.state();
  grid.setText(line, col::Code, state.MatchedCode);
  grid.setText(line, col::Name, candidate.name);
  grid.setText(line, col::Specification, candidate.specification);
  grid.setText(line, col::Unit, candidate.unit);
  grid.setText(line, col::Quantity, view.Text6->text());
  grid.setText(line, col::Designators, view.Text7->text().toUpper());
  if (dirty == DirtyStep::Apply && line == grid.count() && state.GridDirty == 1) {
    state.GridDirty = 0;
    view.Text6->clear();
    view.Text7->clear();
  }
  grid.setText(line, col::Price, candidate.price);
  grid.setText(line, col::Supplier, candidate.supplier);
  grid.setText(line, col::Quote,
               ComputeLineQuote(grid.text(line, col::Price), grid.text(line, col::Quantity),
                                grid.text(line, col::Quote)));
}

void RowMatch(BOM_View& view) {
  view.ListView3->clearItems();
  ReportListView& grid = *view.ListView2;
  if (grid.count() == 0) return;
  const int line = grid.selectedIndex();
  // Without a selection the earlier EditRow is kept.
  if (line > 0) view.state().EditRow = line;
  if (!connected(view)) return;
  listCandidates(view,
                 rowMatchRows(*view.state().PartsDb, grid.text(line, col::Name),
                              grid.text(line, col::Specification)),
                 DirtyStep::Skip);
}

void PartsDbSearch(BOM_View& view, ClearButtonPlace place) {
  if (view.ListView2->count() == 0) return;
  if (view.Text2->text().isEmpty() && view.Text3->text().isEmpty() &&
      view.Text5->text().isEmpty()) {
    return;
  }
  // The search boxes may be used after the selection has moved, and a single hit is written to the
  // selected line, so the edited line is selected again first.
  view.ListView2->select(view.state().EditRow);
  view.ListView3->clearItems();
  moveClearButton(view, place);
  if (!connected(view)) return;
  listCandidates(
      view,
      searchRows(*view.state().PartsDb, view.Text5->text(), view.Text3->text(), view.Text2->text()),
      DirtyStep::Apply);
}

void chooseCandidate(BOM_View& view) {
  moveClearButton(view, ClearButtonPlace::Home);
  ReportListView& list = *view.ListView3;
  QTreeWidgetItem* current = list.currentItem();
  // List items count from 0 and ReportListView from 1, so the third item gives 3 and no current
  // item gives 0. Text read at 0 is empty, which also empties Text2 below.
  const int chosen = current ? list.indexOfTopLevelItem(current) + 1 : 0;
  view.Text2->setText(list.text(chosen, db_column::Specification));
  if (list.count() == 0 || chosen == 0) return;
  if (list.text(chosen, db_column::Specification).isEmpty()) return;
  view.state().MatchedCode = list.text(chosen, db_column::Code);
  // The texts are copied out before clearItems, which destroys the items they are read from.
  const DbCandidate candidate{
      list.text(chosen, db_column::Code),          list.text(chosen, db_column::Name),
      list.text(chosen, db_column::Specification), list.text(chosen, db_column::Unit),
      list.text(chosen, db_column::Price),         list.text(chosen, db_column::Supplier)};
  list.clearItems();
  view.ListView2->select(view.state().EditRow);
  ApplyDbRow(view, candidate, DirtyStep::Apply);
}

void MoveEditRow(BOM_View& view, Move move) {
  ReportListView& grid = *view.ListView2;
  if (grid.count() == 0) return;
  const int row = view.state().EditRow;
  // At the first or last line the selection stays where it is, and the strip is still reloaded.
  if (move == Move::Up && row > 1) grid.select(row - 1);
  if (move == Move::Down && row < grid.count()) grid.select(row + 1);
  LoadEditStrip(view);
}

}  // namespace partwright::bomeditor
