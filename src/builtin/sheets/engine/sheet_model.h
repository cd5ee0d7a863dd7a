#pragma once
// Stable API: additive changes only.

#include "builtin/sheets/engine/cell_rect.h"
#include "builtin/sheets/engine/format_table.h"
#include "builtin/sheets/engine/merge_index.h"
#include "common/value.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace partwright::builtin::sheets {

class WorkbookModel;

// One stored cell: a value and a format id (into the workbook's FormatTable).
struct Cell {
  int column = 1;
  FormatId format = FormatTable::DefaultId;
  Value value;
};

// The stored cells of one row, sorted by column.
struct SheetRow {
  int row = 1;
  std::vector<Cell> cells;
};

// The cells and layout of one sheet, without any automation rules: loaders, the saver, the window
// and the engine all work on it. Rows and columns are 1-based. Only positions that hold a value or
// a format of their own are stored (rows sorted by row, cells by column); whole rows and columns
// may carry a format of their own, which empty positions show. The values stored here are taken
// as given: typed entry is the engine's business, not the model's.
class SheetModel {
 public:
  SheetModel(WorkbookModel& workbook, const QString& name);

  WorkbookModel& workbook() const { return *workbook_; }
  const QString& name() const { return name_; }
  void setName(const QString& name);

  // --- Cells ---------------------------------------------------------------------------------
  // The empty value for a position without a stored value.
  const Value& value(int row, int column) const;
  // The format a position shows: its own, else its row's, else its column's, else the default.
  FormatId formatId(int row, int column) const;
  const CellFormat& format(int row, int column) const;
  const Cell* findCell(int row, int column) const;
  // The values of RECT, empty where a position holds none (read on several threads for a large
  // block).
  ValueTable values(const CellRect& rect) const;

  void setValue(int row, int column, const Value& value);
  void setFormatId(int row, int column, FormatId id);
  void setFormat(int row, int column, const CellFormat& format);
  // Both at once, the loaders' call: appending in row-major order is the fast path.
  void setCell(int row, int column, const Value& value, FormatId id);
  // Makes room for COUNT cells in ROW before a run of writes (keeps block writes compact).
  void reserveRow(int row, qsizetype count);
  // Ends such a run: a row that got no cell after all is not kept.
  void finishRow(int row);
  // What a block write stores in a position: from the value written and the format the position
  // shows.
  using EntryRule = std::function<Value(const Value& written, FormatId shown)>;
  // Writes COUNT values into ROW from column LEFT on, each as ENTRY makes it, with the result of
  // setValue cell by cell but one walk along the row instead of a look-up per cell.
  void setRowValues(int row, int left, const Value* values, int count, const EntryRule& entry);
  // The values a block write takes for ROW (the block's width of them); SCRATCH is room of the
  // caller's own for a row it has to build.
  using RowValues = std::function<const Value*(int row, std::vector<Value>& scratch)>;
  // Makes the rule one thread of a block write enters by: the rule may keep what it learns.
  using EntryRuleMaker = std::function<EntryRule()>;
  // Writes every row of RECT with the result of setRowValues row by row. A large block is written
  // on several threads at once, a chunk of rows each: ROWVALUES and the rules may only read what
  // the threads share.
  void setBlockValues(const CellRect& rect, const RowValues& rowValues,
                      const EntryRuleMaker& makeEntry);
  // In both remaps MAP gives one format for one format: it is asked once for each format, where
  // a walk position by position would first ask it.
  // Gives every stored cell of the block the format MAP returns for its format (bare cells go).
  void remapFormats(const CellRect& rect, const std::function<FormatId(FormatId)>& map);
  // Gives every position of the block, stored or not, the format MAP returns for the format it
  // shows, in row-major order; a position whose result is what it shows without a cell of its own
  // keeps (or gets) no cell unless it holds a value.
  void remapBlock(const CellRect& rect, const std::function<FormatId(FormatId)>& map);
  // Removes values (and, with formats, the formats) of the block.
  void clear(const CellRect& rect, bool values, bool formats);

  // Every stored row in ascending order; each row's cells ascend by column.
  const std::vector<SheetRow>& rows() const { return rows_; }
  // Calls fn(row, const Cell&) for every stored cell, row-major.
  template <typename Fn>
  void forEachCell(Fn&& fn) const {
    for (const SheetRow& r : rows_)
      for (const Cell& c : r.cells) fn(r.row, c);
  }
  qsizetype cellCount() const;
  // Bounding block of the stored cells that hold a value or a non-default format; none when empty.
  std::optional<CellRect> usedRect() const;
  // Bounding block of the stored cells that hold a value.
  std::optional<CellRect> valueRect() const;

