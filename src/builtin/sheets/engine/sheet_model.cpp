/*
 * Stores one sheet as a list of rows in ascending order, with the cells of a row in ascending
 * column order, and edits it by cell, by block and by structure. A position without a cell shows
 * its row's format, else its column's, else the default one; a cell that adds nothing to that is
 * dropped, and so is a row left without cells. Single writes go through cellAt and dropIfBare,
 * while block writes work on the row list directly and merge new rows in with one pass. Inserting
 * and deleting rows or columns moves cells, sizes, formats, merges and the filter range together.
 * Content edits end in touch(), which raises the revision and tells the workbook.
 */
#include "builtin/sheets/engine/sheet_model.h"

#include "builtin/sheets/engine/block_remap.h"
#include "builtin/sheets/engine/block_shown_formats.h"
#include "builtin/sheets/engine/cell_search.h"
#include "builtin/sheets/engine/remembered_map.h"
#include "builtin/sheets/engine/workbook_model.h"
#include "common/parallel_chunks.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace partwright::builtin::sheets {
namespace {

// Rows and columns count from 1 up to and including these limits. Cells moved beyond them are
// dropped, and clear() takes a rectangle that spans from 1 to the limit as whole rows or whole
// columns.
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;
// Below this many rows a block is not worth another thread.
constexpr std::size_t kRowsPerChunk = 16384;

// One shared empty value, so that value() can return a reference for a position that has no cell.
const Value& emptyValue() {
  static const Value empty;
  return empty;
}

bool rowLess(const SheetRow& row, int number) { return row.row < number; }

// How many of the positions [LEFT, LEFT + COUNT) hold no cell in CELLS.
std::size_t missingCells(std::vector<Cell>& cells, int left, int count) {
  // With cells in columns 2 and 4, LEFT 2 and COUNT 3, the span is columns 2 to 4, two cells lie
  // in it, and 3 - 2 = 1 is missing.
  const auto first = findColumn(cells, left);
  return static_cast<std::size_t>(count -
                                  (findColumnAfter(first, cells.end(), left + count - 1) - first));
}

// Writes COUNT values into ROW from column LEFT on, each as ENTRY makes it from the value and the
// format the position shows, with the result of a write cell by cell.
void writeRowValues(SheetRow& row, int left, const Value* values, int count,
                    const SheetModel::EntryRule& entry, const BlockShownFormats::Row& shown) {
  // The caller removes the row if it comes out without cells; this function leaves it in the list,
  // because other rows of the same list may be written at the same time.
  std::vector<Cell>& cells = row.cells;
  if (cells.empty()) {
    // A row of its own: the cells are appended in order, with nothing to look up or move.
    cells.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
      const FormatId without = shown.at(k);
      // The rule sees the format the position shows even when the value turns out empty and no
      // cell is made.
      Value value = entry(values[k], without);
      if (!value.isEmpty()) cells.push_back(Cell{left + k, without, std::move(value)});
    }
    return;
  }
  // Room for the largest possible growth is taken once, so the insertions below do not reallocate.
  if (const std::size_t missing = missingCells(cells, left, count); missing > 0)
    cells.reserve(cells.size() + missing);
  auto i = static_cast<std::size_t>(findColumn(cells, left) - cells.begin());
  for (int k = 0; k < count; ++k) {
    const int column = left + k;
    const bool stored = i < cells.size() && cells[i].column == column;
    const FormatId withoutCell = shown.at(k);
    const FormatId format = stored ? cells[i].format : withoutCell;
    Value value = entry(values[k], format);
    if (stored) {
      // An emptied cell that keeps no format of its own is not kept, as dropIfBare does.
      if (value.isEmpty() && format == withoutCell) {
        cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      cells[i++].value = std::move(value);
    } else if (!value.isEmpty()) {
      cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(i++),
                   Cell{column, format, std::move(value)});
    }
  }
}

// Shifts the keys of MAP from FROM on by DELTA; keys that a negative shift moves onto the removed
// span [FROM + DELTA, FROM) are dropped.
template <typename T>
void shiftKeys(std::map<int, T>& map, int from, int delta, int limit) {
  // The result is built in a second map, as the keys of a map cannot be changed in place.
  // Inserting 2 at 5 keeps key 4 and moves 5 to 7; deleting 5 and 6 comes in as FROM 7 and DELTA
  // -2, which drops 5 and 6 and moves 7 to 5. Keys that would pass LIMIT are dropped.
  std::map<int, T> shifted;
  for (auto& [key, value] : map) {
    if (key < from) {
      if (delta < 0 && key >= from + delta) continue;
      shifted.emplace(key, value);
    } else if (key + delta <= limit) {
      shifted.emplace(key + delta, value);
    }
  }
  map.swap(shifted);
}

// The span [first, last] after removing [from, from + count); false when nothing is left.
bool shrinkSpan(int& first, int& last, int from, int count) {
  // Removing 4 to 6 (FROM 4, COUNT 3) turns the span 5 to 9 into 4 to 6: its first lies in the
  // removed part and lands on FROM, its last moves up by 3. The span 5 to 6 would get first 4 and
  // last 3, so nothing is left. FIRST and LAST are changed only when the result is true.
  const int end = from + count - 1;
  const int newFirst = first < from ? first : (first > end ? first - count : from);
  const int newLast = last > end ? last - count : (last >= from ? from - 1 : last);
  if (newLast < newFirst) return false;
  first = newFirst;
  last = newLast;
  return true;
}

}  // namespace

SheetModel::SheetModel(WorkbookModel& workbook, const QString& name)
    : workbook_(&workbook), name_(name) {}

