/*
 * Carries a sheet's sizes and merges, counted from 1, into a table view whose sections count from
 * 0. Set sizes are first reduced to a map of the pixel sizes that differ from the default, then
 * compared with the map applied last, so only differences reach the header. Those maps record what
 * was applied, not what the header shows: a column the user dragged keeps its width until the
 * sheet's own size for it changes.
 */
#include "builtin/sheets/window/sheet_view_layout.h"

#include "builtin/sheets/engine/sheet_model.h"
#include "builtin/sheets/window/sheet_table_model.h"

#include <QHeaderView>
#include <QTableView>

namespace partwright::builtin::sheets {

namespace {

// Section -> pixels for the set sizes that differ from the default and lie inside the header.
template <typename ToPixels>
std::map<int, int> wantedSizes(const std::map<int, double>& sizes, const QHeaderView& header,
                               ToPixels toPixels) {
  std::map<int, int> wanted;
  const int count = header.count();
  const int standard = header.defaultSectionSize();
  for (const auto& [position, size] : sizes) {
    // The map is ordered, so the first position past the header ends the search; with 126
    // sections, position 126 is still section 125.
    if (position > count) break;
    const int pixels = toPixels(size);
    // Compared in pixels, so 15 and 15.2 points, both 20 pixels, count as the same height.
    if (pixels != standard) wanted.emplace_hint(wanted.end(), position - 1, pixels);
  }
  return wanted;
}

}  // namespace

SheetViewLayout::SheetViewLayout(QTableView& view) : view_(view) {
  view.horizontalHeader()->setDefaultSectionSize(
      SheetTableModel::columnPixels(SheetModel::DefaultColumnWidth));
  view.verticalHeader()->setDefaultSectionSize(
      SheetTableModel::rowPixels(SheetModel::DefaultRowHeight));
}

void SheetViewLayout::apply(const SheetModel& sheet) {
  QHeaderView& columns = *view_.horizontalHeader();
  QHeaderView& rows = *view_.verticalHeader();
  applySizes(columns, wantedSizes(sheet.columnWidths(), columns, SheetTableModel::columnPixels),
             columns_);
  applySizes(rows, wantedSizes(sheet.rowHeights(), rows, SheetTableModel::rowPixels), rows_);
  applyMerges(sheet);
}

void SheetViewLayout::applySizes(QHeaderView& header, const std::map<int, int>& wanted,
                                 std::map<int, int>& applied) {
  const int count = header.count();
  const int standard = header.defaultSectionSize();
  // Sections that had a size of their own and no longer have one; those the model dropped went
  // with it.
  for (const auto& [section, pixels] : applied) {
    if (section < count && !wanted.contains(section)) header.resizeSection(section, standard);
  }
  for (const auto& [section, pixels] : wanted) {
    const auto old = applied.find(section);
    if (old == applied.end() || old->second != pixels) header.resizeSection(section, pixels);
  }
  // Sizes outside the header are not in WANTED, so a section that comes back later is resized
  // anew.
  applied = wanted;
}

void SheetViewLayout::applyMerges(const SheetModel& sheet) {
  if (sheet.merges() == merges_) return;
  merges_ = sheet.merges();
  view_.clearSpans();
  for (const CellRect& merge : merges_) {
    if (merge.rowCount() == 1 && merge.columnCount() == 1) continue;
    view_.setSpan(merge.top - 1, merge.left - 1, merge.rowCount(), merge.columnCount());
  }
}

}  // namespace partwright::builtin::sheets