  // --- Whole rows and columns ----------------------------------------------------------------
  std::optional<FormatId> rowFormat(int row) const;
  void setRowFormat(int row, std::optional<FormatId> id);
  std::optional<FormatId> columnFormat(int column) const;
  void setColumnFormat(int column, std::optional<FormatId> id);
  const std::map<int, FormatId>& rowFormats() const { return rowFormats_; }
  const std::map<int, FormatId>& columnFormats() const { return columnFormats_; }

  static constexpr double DefaultColumnWidth = 8.43;  // characters of the standard font
  static constexpr double DefaultRowHeight = 15.0;    // points
  double columnWidth(int column) const;
  void setColumnWidth(int column, double width);
  double rowHeight(int row) const;
  void setRowHeight(int row, double height);
  // HEIGHTS as (row, height) in ascending rows: setRowHeight for each, in one pass over the map.
  void setRowHeights(const std::vector<std::pair<int, double>>& heights);
  // Only the columns and rows whose size was set.
  const std::map<int, double>& columnWidths() const { return columnWidths_; }
  const std::map<int, double>& rowHeights() const { return rowHeights_; }

  // --- Merges and autofilter -----------------------------------------------------------------
  const std::vector<CellRect>& merges() const { return merges_; }
  // The merged block holding the position, if any.
  std::optional<CellRect> mergeAt(int row, int column) const;
  bool meetsAnyMerge(const CellRect& rect) const;
  void addMerge(const CellRect& rect);      // removes merges it overlaps first
  void removeMerges(const CellRect& rect);  // every merge that overlaps RECT
  const std::optional<CellRect>& autoFilter() const { return autoFilter_; }
  void setAutoFilter(const std::optional<CellRect>& rect);

  // --- Selection -----------------------------------------------------------------------------
  const CellRect& selection() const { return selection_; }
  int activeRow() const { return activeRow_; }
  int activeColumn() const { return activeColumn_; }
  void setSelection(const CellRect& selection, int activeRow, int activeColumn);

  // --- Structure (positions move with their contents, formats, sizes, merges, filter) ------
  // New rows take the row format (and each cell's format) of the row above; row 1 of the row below.
  void insertRows(int row, int count);
  void deleteRows(int row, int count);
  void insertColumns(int column, int count);
  void deleteColumns(int column, int count);
  // Moves the cells of columns [left,right] from row TOP on down by COUNT (insert with shift down)
  // or up (delete with shift up), and the same across for rows.
  void shiftCellsDown(const CellRect& rect);
  void shiftCellsUp(const CellRect& rect);
  void shiftCellsRight(const CellRect& rect);
  void shiftCellsLeft(const CellRect& rect);

  // Reorders whole rows [top, top + order.size()) within columns [left, right]: row top+i takes
  // the cells that stood in row top+order[i]. Used by Sort.
  void permuteRows(int top, int left, int right, const std::vector<int>& order);

  // Raised on every change; the window compares it to repaint.
  std::uint64_t revision() const { return revision_; }

 private:
  // Where ROW stands in rows_, or where it would go.
  std::size_t rowIndex(int row) const;
  std::vector<SheetRow>::iterator rowAt(int row, bool create);
  std::vector<SheetRow>::const_iterator findRow(int row) const;
  Cell* cellAt(int row, int column, bool create);
  FormatId shownFormatWithoutCell(int row, int column) const;
  void dropIfBare(int row, int column);
  void mergeNewRows(std::vector<SheetRow> added);
  // Gives every row of [TOP, BOTTOM] a place in rows_; one that holds no cell yet gets room for
  // WIDTH.
  void addMissingRows(int top, int bottom, int width);
  // Gives every position of RECT in a column with a format of its own that holds no cell a cell
  // of the default format (a clear leaves the default format there, not the column's).
  void giveColumnFormatsDefaultCells(const CellRect& rect);
  const MergeIndex& mergeIndex() const;
  // Every change to merges_ but an append goes through here: the index is rebuilt when next used.
  void mergesMoved() { mergeIndexStale_ = true; }
  void touch();
  void shiftRowsOfStorage(int fromRow, int delta);
  void moveBlockVertically(const CellRect& rect, int delta);
  void moveBlockHorizontally(const CellRect& rect, int delta);

  WorkbookModel* workbook_;
  QString name_;
  std::vector<SheetRow> rows_;
  std::map<int, FormatId> rowFormats_;
  std::map<int, FormatId> columnFormats_;
  std::map<int, double> columnWidths_;
  std::map<int, double> rowHeights_;
  std::vector<CellRect> merges_;
  mutable MergeIndex mergeIndex_;  // merges_ by position, so that many merges stay cheap
  mutable bool mergeIndexStale_ = false;
  std::optional<CellRect> autoFilter_;
  CellRect selection_;
  int activeRow_ = 1;
  int activeColumn_ = 1;
  std::uint64_t revision_ = 0;
  mutable std::size_t rowHint_ = 0;  // rows_ index of the last row looked up
};

}  // namespace partwright::builtin::sheets