void SheetModel::setName(const QString& name) {
  name_ = name;
  touch();
}

// The revision lets a reader of the sheet notice a change by comparing numbers. One edit may raise
// it more than once, as clear() does through removeMerges(), so only a difference has meaning, not
// its size.
void SheetModel::touch() {
  ++revision_;
  workbook_->markChanged();
}

// Returns the index of the first stored row not before ROW, which may be the end of the list or a
// different row; callers have to compare the row number. The hint is written even by const
// look-ups, so code that runs on several threads searches the list itself instead of calling this.
std::size_t SheetModel::rowIndex(int row) const {
  // Cell by cell reads and writes mostly stay in the row of the last look-up or go on to the next:
  // trying those two first saves a binary search over every row each time.
  const std::size_t count = rows_.size();
  // The hint may be out of date after rows were erased or inserted. That does no harm, because it
  // counts only if it is in range and the row number there matches.
  for (std::size_t i = rowHint_; i < count && i <= rowHint_ + 1; ++i)
    if (rows_[i].row == row) return rowHint_ = i;
  const auto index = static_cast<std::size_t>(
      std::lower_bound(rows_.begin(), rows_.end(), row, rowLess) - rows_.begin());
  if (index < count) rowHint_ = index;
  return index;
}

std::vector<SheetRow>::const_iterator SheetModel::findRow(int row) const {
  auto it = rows_.begin() + static_cast<std::ptrdiff_t>(rowIndex(row));
  return (it != rows_.end() && it->row == row) ? it : rows_.end();
}

// With CREATE, a missing row is added without cells, and the caller has to give it one or erase it
// again. An insertion invalidates iterators and cell pointers into the list.
std::vector<SheetRow>::iterator SheetModel::rowAt(int row, bool create) {
  // Filling a sheet from top to bottom ends here, which needs neither a search nor any moving of
  // rows.
  if (create && (rows_.empty() || rows_.back().row < row)) {
    rows_.push_back(SheetRow{row, {}});
    return rows_.end() - 1;
  }
  auto it = rows_.begin() + static_cast<std::ptrdiff_t>(rowIndex(row));
  if (it != rows_.end() && it->row == row) return it;
  if (!create) return rows_.end();
  return rows_.insert(it, SheetRow{row, {}});
}

// Gives the stored cell or, with CREATE, a new empty one. The pointer holds only until cells or
// rows are next added or erased.
Cell* SheetModel::cellAt(int row, int column, bool create) {
  auto rowIt = rowAt(row, create);
  if (rowIt == rows_.end()) return nullptr;
  auto& cells = rowIt->cells;
  if (create && (cells.empty() || cells.back().column < column)) {
    // A new cell starts with the format the position already shows, so that storing a value there
    // does not change its look.
    cells.push_back(Cell{column, shownFormatWithoutCell(row, column), {}});
    return &cells.back();
  }
  auto it = findColumn(cells, column);
  if (it != cells.end() && it->column == column) return &*it;
  if (!create) return nullptr;
  return &*cells.insert(it, Cell{column, shownFormatWithoutCell(row, column), {}});
}

const Cell* SheetModel::findCell(int row, int column) const {
  auto rowIt = findRow(row);
  if (rowIt == rows_.end()) return nullptr;
  const auto& cells = rowIt->cells;
  auto it = std::lower_bound(cells.begin(), cells.end(), column, cellLess);
  return (it != cells.end() && it->column == column) ? &*it : nullptr;
}

// The reference may point into the row list and must not be kept across a write to the sheet.
const Value& SheetModel::value(int row, int column) const {
  const Cell* cell = findCell(row, column);
  return cell ? cell->value : emptyValue();
}

// Positions without a cell keep what the table was created with. The row list is searched directly
// and not through rowIndex(), whose hint the chunks would otherwise write at the same time.
ValueTable SheetModel::values(const CellRect& rect) const {
  ValueTable table(rect.rowCount(), rect.columnCount());
  const auto first = std::lower_bound(rows_.begin(), rows_.end(), rect.top, rowLess);
  const auto last = std::lower_bound(first, rows_.end(), rect.bottom + 1, rowLess);
  // Every stored row fills a row of the table of its own.
  forEachChunk(
      static_cast<std::size_t>(last - first),
      [&](std::size_t begin, std::size_t end) {
        for (auto row = first + static_cast<std::ptrdiff_t>(begin);
             row != first + static_cast<std::ptrdiff_t>(end); ++row) {
          auto cell = std::lower_bound(row->cells.begin(), row->cells.end(), rect.left, cellLess);
          // The table counts from 1 and keeps a row's values side by side. With rect.left 3, a
          // cell in column 5 goes to out[2], the third value of its row.
          Value* out = &table.at(row->row - rect.top + 1, 1);
          for (; cell != row->cells.end() && cell->column <= rect.right; ++cell)
            out[cell->column - rect.left] = cell->value;
        }
      },
      kRowsPerChunk);
  return table;
}

// A row's format wins over a column's where the two cross. Changing this order changes which cells
// count as bare everywhere in the model, since dropping and creating cells both compare with this
// result.
FormatId SheetModel::shownFormatWithoutCell(int row, int column) const {
  if (!rowFormats_.empty()) {
    auto it = rowFormats_.find(row);
    if (it != rowFormats_.end()) return it->second;
  }
  if (!columnFormats_.empty()) {
    auto it = columnFormats_.find(column);
    if (it != columnFormats_.end()) return it->second;
  }
  return FormatTable::DefaultId;
}

FormatId SheetModel::formatId(int row, int column) const {
  const Cell* cell = findCell(row, column);
  return cell ? cell->format : shownFormatWithoutCell(row, column);
}

