/*
 * Changes the format of a block by mapping format ids, so that a change is worked out once per
 * distinct format and not once per position. paintFormat hands a block that spans neither whole
 * rows nor whole columns to paintCells. For the others it remaps the block first and then writes
 * row or column formats, adding cells only where a row's and a column's format cross.
 */
#include "builtin/sheets/engine/format_painter.h"

#include "automation/spreadsheet/sheet_constants.h"
#include "builtin/sheets/engine/sheet_model.h"
#include "builtin/sheets/engine/workbook_model.h"

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace partwright::builtin::sheets {
namespace {

using automation::sheets::MaxColumns;
using automation::sheets::MaxRows;

// Maps a format id to the id of the changed format, interning the result. It keeps references to
// the table and the change, so both must outlive it.
class ChangedFormats {
 public:
  ChangedFormats(FormatTable& table, const FormatChange& change) : table_(table), change_(change) {}
  FormatId operator()(FormatId id) {
    // Neighbouring positions mostly share a format: the last answer saves the hash look-up.
    if (last_ && last_->first == id) return last_->second;
    const FormatId result = lookUp(id);
    last_.emplace(id, result);
    return result;
  }

 private:
  FormatId lookUp(FormatId id) {
    auto it = cache_.find(id);
    if (it != cache_.end()) return it->second;
    // A copy, since the change must not alter the table's entry, which other cells share, and
    // intern may move the entries as the table grows.
    CellFormat format = table_.at(id);
    change_(format);
    const FormatId result = table_.intern(format);
    cache_.emplace(id, result);
    return result;
  }

  FormatTable& table_;
  const FormatChange& change_;
  std::unordered_map<FormatId, FormatId> cache_;
  std::optional<std::pair<FormatId, FormatId>> last_;
};

}  // namespace

void paintCells(SheetModel& sheet, const CellRect& rect, const FormatChange& change) {
  ChangedFormats changed(sheet.workbook().formats(), change);
  // std::ref hands on this very object, so its cache is not copied.
  sheet.remapBlock(rect, std::ref(changed));
}

void paintFormat(SheetModel& sheet, const CellRect& rect, const FormatChange& change) {
  ChangedFormats changed(sheet.workbook().formats(), change);
  const bool wholeRows = rect.left == 1 && rect.right >= MaxColumns;
  const bool wholeColumns = rect.top == 1 && rect.bottom >= MaxRows;
  if (!wholeRows && !wholeColumns) {
    paintCells(sheet, rect, change);
    return;
  }
  sheet.remapFormats(rect, std::ref(changed));
  if (wholeRows && wholeColumns) {
    const std::map<int, FormatId> rowFormats = sheet.rowFormats();
    for (const auto& [row, id] : rowFormats) sheet.setRowFormat(row, changed(id));
    // Every column is written, not only the formatted ones, because a column without a format
    // shows the default, which changes too.
    for (int column = 1; column <= MaxColumns; ++column)
      sheet.setColumnFormat(column,
                            changed(sheet.columnFormat(column).value_or(FormatTable::DefaultId)));
    return;
  }
  if (wholeColumns) {
    // Positions of formatted rows show the row's format: they get a cell of their own.
    const std::map<int, FormatId> rowFormats = sheet.rowFormats();
    for (const auto& [row, id] : rowFormats)
      for (int column = rect.left; column <= rect.right; ++column)
        if (!sheet.findCell(row, column)) sheet.setFormatId(row, column, changed(id));
    for (int column = rect.left; column <= rect.right; ++column)
      sheet.setColumnFormat(column,
                            changed(sheet.columnFormat(column).value_or(FormatTable::DefaultId)));
    return;
  }
  const std::map<int, FormatId> columnFormats = sheet.columnFormats();
  for (int row = rect.top; row <= rect.bottom; ++row) {
    // Must come before setRowFormat: a row's format hides the column formats, so a formatted
    // column keeps its changed look only through a cell. Where the row had a format already, the
    // columns were hidden anyway.
    if (!sheet.rowFormat(row))
      for (const auto& [column, id] : columnFormats)
        if (!sheet.findCell(row, column)) sheet.setFormatId(row, column, changed(id));
    sheet.setRowFormat(row, changed(sheet.rowFormat(row).value_or(FormatTable::DefaultId)));
  }
}

}  // namespace partwright::builtin::sheets