const CellFormat& SheetModel::format(int row, int column) const {
  return workbook_->formats().at(formatId(row, column));
}

// Removes a cell that is empty and shows the same format as the position would without it, and
// then its row if that was the last cell. Pointers to the cell, and to others of the row, are
// invalid afterwards.
void SheetModel::dropIfBare(int row, int column) {
  auto rowIt = rowAt(row, false);
  if (rowIt == rows_.end()) return;
  auto it = findColumn(rowIt->cells, column);
  if (it == rowIt->cells.end() || it->column != column) return;
  if (!it->value.isEmpty() || it->format != shownFormatWithoutCell(row, column)) return;
  rowIt->cells.erase(it);
  if (rowIt->cells.empty()) rows_.erase(rowIt);
}

void SheetModel::setValue(int row, int column, const Value& value) {
  if (value.isEmpty()) {
    // Emptying a position that has no cell must not create one, hence the look-up without CREATE.
    // An emptied cell with a format of its own stays.
    if (Cell* cell = cellAt(row, column, false)) {
      cell->value = Value();
      dropIfBare(row, column);
    }
  } else {
    cellAt(row, column, true)->value = value;
  }
  touch();
}

void SheetModel::setFormatId(int row, int column, FormatId id) {
  // A cell is created only if the wanted format differs from what the position shows already; an
  // existing cell is changed either way and dropped if that leaves it bare.
  Cell* cell = cellAt(row, column, id != shownFormatWithoutCell(row, column));
  if (cell) {
    cell->format = id;
    dropIfBare(row, column);
  }
  touch();
}

void SheetModel::setFormat(int row, int column, const CellFormat& format) {
  setFormatId(row, column, workbook_->formats().intern(format));
}

void SheetModel::setCell(int row, int column, const Value& value, FormatId id) {
  // This pair of value and format is what the position shows without a cell, so an existing cell
  // is removed and none is created. In the other branch the value or the format differs from that,
  // so the cell written there cannot be bare.
  if (value.isEmpty() && id == shownFormatWithoutCell(row, column)) {
    if (cellAt(row, column, false)) {
      Cell* cell = cellAt(row, column, false);
      cell->value = Value();
      cell->format = id;
      dropIfBare(row, column);
    }
  } else {
    Cell* cell = cellAt(row, column, true);
    cell->value = value;
    cell->format = id;
  }
  touch();
}

// Prepares ROW for COUNT further cells and may leave it in the list without any. finishRow() has
// to follow once the cells are written, because usedRect() reads the first and last cell of the
// rows without checking that they exist.
void SheetModel::reserveRow(int row, qsizetype count) {
  auto it = rowAt(row, true);
  it->cells.reserve(it->cells.size() + static_cast<size_t>(count));
}

void SheetModel::finishRow(int row) {
  auto it = rowAt(row, false);
  if (it != rows_.end() && it->cells.empty()) rows_.erase(it);
}

void SheetModel::setRowValues(int row, int left, const Value* values, int count,
                              const EntryRule& entry) {
  const BlockShownFormats shown(rowFormats_, columnFormats_, left, left + count - 1);
  // The row is created before it is known whether any value will be kept, and erased below if none
  // was.
  auto rowIt = rowAt(row, true);
  writeRowValues(*rowIt, left, values, count, entry, shown.ofRow(row));
  if (rowIt->cells.empty()) rows_.erase(rowIt);
  touch();
}

void SheetModel::setBlockValues(const CellRect& rect, const RowValues& rowValues,
                                const EntryRuleMaker& makeEntry) {
  const int width = rect.columnCount();
  // After this call every row of the block is stored, one behind the other, so rows_[first + i] is
  // row rect.top + i. The chunks rely on that to find their rows without a search.
  addMissingRows(rect.top, rect.bottom, width);
  const auto first = static_cast<std::size_t>(
      std::lower_bound(rows_.begin(), rows_.end(), rect.top, rowLess) - rows_.begin());
  const auto count = static_cast<std::size_t>(rect.rowCount());
  const BlockShownFormats shown(rowFormats_, columnFormats_, rect.left, rect.right);
  const auto write = [&](SheetRow& row, const EntryRule& entry, std::vector<Value>& scratch) {
    writeRowValues(row, rect.left, rowValues(row.row, scratch), width, entry, shown.ofRow(row.row));
  };
  // Each row is written from its own values and cells alone: chunks of rows are written at once,
  // each on its own rows of the list, which keeps its length meanwhile. Rows whose cells need
  // more room get it first, here: memory taken on other threads costs a lock on the process's
  // memory map for every page their heaps grow by, which stalls every thread.
  for (std::size_t i = 0; i < count; ++i) {
    std::vector<Cell>& cells = rows_[first + i].cells;
    const std::size_t missing = missingCells(cells, rect.left, width);
    if (cells.capacity() - cells.size() < missing) cells.reserve(cells.size() + missing);
  }
  forEachChunk(
      count,
      [&](std::size_t begin, std::size_t end) {
        // Each chunk makes its own rule and its own scratch row, so chunks running at the same
        // time share neither.
        const EntryRule entry = makeEntry();
        std::vector<Value> scratch(static_cast<std::size_t>(width));
        for (std::size_t i = begin; i < end; ++i) write(rows_[first + i], entry, scratch);
      },
      kRowsPerChunk);
  const auto blockBegin = rows_.begin() + static_cast<std::ptrdiff_t>(first);
  const auto blockEnd = blockBegin + static_cast<std::ptrdiff_t>(count);
  // Rows without cells can go only now: erasing them earlier would shift the list under the
  // chunks. One pass over the block removes them together.
  rows_.erase(
      std::remove_if(blockBegin, blockEnd, [](const SheetRow& r) { return r.cells.empty(); }),
      blockEnd);
  touch();
}

// Stores the rows from TOP to BOTTOM that are missing, without cells but with room for WIDTH of
// them. This breaks the rule that stored rows have cells, and the caller has to erase those that
// stay empty.
void SheetModel::addMissingRows(int top, int bottom, int width) {
  auto it = std::lower_bound(rows_.begin(), rows_.end(), top, rowLess);
  const auto stored = std::lower_bound(it, rows_.end(), bottom + 1, rowLess) - it;
  std::vector<SheetRow> added;
  // For rows 3 to 6 with only row 4 stored, this is 6 - 3 + 1 - 1 = 3 rows.
  added.reserve(static_cast<std::size_t>(bottom - top + 1 - stored));
  for (int row = top; row <= bottom; ++row) {
    if (it != rows_.end() && it->row == row) {
      ++it;
      continue;
    }
    added.push_back(SheetRow{row, {}});
    added.back().cells.reserve(static_cast<std::size_t>(width));
  }
  mergeNewRows(std::move(added));
}

// Changes stored cells only; positions that merely show a row's or column's format are left alone,
// unlike a block format that has to create cells.
void SheetModel::remapFormats(const CellRect& rect, const std::function<FormatId(FormatId)>& map) {
  RememberedMap remembered(map, workbook_->formats().size());
  auto rowIt = std::lower_bound(rows_.begin(), rows_.end(), rect.top, rowLess);
  while (rowIt != rows_.end() && rowIt->row <= rect.bottom) {
    auto& cells = rowIt->cells;
    auto it = findColumn(cells, rect.left);
    while (it != cells.end() && it->column <= rect.right) {
      it->format = remembered(it->format);
      // The new format may equal what the position shows without a cell, and then an empty cell
      // has become superfluous. The erasure returns the next cell, so the walk goes on without
      // skipping one.
      if (it->value.isEmpty() && it->format == shownFormatWithoutCell(rowIt->row, it->column))
        it = cells.erase(it);
      else
        ++it;
    }
    rowIt = cells.empty() ? rows_.erase(rowIt) : rowIt + 1;
  }
  touch();
}

void SheetModel::remapBlock(const CellRect& rect, const std::function<FormatId(FormatId)>& map) {
  // An outline clipped to the used block can come out without rows or columns: nothing to do.
  if (rect.bottom < rect.top || rect.right < rect.left) {
    touch();
    return;
  }
  const BlockShownFormats shown(rowFormats_, columnFormats_, rect.left, rect.right);
  // The stored rows change where they stand; the rows the block creates are merged in at the
  // end, so that a block over many new rows costs no insertion in the middle of the list each.
  std::vector<SheetRow> added =
      remapBlockRows(rows_, rect, shown, map, workbook_->formats().size());
  // The span is searched for only now, since the call above works on the row list and iterators
  // taken before it might no longer hold.
  const auto first = std::lower_bound(rows_.begin(), rows_.end(), rect.top, rowLess);
  const auto last = std::lower_bound(first, rows_.end(), rect.bottom + 1, rowLess);
  rows_.erase(std::remove_if(first, last, [](const SheetRow& r) { return r.cells.empty(); }), last);
  mergeNewRows(std::move(added));
  touch();
}

// Merges ADDED (ascending, none of their rows stored yet) into the row list.
void SheetModel::mergeNewRows(std::vector<SheetRow> added) {
  if (added.empty()) return;
  const bool behindAll = rows_.empty() || rows_.back().row < added.front().row;
  // Kept as an index, because the insertion may reallocate the list. With rows 2 and 5 stored and
  // 3 and 7 added, the list becomes 2, 5, 3, 7 and the merge around index 2 gives 2, 3, 5, 7.
  const auto middle = static_cast<std::ptrdiff_t>(rows_.size());
  rows_.insert(rows_.end(), std::make_move_iterator(added.begin()),
               std::make_move_iterator(added.end()));
  if (!behindAll)
    std::inplace_merge(rows_.begin(), rows_.begin() + middle, rows_.end(),
                       [](const SheetRow& a, const SheetRow& b) { return a.row < b.row; });
}

void SheetModel::clear(const CellRect& rect, bool values, bool formats) {
  const bool wholeRows = rect.left == 1 && rect.right >= kMaxColumns;
  const bool wholeColumns = rect.top == 1 && rect.bottom >= kMaxRows;
  // Formats of whole rows and columns go before the cells are looked at: shownFormatWithoutCell()
  // then gives the remaining format, and cells that were needed only to differ from the removed
  // one are found bare below.
  if (formats) {
    if (wholeRows)
      for (auto it = rowFormats_.lower_bound(rect.top);
           it != rowFormats_.end() && it->first <= rect.bottom;)
        it = rowFormats_.erase(it);
    if (wholeColumns)
      for (auto it = columnFormats_.lower_bound(rect.left);
           it != columnFormats_.end() && it->first <= rect.right;)
        it = columnFormats_.erase(it);
    removeMerges(rect);
  }
  const auto first = std::lower_bound(rows_.begin(), rows_.end(), rect.top, rowLess);
  const auto last = std::lower_bound(first, rows_.end(), rect.bottom + 1, rowLess);
  for (auto rowIt = first; rowIt != last; ++rowIt) {
    auto& cells = rowIt->cells;
    const auto from = findColumn(cells, rect.left);
    const auto to = findColumnAfter(from, cells.end(), rect.right);
    for (auto it = from; it != to; ++it) {
      if (values) it->value = Value();
      if (formats) it->format = FormatTable::DefaultId;
    }
    // Clearing values alone keeps cells with a format of their own, and clearing formats alone
    // keeps cells with a value. A cell set to the default format also stays where its row or
    // column would show another.
    cells.erase(std::remove_if(from, to,
                               [&](const Cell& cell) {
                                 return cell.value.isEmpty() &&
                                        cell.format ==
                                            shownFormatWithoutCell(rowIt->row, cell.column);
                               }),
                to);
  }
  rows_.erase(std::remove_if(first, last, [](const SheetRow& r) { return r.cells.empty(); }), last);
  // Positions without a cell of their own in a formatted row or column show that format until a
  // cell with the default format stands there.
  if (formats && !wholeRows && !wholeColumns) {
    for (const auto& [row, id] : rowFormats_) {
      if (row < rect.top || row > rect.bottom) continue;
      for (int column = rect.left; column <= rect.right; ++column)
        if (!findCell(row, column)) cellAt(row, column, true)->format = FormatTable::DefaultId;
    }
    giveColumnFormatsDefaultCells(rect);
  }
  touch();
}

void SheetModel::giveColumnFormatsDefaultCells(const CellRect& rect) {
  std::vector<int> formatted;
  // Columns whose format is the default one are left out, since a default cell there would be
  // bare.
  for (auto it = columnFormats_.lower_bound(rect.left);
       it != columnFormats_.end() && it->first <= rect.right; ++it)
    if (it->second != FormatTable::DefaultId) formatted.push_back(it->first);
  if (formatted.empty()) return;
  // Rows with a format of their own hold a cell in every such position already: each other
  // position shows its column's format.
  std::vector<SheetRow> added;
  auto rowIt = std::lower_bound(rows_.begin(), rows_.end(), rect.top, rowLess);
  for (int row = rect.top; row <= rect.bottom; ++row) {
    if (rowIt != rows_.end() && rowIt->row == row) {
      auto& cells = rowIt->cells;
      // Only the cells inside a stored row change here, so rowIt stays valid. New rows are
      // collected apart and merged in after the walk for the same reason.
      for (int column : formatted)
        if (auto at = findColumn(cells, column); at == cells.end() || at->column != column)
          cells.insert(at, Cell{column, FormatTable::DefaultId, {}});
      ++rowIt;
      continue;
    }
    SheetRow fresh{row, {}};
    fresh.cells.reserve(formatted.size());
    for (int column : formatted) fresh.cells.push_back(Cell{column, FormatTable::DefaultId, {}});
    added.push_back(std::move(fresh));
  }
  mergeNewRows(std::move(added));
}

// Counts stored cells, including empty ones that are kept for their format.
qsizetype SheetModel::cellCount() const {
  qsizetype count = 0;
  for (const SheetRow& row : rows_) count += static_cast<qsizetype>(row.cells.size());
  return count;
}

// The block of stored cells, whether they hold a value or only a format. Top and bottom come from
// the order of the rows, left and right from the first and last cell of each; a row without cells
// must not be in the list here.
std::optional<CellRect> SheetModel::usedRect() const {
  if (rows_.empty()) return std::nullopt;
  CellRect rect{rows_.front().row, kMaxColumns, rows_.back().row, 1};
  for (const SheetRow& row : rows_) {
    rect.left = std::min(rect.left, row.cells.front().column);
    rect.right = std::max(rect.right, row.cells.back().column);
  }
  return rect;
}

// Unlike usedRect(), this leaves out cells that hold only a format, so it has to look at the cells
// one by one.
std::optional<CellRect> SheetModel::valueRect() const {
  std::optional<CellRect> rect;
  for (const SheetRow& row : rows_)
    for (const Cell& cell : row.cells) {
      if (cell.value.isEmpty()) continue;
      const CellRect one{row.row, cell.column, row.row, cell.column};
      rect = rect ? rect->united(one) : one;
    }
  return rect;
}

std::optional<FormatId> SheetModel::rowFormat(int row) const {
  auto it = rowFormats_.find(row);
  if (it == rowFormats_.end()) return std::nullopt;
  return it->second;
}

// Only positions without a cell show the new format; stored cells keep their own. Without an ID
// the row has no format any more, which lets the column formats show through again.
void SheetModel::setRowFormat(int row, std::optional<FormatId> id) {
  if (id)
    rowFormats_[row] = *id;
  else
    rowFormats_.erase(row);
  touch();
}

std::optional<FormatId> SheetModel::columnFormat(int column) const {
  auto it = columnFormats_.find(column);
  if (it == columnFormats_.end()) return std::nullopt;
  return it->second;
}

void SheetModel::setColumnFormat(int column, std::optional<FormatId> id) {
  if (id)
    columnFormats_[column] = *id;
  else
    columnFormats_.erase(column);
  touch();
}

double SheetModel::columnWidth(int column) const {
  auto it = columnWidths_.find(column);
  return it == columnWidths_.end() ? DefaultColumnWidth : it->second;
}

void SheetModel::setColumnWidth(int column, double width) {
  columnWidths_[column] = width;
  touch();
}

double SheetModel::rowHeight(int row) const {
  auto it = rowHeights_.find(row);
  return it == rowHeights_.end() ? DefaultRowHeight : it->second;
}

void SheetModel::setRowHeight(int row, double height) {
  rowHeights_[row] = height;
  touch();
}

// HEIGHTS must ascend by row, as the walk goes only forward. A row out of order that is stored
// already would keep its old height, because emplace_hint does not overwrite.
void SheetModel::setRowHeights(const std::vector<std::pair<int, double>>& heights) {
  if (heights.empty()) return;
  // One walk along the map: each row goes in right before the first stored row behind it.
  auto next = rowHeights_.lower_bound(heights.front().first);
  for (const auto& [row, height] : heights) {
    while (next != rowHeights_.end() && next->first < row) ++next;
    if (next != rowHeights_.end() && next->first == row)
      next->second = height;
    else
      rowHeights_.emplace_hint(next, row, height);
  }
  touch();
}

// The index is rebuilt from merges_ at the first question after a change, so an edit that moves
// many merges pays for one rebuild and not for one per merge.
const MergeIndex& SheetModel::mergeIndex() const {
  if (mergeIndexStale_) {
    mergeIndex_.rebuild(merges_);
    mergeIndexStale_ = false;
  }
  return mergeIndex_;
}

bool SheetModel::meetsAnyMerge(const CellRect& rect) const {
  return !merges_.empty() && mergeIndex().meetsAny(rect);
}

std::optional<CellRect> SheetModel::mergeAt(int row, int column) const {
  if (merges_.empty()) return std::nullopt;
  return mergeIndex().find(row, column);
}

void SheetModel::addMerge(const CellRect& rect) {
  // A loader adds thousands of merges that overlap none before: only an overlap costs a pass.
  if (mergeIndex().meetsAny(rect)) removeMerges(rect);
  // A merge of a single cell is not stored, yet the merges it overlapped are gone by then.
  if (rect.rowCount() > 1 || rect.columnCount() > 1) {
    merges_.push_back(rect);
    mergeIndex_.add(rect);
  }
  touch();
}

void SheetModel::removeMerges(const CellRect& rect) {
  if (std::erase_if(merges_, [&](const CellRect& merge) { return merge.intersects(rect); }) > 0)
    mergesMoved();
  touch();
}

void SheetModel::setAutoFilter(const std::optional<CellRect>& rect) {
  autoFilter_ = rect;
  touch();
}

void SheetModel::setSelection(const CellRect& selection, int activeRow, int activeColumn) {
  selection_ = selection;
  activeRow_ = activeRow;
  activeColumn_ = activeColumn;
  // The selection raises the revision but does not mark the workbook as changed, unlike touch().
  ++revision_;
}

// Moving all rows from FROMROW on by the same amount keeps the list ascending. For a negative
// DELTA the rows in between would have to be gone first.
void SheetModel::shiftRowsOfStorage(int fromRow, int delta) {
  auto it = std::lower_bound(rows_.begin(), rows_.end(), fromRow, rowLess);
  for (; it != rows_.end(); ++it) it->row += delta;
}

void SheetModel::insertRows(int row, int count) {
  if (count <= 0) return;
  // Contents pushed past the last row are lost, as they are in the spreadsheet.
  while (!rows_.empty() && rows_.back().row + count > kMaxRows) rows_.pop_back();
  shiftRowsOfStorage(row, count);
  shiftKeys(rowHeights_, row, count, kMaxRows);
  shiftKeys(rowFormats_, row, count, kMaxRows);
  mergesMoved();
  // Inserting 2 rows at row 5 moves a merge of rows 5 to 6 to 7 to 8, stretches one of 3 to 5 to 3
  // to 7, and leaves one of 1 to 4 as it is. The filter range below follows the same rule.
  for (CellRect& merge : merges_) {
    if (merge.top >= row) {
      merge.top += count;
      merge.bottom += count;
    } else if (merge.bottom >= row) {
      merge.bottom += count;
    }
  }
  if (autoFilter_) {
    if (autoFilter_->top >= row) {
      autoFilter_->top += count;
      autoFilter_->bottom += count;
    } else if (autoFilter_->bottom >= row) {
      autoFilter_->bottom += count;
    }
  }
  // The new rows take the formats of the row above (of the row below for a new first row).
  const int source = row > 1 ? row - 1 : row + count;
  if (auto format = rowFormat(source))
    for (int r = row; r < row + count; ++r) rowFormats_[r] = *format;
  if (auto it = rowHeights_.find(source); it != rowHeights_.end())
    for (int r = row; r < row + count; ++r) rowHeights_[r] = it->second;
  auto sourceRow = findRow(source);
  if (sourceRow != rows_.end()) {
    // The formats are copied out first, because cellAt() inserts rows and so invalidates
    // sourceRow. Cells whose format the new rows already show through the row or column format are
    // left out, which avoids bare cells.
    std::vector<std::pair<int, FormatId>> formats;
    for (const Cell& cell : sourceRow->cells)
      if (cell.format != shownFormatWithoutCell(row, cell.column))
        formats.emplace_back(cell.column, cell.format);
    for (int r = row; r < row + count && !formats.empty(); ++r)
      for (const auto& [column, id] : formats) cellAt(r, column, true)->format = id;
  }
  touch();
}

void SheetModel::deleteRows(int row, int count) {
  if (count <= 0) return;
  const int end = row + count - 1;
  auto first = std::lower_bound(rows_.begin(), rows_.end(), row, rowLess);
  auto last = std::lower_bound(first, rows_.end(), end + 1, rowLess);
  // The erasure returns the first row behind the removed ones, where the renumbering starts.
  first = rows_.erase(first, last);
  for (auto it = first; it != rows_.end(); ++it) it->row -= count;
  shiftKeys(rowHeights_, end + 1, -count, kMaxRows);
  shiftKeys(rowFormats_, end + 1, -count, kMaxRows);
  mergesMoved();
  // The test also shrinks the merges it keeps. Deleting rows 5 and 6 leaves only row 4 of a merge
  // over rows 4 to 6; if that is one column wide, a single cell remains and the merge is dropped.
  std::erase_if(merges_, [&](CellRect& merge) {
    return !shrinkSpan(merge.top, merge.bottom, row, count) ||
           (merge.rowCount() == 1 && merge.columnCount() == 1);
  });
  if (autoFilter_ && !shrinkSpan(autoFilter_->top, autoFilter_->bottom, row, count))
    autoFilter_.reset();
  touch();
}

void SheetModel::insertColumns(int column, int count) {
  if (count <= 0) return;
  const int source = column > 1 ? column - 1 : column + count;
  // Cells that would pass the last column are lost first, then the rest of the row from COLUMN on
  // moves. A row that lost its only cells this way is removed.
  for (auto rowIt = rows_.begin(); rowIt != rows_.end();) {
    auto& cells = rowIt->cells;
    while (!cells.empty() && cells.back().column + count > kMaxColumns) cells.pop_back();
    for (auto it = findColumn(cells, column); it != cells.end(); ++it) it->column += count;
    rowIt = cells.empty() ? rows_.erase(rowIt) : rowIt + 1;
  }
  shiftKeys(columnWidths_, column, count, kMaxColumns);
  shiftKeys(columnFormats_, column, count, kMaxColumns);
  mergesMoved();
  for (CellRect& merge : merges_) {
    if (merge.left >= column) {
      merge.left += count;
      merge.right += count;
    } else if (merge.right >= column) {
      merge.right += count;
    }
  }
  if (autoFilter_) {
    if (autoFilter_->left >= column) {
      autoFilter_->left += count;
      autoFilter_->right += count;
    } else if (autoFilter_->right >= column) {
      autoFilter_->right += count;
    }
  }
  if (auto format = columnFormat(source))
    for (int c = column; c < column + count; ++c) columnFormats_[c] = *format;
  if (auto it = columnWidths_.find(source); it != columnWidths_.end())
    for (int c = column; c < column + count; ++c) columnWidths_[c] = it->second;
  // Here too the formats are collected before any cell is created. The comparison uses COLUMN and
  // not the source column, because the question is whether the new positions would show the format
  // by themselves.
  std::vector<std::pair<int, FormatId>> formats;
  for (const SheetRow& r : rows_)
    if (const Cell* cell = findCell(r.row, source);
        cell && cell->format != shownFormatWithoutCell(r.row, column))
      formats.emplace_back(r.row, cell->format);
  for (const auto& [row, id] : formats)
    for (int c = column; c < column + count; ++c) cellAt(row, c, true)->format = id;
  touch();
}

void SheetModel::deleteColumns(int column, int count) {
  if (count <= 0) return;
  const int end = column + count - 1;
  for (auto rowIt = rows_.begin(); rowIt != rows_.end();) {
    auto& cells = rowIt->cells;
    auto first = findColumn(cells, column);
    auto last = findColumn(cells, end + 1);
    first = cells.erase(first, last);
    // The removed columns hold no cells any more, so the shifted ones cannot meet a cell before
    // them and the order is kept.
    for (auto it = first; it != cells.end(); ++it) it->column -= count;
    rowIt = cells.empty() ? rows_.erase(rowIt) : rowIt + 1;
  }
  shiftKeys(columnWidths_, end + 1, -count, kMaxColumns);
  shiftKeys(columnFormats_, end + 1, -count, kMaxColumns);
  mergesMoved();
  std::erase_if(merges_, [&](CellRect& merge) {
    return !shrinkSpan(merge.left, merge.right, column, count) ||
           (merge.rowCount() == 1 && merge.columnCount() == 1);
  });
  if (autoFilter_ && !shrinkSpan(autoFilter_->left, autoFilter_->right, column, count))
    autoFilter_.reset();
  touch();
}

// Moves every cell of columns [rect.left, rect.right] from row rect.top on by DELTA rows; cells
// pushed past the last row are lost.
void SheetModel::moveBlockVertically(const CellRect& rect, int delta) {
  // The cells are taken out before any is put back, each with its new row number. Otherwise a cell
  // moved by DELTA could overwrite one that has not moved yet. rect.bottom plays no part: the move
  // reaches down to the last stored row.
  std::vector<std::pair<int, Cell>> moved;
  auto rowIt = std::lower_bound(rows_.begin(), rows_.end(), rect.top, rowLess);
  while (rowIt != rows_.end()) {
    auto& cells = rowIt->cells;
    auto first = findColumn(cells, rect.left);
    auto last = findColumn(cells, rect.right + 1);
    for (auto it = first; it != last; ++it) moved.emplace_back(rowIt->row + delta, std::move(*it));
    cells.erase(first, last);
    rowIt = cells.empty() ? rows_.erase(rowIt) : rowIt + 1;
  }
  for (auto& [row, cell] : moved) {
    if (row < 1 || row > kMaxRows) continue;
    // The new cell is overwritten as a whole, so the moved one brings its format along with its
    // value.
    Cell* target = cellAt(row, cell.column, true);
    *target = std::move(cell);
  }
  mergesMoved();
  // Only merges that start at or below rect.top and lie within the columns move with their cells;
  // one that sticks out sideways stays where it is.
  for (CellRect& merge : merges_)
    if (merge.top >= rect.top && merge.left >= rect.left && merge.right <= rect.right) {
      merge.top += delta;
      merge.bottom += delta;
    }
}

// Moves the cells of the rows of RECT from rect.left to the end of the row by DELTA columns;
// rect.right is not used. Cells that would leave the sheet are dropped.
void SheetModel::moveBlockHorizontally(const CellRect& rect, int delta) {
  auto rowIt = std::lower_bound(rows_.begin(), rows_.end(), rect.top, rowLess);
  for (; rowIt != rows_.end() && rowIt->row <= rect.bottom; ++rowIt) {
    auto& cells = rowIt->cells;
    std::vector<Cell> moved;
    auto first = findColumn(cells, rect.left);
    // The tail of the row is taken out first, so a moved cell can replace only a cell that stood
    // before rect.left, as happens when moving left.
    moved.assign(std::make_move_iterator(first), std::make_move_iterator(cells.end()));
    cells.erase(first, cells.end());
    for (Cell& cell : moved) {
      cell.column += delta;
      if (cell.column < 1 || cell.column > kMaxColumns) continue;
      auto at = findColumn(cells, cell.column);
      if (at != cells.end() && at->column == cell.column)
        *at = std::move(cell);
      else
        cells.insert(at, std::move(cell));
    }
  }
  // Rows emptied on the way are removed together after the walk, which therefore needs no care for
  // its iterator.
  std::erase_if(rows_, [](const SheetRow& row) { return row.cells.empty(); });
  mergesMoved();
  for (CellRect& merge : merges_)
    if (merge.left >= rect.left && merge.top >= rect.top && merge.bottom <= rect.bottom) {
      merge.left += delta;
      merge.right += delta;
    }
}

void SheetModel::shiftCellsDown(const CellRect& rect) {
  moveBlockVertically(rect, rect.rowCount());
  // The opened positions take the format of the cell above them, column by column. At row 1 there
  // is none above, and they show the row's or column's format.
  if (rect.top > 1) {
    for (int column = rect.left; column <= rect.right; ++column) {
      const FormatId above = formatId(rect.top - 1, column);
      for (int row = rect.top; row <= rect.bottom; ++row)
        if (above != shownFormatWithoutCell(row, column)) cellAt(row, column, true)->format = above;
    }
  }
  touch();
}

void SheetModel::shiftCellsUp(const CellRect& rect) {
  mergesMoved();
  // Merges inside the removed block must be gone before the cells below move up into their place.
  std::erase_if(merges_, [&](const CellRect& merge) { return rect.contains(merge); });
  clear(rect, true, true);
  CellRect below = rect;
  // Only the top matters here: the vertical move ignores the bottom, which now lies above the top.
  // The distance is therefore taken from RECT and not from this rectangle.
  below.top = rect.bottom + 1;
  moveBlockVertically(below, -rect.rowCount());
  touch();
}

void SheetModel::shiftCellsRight(const CellRect& rect) {
  moveBlockHorizontally(rect, rect.columnCount());
  // The row-wise counterpart of shiftCellsDown: the opened positions take the format of the cell
  // to their left, unless they show it already.
  if (rect.left > 1) {
    for (int row = rect.top; row <= rect.bottom; ++row) {
      const FormatId left = formatId(row, rect.left - 1);
      for (int column = rect.left; column <= rect.right; ++column)
        if (left != shownFormatWithoutCell(row, column)) cellAt(row, column, true)->format = left;
    }
  }
  touch();
}

void SheetModel::shiftCellsLeft(const CellRect& rect) {
  mergesMoved();
  std::erase_if(merges_, [&](const CellRect& merge) { return rect.contains(merge); });
  clear(rect, true, true);
  CellRect right = rect;
  // As with shiftCellsUp, this rectangle comes out with its right edge before its left; the
  // horizontal move reads only the left edge and the rows.
  right.left = rect.right + 1;
  moveBlockHorizontally(right, -rect.columnCount());
  touch();
}

// ORDER holds, for each target row, the offset from TOP of the row whose cells go there. With TOP
// 5 and ORDER 2, 0, 1, row 5 gets the cells of row 7, row 6 those of row 5 and row 7 those of row
// 6. Offsets must lie below the size of ORDER and occur once: a repeated one finds its segment
// already used up. Row heights, row formats and merges stay in place.
void SheetModel::permuteRows(int top, int left, int right, const std::vector<int>& order) {
  const int n = static_cast<int>(order.size());
  std::vector<std::vector<Cell>> segments(static_cast<size_t>(n));
  auto rowIt = std::lower_bound(rows_.begin(), rows_.end(), top, rowLess);
  for (; rowIt != rows_.end() && rowIt->row < top + n; ++rowIt) {
    auto& cells = rowIt->cells;
    auto& segment = segments[static_cast<size_t>(rowIt->row - top)];
    auto first = findColumn(cells, left);
    auto last = findColumn(cells, right + 1);
    if (first == cells.begin() && last == cells.end()) {
      segment.swap(cells);  // the common case moves no cell at all
    } else {
      segment.assign(std::make_move_iterator(first), std::make_move_iterator(last));
      cells.erase(first, last);
    }
  }
  // Rows whose cells were all taken go now and are created again below if a segment lands there,
  // so a target that receives nothing leaves no empty row behind.
  std::erase_if(rows_, [](const SheetRow& row) { return row.cells.empty(); });
  for (int i = 0; i < n; ++i) {
    auto& segment = segments[static_cast<size_t>(order[static_cast<size_t>(i)])];
    if (segment.empty()) continue;
    auto target = rowAt(top + i, true);
    auto& cells = target->cells;
    if (cells.empty()) {
      cells.swap(segment);
    } else {
      // The columns LEFT to RIGHT of this row were emptied above, so the whole segment fits into
      // one gap and the cells stay in column order.
      auto at = findColumn(cells, left);
      cells.insert(at, std::make_move_iterator(segment.begin()),
                   std::make_move_iterator(segment.end()));
    }
    // Frees the segment's memory at once instead of holding it until the last row is placed.
    std::vector<Cell>().swap(segment);
  }
  touch();
}

}  // namespace partwright::builtin::sheets
