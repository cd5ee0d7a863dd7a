/*
 * Carries out the operations of a block of cells on its sheet model: addressing, values,
 * structure, sorting and formats. Methods that derive another block compute new 1-based corners
 * and hand them to make(), where the constructor refuses anything off the sheet, so the arithmetic
 * before it has no bounds checks of its own. A single value or format is read from the top-left
 * cell, while writes cover the block. The sheet is fetched through handle_ on each call, and rect_
 * and kind_ stay as constructed, so inserting or deleting cells does not move an existing range
 * object.
 */
#include "builtin/sheets/objects/sheets_range.h"

#include "automation/automation_error.h"
#include "builtin/sheets/engine/auto_fit.h"
#include "builtin/sheets/engine/display_text.h"
#include "builtin/sheets/engine/format_painter.h"
#include "builtin/sheets/engine/palette.h"
#include "builtin/sheets/engine/range_sort.h"
#include "builtin/sheets/engine/region_rules.h"
#include "builtin/sheets/objects/sheets_borders.h"
#include "builtin/sheets/objects/sheets_font.h"
#include "builtin/sheets/objects/sheets_interior.h"
#include "builtin/sheets/objects/sheets_worksheet.h"
#include "common/fraction_number.h"
#include "common/typed_entry.h"

#include <algorithm>

namespace partwright::builtin::sheets {

using automation::sheets::Direction;
using automation::sheets::MaxColumns;
using automation::sheets::MaxRows;
using automation::sheets::Shift;
using automation::sheets::SortHeader;

// Both corners are inclusive, so a single cell has equal edges and passes. An inverted rectangle
// is refused together with one that leaves the sheet.
void requireOnSheet(const CellRect& rect) {
  if (rect.top < 1 || rect.left < 1 || rect.bottom > MaxRows || rect.right > MaxColumns ||
      rect.bottom < rect.top || rect.right < rect.left)
    refuse(QStringLiteral("The range lies outside the sheet."));
}

SheetsRange::SheetsRange(SheetHandle handle, const CellRect& rect, AddressKind kind)
    : handle_(std::move(handle)), rect_(rect), kind_(kind) {
  requireOnSheet(rect_);
}

std::shared_ptr<SheetsRange> SheetsRange::make(const CellRect& rect, AddressKind kind) const {
  return std::make_shared<SheetsRange>(handle_, rect, kind);
}

// Counts in the unit of kind_: for A1:C4 that is 4 as Rows, 3 as Columns and 12 as Cells.
qsizetype SheetsRange::count() {
  switch (kind_) {
    case AddressKind::Rows:
      return rect_.rowCount();
    case AddressKind::Columns:
      return rect_.columnCount();
    case AddressKind::Cells:
      break;
  }
  // Widened before the multiplication, so the product of a very large block is not computed in
  // int.
  return static_cast<qsizetype>(rect_.rowCount()) * rect_.columnCount();
}

QString SheetsRange::address() { return absoluteAddress(rect_); }

std::shared_ptr<automation::sheets::Worksheet> SheetsRange::worksheet() {
  handle_.sheet();
  return std::make_shared<SheetsWorksheet>(handle_);
}

std::shared_ptr<automation::sheets::Range> SheetsRange::cells() {
  return make(rect_, AddressKind::Cells);
}

// Relative to the top-left cell and not limited to the block: on C3:D4, (1, 1) is C3, (5, 1) is C7
// and (0, 0) is B2. Only leaving the sheet is refused.
std::shared_ptr<automation::sheets::Range> SheetsRange::cells(int row, int column) {
  const int r = rect_.top + row - 1;
  const int c = rect_.left + column - 1;
  return make({r, c, r, c});
}

std::shared_ptr<automation::sheets::Range> SheetsRange::item(int index) {
  switch (kind_) {
    case AddressKind::Rows:
      return rows(index);
    case AddressKind::Columns:
      return columns(index);
    case AddressKind::Cells:
      break;
  }
  // Cells are numbered along each row, then down, and may run past the block. In a block three
  // columns wide, index 5 gives zero = 4 and floorRow = 1, hence cells(2, 2). Index 0 gives zero =
  // -1 and floorRow = -1, hence cells(0, 3), the last column of the row above. Plain division
  // would round -1 / 3 to 0 and yield column 0, so negative values are rounded down by hand.
  const int zero = index - 1;
  const int width = rect_.columnCount();
  const int floorRow = zero >= 0 ? zero / width : -((-zero + width - 1) / width);
  return cells(floorRow + 1, zero - floorRow * width + 1);
}

// Reads the address as if this block's top-left cell were A1: on C3, "B2" has dr = 2 and dc = 2
// and so means D4.
std::shared_ptr<automation::sheets::Range> SheetsRange::range(const QString& address) {
  const auto parsed = parseA1(address);
  if (!parsed) refuse(QStringLiteral("Bad address \"%1\".").arg(address));
  CellRect rect = parsed->rect;
  const int dr = rect_.top - 1;
  const int dc = rect_.left - 1;
  rect.top += dr;
  rect.left += dc;
  // A column address already reaches the last row, and a row address the last column. Shifting
  // that edge as well would push it off the sheet and make() would refuse it, so it is pinned to
  // the limit.
  rect.bottom = parsed->kind == AddressKind::Columns ? MaxRows : rect.bottom + dr;
  rect.right = parsed->kind == AddressKind::Rows ? MaxColumns : rect.right + dc;
  return make(rect, parsed->kind);
}

std::shared_ptr<automation::sheets::Range> SheetsRange::rows() {
  return make(rect_, AddressKind::Rows);
}

// The one-row result keeps this block's columns; it does not widen to the whole sheet row as
// entireRow() does. An index past the block is accepted while it stays on the sheet.
std::shared_ptr<automation::sheets::Range> SheetsRange::rows(int index) {
  const int r = rect_.top + index - 1;
  return make({r, rect_.left, r, rect_.right}, AddressKind::Rows);
}

std::shared_ptr<automation::sheets::Range> SheetsRange::columns() {
  return make(rect_, AddressKind::Columns);
}

std::shared_ptr<automation::sheets::Range> SheetsRange::columns(int index) {
  const int c = rect_.left + index - 1;
  return make({rect_.top, c, rect_.bottom, c}, AddressKind::Columns);
}

// A dimension left out keeps its present size, and the top-left cell stays put. The result counts
// cells, even when this range counted rows or columns.
std::shared_ptr<automation::sheets::Range> SheetsRange::resize(std::optional<int> rows,
                                                               std::optional<int> columns) {
  const int r = rows.value_or(rect_.rowCount());
  const int c = columns.value_or(rect_.columnCount());
  // Checked here because a size of 0 would reach make() as an inverted rectangle and be reported
  // as lying outside the sheet.
  if (r < 1 || c < 1) refuse(QStringLiteral("Resize needs at least one row and one column."));
  return make({rect_.top, rect_.left, rect_.top + r - 1, rect_.left + c - 1});
}

// Moves both corners by the same amount and, unlike resize(), keeps the kind, so moved rows still
// count as rows.
std::shared_ptr<automation::sheets::Range> SheetsRange::offset(int rows, int columns) {
  return make({rect_.top + rows, rect_.left + columns, rect_.bottom + rows, rect_.right + columns},
              kind_);
}

std::shared_ptr<automation::sheets::Range> SheetsRange::end(Direction direction) {
  // The walk starts from the top-left cell; the rest of the block has no influence.
  const CellPosition to = endOf(handle_.sheet(), {rect_.top, rect_.left}, direction);
  return make({to.row, to.column, to.row, to.column});
}

std::shared_ptr<automation::sheets::Range> SheetsRange::entireRow() {
  return make({rect_.top, 1, rect_.bottom, MaxColumns}, AddressKind::Rows);
}

std::shared_ptr<automation::sheets::Range> SheetsRange::entireColumn() {
  return make({1, rect_.left, MaxRows, rect_.right}, AddressKind::Columns);
}

std::shared_ptr<automation::sheets::Range> SheetsRange::currentRegion() {
  return make(currentRegionOf(handle_.sheet(), rect_));
}

// Looks only at the top-left cell, and returns that one cell when no merge covers it.
std::shared_ptr<automation::sheets::Range> SheetsRange::mergeArea() {
  const auto merge = handle_.sheet().mergeAt(rect_.top, rect_.left);
  return make(merge.value_or(CellRect{rect_.top, rect_.left, rect_.top, rect_.left}));
}

Value SheetsRange::value() { return handle_.sheet().value(rect_.top, rect_.left); }

ValueTable SheetsRange::valueTable() { return handle_.sheet().values(rect_); }

// Only text is interpreted on entry; other values are stored as they are. The cell's present
// number format takes part in the reading, so a format has to be set before the text is written to
// have an effect on it.
void SheetsRange::writeCell(SheetModel& sheet, int row, int column, const Value& value) const {
  if (!value.isText()) {
    sheet.setValue(row, column, value);
    return;
  }
  const CellFormat& format = sheet.format(row, column);
  sheet.setValue(row, column,
                 typedEntry(value, format.isText(), isFractionFormat(format.numberFormat)));
}

void SheetsRange::setValue(const Value& value) {
  SheetModel& sheet = handle_.sheet();
  // An empty value or empty text removes the contents of the whole block and leaves its formats,
  // the same call as clearContents().
  if (value.isEmpty() || (value.isText() && value.text().isEmpty())) {
    sheet.clear(rect_, true, false);
    return;
  }
  // Reserving for one cell would only defeat the row's own growth when cells come one by one.
  const bool reserve = rect_.columnCount() > 1;
  for (int row = rect_.top; row <= rect_.bottom; ++row) {
    if (reserve) sheet.reserveRow(row, rect_.columnCount());
    for (int column = rect_.left; column <= rect_.right; ++column)
      writeCell(sheet, row, column, value);
  }
}

void SheetsRange::setValue(const ValueTable& table) {
  SheetModel& sheet = handle_.sheet();
  if (table.rows() == 0 || table.columns() == 0) {
    // A table with no cells still overwrites the block, with #N/A in each position.
    setValue(Value(QStringLiteral("#N/A")));
    return;
  }
  static const Value notAvailable(QStringLiteral("#N/A"));
  const int width = rect_.columnCount();
  const int top = rect_.top;
  // A table of the block's width is written from its own rows; any other is spread over the
  // block (one row or column repeated, #N/A beyond its edge) first.
  const bool sameWidth = table.columns() == width;
  const auto rowValues = [&table, width, top, sameWidth](
                             int row, std::vector<Value>& spread) -> const Value* {
    // A one-row table repeats downwards and a one-column table repeats across. With a 1 x 2 table
    // written to a block of 3 x 3, each row gets the two values and then #N/A; with a 2 x 3 table,
    // rows 1 and 2 are copied and row 3 is all #N/A.
    const int tr = table.rows() == 1 ? 1 : row - top + 1;
    const bool inside = tr <= table.rows();
    // Returns a pointer straight into the table, so nothing is copied for the common case. It
    // relies on a table row lying contiguously in memory, and on the table outliving the block
    // write.
    if (sameWidth && inside) return &table.at(tr, 1);
    // The buffer belongs to the caller and is overwritten for each row, so a returned pointer into
    // it is good only until the next call with the same buffer.
    spread.resize(static_cast<std::size_t>(width));
    for (int c = 1; c <= width; ++c) {
      const int tc = table.columns() == 1 ? 1 : c;
      spread[static_cast<std::size_t>(c - 1)] =
          inside && tc <= table.columns() ? table.at(tr, tc) : notAvailable;
    }
    return spread.data();
  };
  // A factory is passed instead of one rule, because the rule changes its own record while it runs
  // and must not be shared between threads.
  sheet.setBlockValues(rect_, rowValues, [&sheet] { return blockEntryRule(sheet); });
}

// The typed-entry rule of a block write: how a text is entered depends only on the position's
// number format, so each format is looked at once, not once per cell. Each thread of a large
// write makes its own rule, and with it its own record of the formats.
SheetModel::EntryRule SheetsRange::blockEntryRule(const SheetModel& sheet) {
  enum class Entry : char { Unknown, General, Text, Fraction };
  const FormatTable& formats = sheet.workbook().formats();
  // The record is held by value and the format table by reference, so the workbook's table must
  // outlive the rule.
  return [kinds = std::vector<Entry>(), &formats](const Value& value,
                                                  FormatId shown) mutable -> Value {
    if (!value.isText()) return value;
    // Grown on demand up to the format id in hand: id 7 on an empty record makes eight entries,
    // all Unknown. This must come before the reference below is taken, since resizing can move the
    // entries.
    if (shown >= kinds.size()) kinds.resize(shown + 1, Entry::Unknown);
    Entry& kind = kinds[shown];
    if (kind == Entry::Unknown) {
      const CellFormat& format = formats.at(shown);
      // A text format is tested first and wins; the fraction test runs only for the others.
      kind = format.isText()                         ? Entry::Text
             : isFractionFormat(format.numberFormat) ? Entry::Fraction
                                                     : Entry::General;
    }
    return typedEntry(value, kind == Entry::Text, kind == Entry::Fraction);
  };
}

// Formats the top-left value with that cell's own number format, so the result can differ from
// value() turned into text.
QString SheetsRange::text() {
  const SheetModel& sheet = handle_.sheet();
  return displayText(sheet.value(rect_.top, rect_.left),
                     sheet.format(rect_.top, rect_.left).numberFormat);
}

// Refuses an insert or delete that would cut a merged block: every merge touching BAND must lie
// inside it.
void SheetsRange::checkMergesOutside(const CellRect& band) const {
  for (const CellRect& merge : handle_.sheet().merges())
    if (merge.intersects(band) && !band.contains(merge))
      refuse(QStringLiteral("Cannot change part of a merged cell."));
}

namespace {

// Goes by the shape alone and ignores the kind. The rows() of A1:C4 has kind Rows but does not
// span the sheet, so insert() and deleteCells() treat it as a block of cells.
bool wholeRows(const CellRect& rect, AddressKind /*kind*/) {
  return rect.left == 1 && rect.right == MaxColumns;
}

// Finds the first stored row at or below the top by binary search, which needs sheet.rows() to be
// in ascending row order, then stops after the bottom row.
bool anyValueIn(const SheetModel& sheet, const CellRect& rect) {
  const auto& rows = sheet.rows();
  auto it = std::lower_bound(rows.begin(), rows.end(), rect.top,
                             [](const SheetRow& r, int n) { return r.row < n; });
  for (; it != rows.end() && it->row <= rect.bottom; ++it)
    if (rowHasValue(sheet, it->row, rect.left, rect.right)) return true;
  return false;
}
bool wholeColumns(const CellRect& rect) { return rect.top == 1 && rect.bottom == MaxRows; }

// A block at least as wide as it is tall moves vertically, so a 2 x 2 block goes down on insert
// and up on delete. A block of 5 rows and 1 column goes right or left instead.
Shift shiftByShape(const CellRect& rect, bool insert) {
  const bool vertical = rect.columnCount() >= rect.rowCount();
  if (insert) return vertical ? Shift::Down : Shift::ToRight;
  return vertical ? Shift::Up : Shift::ToLeft;
}

}  // namespace

// Whole rows or whole columns move as such and ignore the shift argument; other blocks shift only
// the cells in their own columns or rows. The checks come before the model is changed, so a
// refused insert leaves the sheet as it was.
void SheetsRange::insert(std::optional<Shift> shift) {
  SheetModel& sheet = handle_.sheet();
  if (wholeRows(rect_, kind_) && !wholeColumns(rect_)) {
    // The rows that would fall off are as many as are inserted: for rows 3 to 5 the last three
    // rows of the sheet must hold no value.
    if (anyValueIn(sheet, {MaxRows - rect_.rowCount() + 1, 1, MaxRows, MaxColumns}))
      refuse(QStringLiteral("Inserting would push filled cells off the sheet."));
    sheet.insertRows(rect_.top, rect_.rowCount());
    return;
  }
  if (wholeColumns(rect_) && !wholeRows(rect_, kind_)) {
    // Without values there is no valueRect and nothing to lose. Otherwise the rightmost value
    // decides: inserting 2 columns is refused once a value stands in column MaxColumns - 1 or
    // beyond.
    if (sheet.valueRect() && sheet.valueRect()->right + rect_.columnCount() > MaxColumns)
      refuse(QStringLiteral("Inserting would push filled cells off the sheet."));
    sheet.insertColumns(rect_.left, rect_.columnCount());
    return;
  }
  if (wholeColumns(rect_)) refuse(QStringLiteral("Cannot insert the whole sheet."));
  const Shift how = shift.value_or(shiftByShape(rect_, true));
  if (how == Shift::Down) {
    // The cells that move are the block and everything below it in the same columns, so a merge
    // may move with them only if it lies entirely in that band.
    const CellRect band{rect_.top, rect_.left, MaxRows, rect_.right};
    checkMergesOutside(band);
    for (const CellRect& merge : sheet.merges())
      if (merge.top < rect_.top && merge.bottom >= rect_.top && merge.intersects(band))
        refuse(QStringLiteral("Cannot change part of a merged cell."));
    if (anyValueIn(sheet, {MaxRows - rect_.rowCount() + 1, rect_.left, MaxRows, rect_.right}))
      refuse(QStringLiteral("Inserting would push filled cells off the sheet."));
    sheet.shiftCellsDown(rect_);
  } else if (how == Shift::ToRight) {
    const CellRect band{rect_.top, rect_.left, rect_.bottom, MaxColumns};
    checkMergesOutside(band);
    for (const CellRect& merge : sheet.merges())
      if (merge.left < rect_.left && merge.right >= rect_.left && merge.intersects(band))
        refuse(QStringLiteral("Cannot change part of a merged cell."));
    // Only the rows of the block are looked at, since the other rows do not shift: a block 2
    // columns wide needs the last two cells of its own rows to hold no value.
    if (anyValueIn(sheet,
                   {rect_.top, MaxColumns - rect_.columnCount() + 1, rect_.bottom, MaxColumns}))
      refuse(QStringLiteral("Inserting would push filled cells off the sheet."));
    sheet.shiftCellsRight(rect_);
  } else {
    refuse(QStringLiteral("Insert shifts cells down or to the right."));
  }
}

void SheetsRange::deleteCells(std::optional<Shift> shift) {
  SheetModel& sheet = handle_.sheet();
  // Both tests are needed to tell the whole sheet from whole rows or columns, since a block
  // spanning the sheet satisfies each of them.
  const bool rows = wholeRows(rect_, kind_);
  const bool columns = wholeColumns(rect_);
  if (rows && columns) {
    sheet.deleteRows(1, MaxRows);
    sheet.deleteColumns(1, MaxColumns);
    // With the whole sheet emptied the filter would have no list left, so it is dropped as well.
    sheet.setAutoFilter(std::nullopt);
    return;
  }
  if (rows) {
    sheet.deleteRows(rect_.top, rect_.rowCount());
    return;
  }
  if (columns) {
    sheet.deleteColumns(rect_.left, rect_.columnCount());
    return;
  }
  const Shift how = shift.value_or(shiftByShape(rect_, false));
  if (how == Shift::Up) {
    const CellRect band{rect_.top, rect_.left, MaxRows, rect_.right};
    checkMergesOutside(band);
    // Such a merge lies inside the band and so passes the check above, yet it begins in the
    // deleted cells and ends below them. When B2:B3 is deleted, a merge of B3:B4 would lose its
    // upper half.
    for (const CellRect& merge : sheet.merges())
      if (merge.top <= rect_.bottom && merge.bottom > rect_.bottom && merge.top >= rect_.top &&
          merge.intersects(band))
        refuse(QStringLiteral("Cannot change part of a merged cell."));
    sheet.shiftCellsUp(rect_);
  } else if (how == Shift::ToLeft) {
    const CellRect band{rect_.top, rect_.left, rect_.bottom, MaxColumns};
    checkMergesOutside(band);
    sheet.shiftCellsLeft(rect_);
  } else {
    refuse(QStringLiteral("Delete shifts cells up or to the left."));
  }
}

void SheetsRange::clear() {
  SheetModel& sheet = handle_.sheet();
  sheet.clear(rect_, true, true);
  // The filter goes only when its whole area was cleared; clearing a part of the list leaves it in
  // place. clearContents() and clearFormats() do not touch it.
  if (sheet.autoFilter() && rect_.contains(*sheet.autoFilter())) sheet.setAutoFilter(std::nullopt);
}

void SheetsRange::clearContents() { handle_.sheet().clear(rect_, true, false); }

void SheetsRange::clearFormats() { handle_.sheet().clear(rect_, false, true); }

// With ACROSS each row becomes a merge of its own: A1:C2 gives A1:C1 and A2:C2. Otherwise the
// block becomes one merge.
void SheetsRange::merge(bool across) {
  SheetModel& sheet = handle_.sheet();
  std::vector<CellRect> blocks;
  if (across)
    for (int row = rect_.top; row <= rect_.bottom; ++row)
      blocks.push_back({row, rect_.left, row, rect_.right});
  else
    blocks.push_back(rect_);
  for (const CellRect& block : blocks) {
    // A single cell has nothing to merge with, which also makes ACROSS on a one-column block do
    // nothing.
    if (block.rowCount() == 1 && block.columnCount() == 1) continue;
    // The merged block keeps the value of its top-left cell only.
    const Value kept = sheet.value(block.top, block.left);
    // Clearing empties the top-left cell too, so its value must be copied before and written back
    // after.
    sheet.clear(block, true, false);
    sheet.setValue(block.top, block.left, kept);
    sheet.addMerge(block);
  }
}

void SheetsRange::unMerge() { handle_.sheet().removeMerges(rect_); }

// True only if one merge covers the whole range. A range that contains a merge and some further
// cells gives false.
bool SheetsRange::mergeCells() {
  const auto merge = handle_.sheet().mergeAt(rect_.top, rect_.left);
  return merge && merge->contains(rect_);
}

// Works as a switch: if the sheet has a filter, the call removes it, whatever range it is made on.
// Otherwise it works out the list to filter from the shape of the range.
void SheetsRange::autoFilter() {
  SheetModel& sheet = handle_.sheet();
  if (sheet.autoFilter()) {
    sheet.setAutoFilter(std::nullopt);
    return;
  }
  CellRect rect = rect_;
  if (rect.rowCount() == 1 && rect.columnCount() == 1) {
    rect = currentRegionOf(sheet, rect);
  } else if (wholeColumns(rect)) {
    // Whole columns end at the last row with a value in them. Rows are visited from the top, so
    // the last match stays; columns without values end at row 1.
    int last = 1;
    for (const SheetRow& row : sheet.rows())
      if (rowHasValue(sheet, row.row, rect.left, rect.right)) last = row.row;
    rect.bottom = last;
  } else if (rect.rowCount() == 1) {
    // A header row takes in the list below it.
    while (rect.bottom < MaxRows && rowHasValue(sheet, rect.bottom + 1, rect.left, rect.right))
      ++rect.bottom;
  }
  // A range over the full width is cut back to the last column that holds a value, or to column 1
  // on a sheet without values.
  if (rect.right >= MaxColumns && rect.left == 1) {
    const auto used = sheet.valueRect();
    rect.right = used ? used->right : 1;
  }
  sheet.setAutoFilter(rect);
}

void SheetsRange::autoFit() {
  SheetModel& sheet = handle_.sheet();
  AddressKind kind = kind_;
  // A range made as rows() or columns() states its direction and is fitted even if it does not
  // span the sheet. A plain block must span it in exactly one direction, or the direction would be
  // unclear.
  if (kind == AddressKind::Cells) {
    if (wholeRows(rect_, kind) && !wholeColumns(rect_))
      kind = AddressKind::Rows;
    else if (wholeColumns(rect_) && !wholeRows(rect_, kind))
      kind = AddressKind::Columns;
    else
      refuse(QStringLiteral("AutoFit needs whole rows or columns."));
  }
  if (kind == AddressKind::Rows)
    autoFitRows(sheet, rect_);
  else
    autoFitColumns(sheet, rect_);
}

void SheetsRange::sort(const automation::sheets::SortArguments& arguments) {
  SheetModel& sheet = handle_.sheet();
  if (arguments.orientation != automation::sheets::SortOrientation::Rows)
    refuse(QStringLiteral("Only rows are sorted."));
  CellRect rect = rect_;
  // A single cell stands for the list around it, as in autoFilter().
  if (rect.rowCount() == 1 && rect.columnCount() == 1) rect = currentRegionOf(sheet, rect);
  // Open-ended ranges are cut to the used cells. A range that then has no rows or columns left
  // lies beyond them, and there is nothing to sort.
  if (rect.bottom == MaxRows || rect.right == MaxColumns) {
    const auto used = sheet.usedRect();
    if (!used) return;
    rect.bottom = std::min(rect.bottom, used->bottom);
    rect.right = std::min(rect.right, used->right);
    if (rect.bottom < rect.top || rect.right < rect.left) return;
  }
  std::vector<SortKey> keys;
  const std::pair<const std::shared_ptr<automation::sheets::Range>*, automation::sheets::SortOrder>
      given[] = {{&arguments.key1, arguments.order1},
                 {&arguments.key2, arguments.order2},
                 {&arguments.key3, arguments.order3}};
  for (const auto& [key, order] : given) {
    if (!*key) continue;
    // Only the column of a key counts, not its row. Keys are collected in the order key1, key2,
    // key3, and those not given are skipped.
    const int column = (*key)->column();
    if (column < rect.left || column > rect.right)
      refuse(QStringLiteral("The sort key lies outside the sorted range."));
    keys.push_back({column, order == automation::sheets::SortOrder::Descending});
  }
  if (keys.empty()) refuse(QStringLiteral("Sort needs a key."));
  // Merges within one row are let through; one that spans several rows is refused, even if it
  // touches only the header, as the header is taken off later.
  for (const CellRect& merge : sheet.merges())
    if (merge.intersects(rect) && merge.rowCount() > 1)
      refuse(QStringLiteral("Merged cells of different sizes cannot be sorted."));
  // Only an explicit Yes keeps the first row in place; with any other setting it is sorted with
  // the rest. A list that is just a header then has top > bottom and is left alone.
  if (arguments.header == SortHeader::Yes) ++rect.top;
  if (rect.top > rect.bottom) return;
  sortRows(sheet, rect, keys);
}

void SheetsRange::select() {
  if (!handle_.isActiveSheet())
    refuse(QStringLiteral("Select method of Range class failed: the sheet is not active."));
  // The top-left cell becomes the active cell of the new selection.
  handle_.sheet().setSelection(rect_, rect_.top, rect_.left);
}

void SheetsRange::activate() {
  SheetModel& sheet = handle_.sheet();
  // Activating a cell inside the current selection moves just the active cell and keeps the
  // selection: with A1:C3 selected, activating B2 leaves A1:C3 selected. Any other case goes to
  // select(), which refuses an inactive sheet.
  if (sheet.selection().contains(rect_.top, rect_.left) && handle_.isActiveSheet())
    sheet.setSelection(sheet.selection(), rect_.top, rect_.left);
  else
    select();
}

const CellFormat& SheetsRange::topLeftFormat() const {
  return handle_.sheet().format(rect_.top, rect_.left);
}

QString SheetsRange::numberFormat() { return topLeftFormat().numberFormat; }

void SheetsRange::setNumberFormat(const QString& format) {
  // Converted once, before painting, so each cell receives the same stored form.
  // setNumberFormatLocal() comes through here too, so both setters accept the same input.
  const QString canonical = numberFormatFromLocal(format);
  paintFormat(handle_.sheet(), rect_, [&](CellFormat& f) { f.numberFormat = canonical; });
}

QString SheetsRange::numberFormatLocal() { return localNumberFormat(numberFormat()); }

void SheetsRange::setNumberFormatLocal(const QString& format) { setNumberFormat(format); }

std::shared_ptr<automation::sheets::Font> SheetsRange::font() {
  return std::make_shared<SheetsFont>(handle_, rect_);
}

std::shared_ptr<automation::sheets::Interior> SheetsRange::interior() {
  return std::make_shared<SheetsInterior>(handle_, rect_);
}

std::shared_ptr<automation::sheets::Borders> SheetsRange::borders() {
  return std::make_shared<SheetsBorders>(handle_, rect_);
}

void SheetsRange::borderAround(const automation::sheets::BorderAroundArguments& arguments) {
  SheetModel& sheet = handle_.sheet();
  BorderLine line;
  line.lineStyle = arguments.lineStyle.value_or(automation::sheets::border::Continuous);
  line.weight = arguments.weight.value_or(automation::sheets::border::Thin);
  // An explicit colour wins over a palette index. An index for which paletteColor() is negative is
  // passed over, and the line keeps its default colour.
  if (arguments.color)
    line.color = *arguments.color;
  else if (arguments.colorIndex && paletteColor(*arguments.colorIndex) >= 0)
    line.color = paletteColor(*arguments.colorIndex);
  if (line.lineStyle == automation::sheets::border::LineStyleNone) line.lineStyle = 0;
  CellRect rect = rect_;
  // A range reaching the last row or column is cut to the used cells, so its closing edge is drawn
  // there and not at the limit of the sheet. Without used cells nothing is drawn.
  if (rect.bottom == MaxRows || rect.right == MaxColumns) {
    const auto used = sheet.usedRect();
    if (!used) return;
    rect.bottom = std::min(rect.bottom, used->bottom);
    rect.right = std::min(rect.right, used->right);
  }
  // Each pass sets one side only, so a corner cell collects two lines and a one-cell range all
  // four, while the inner borders stay untouched.
  paintCells(sheet, {rect.top, rect.left, rect.top, rect.right},
             [&](CellFormat& f) { f.borders.top = line; });
  paintCells(sheet, {rect.bottom, rect.left, rect.bottom, rect.right},
             [&](CellFormat& f) { f.borders.bottom = line; });
  paintCells(sheet, {rect.top, rect.left, rect.bottom, rect.left},
             [&](CellFormat& f) { f.borders.left = line; });
  paintCells(sheet, {rect.top, rect.right, rect.bottom, rect.right},
             [&](CellFormat& f) { f.borders.right = line; });
}

int SheetsRange::horizontalAlignment() { return topLeftFormat().horizontalAlignment; }

void SheetsRange::setHorizontalAlignment(int alignment) {
  paintFormat(handle_.sheet(), rect_, [&](CellFormat& f) { f.horizontalAlignment = alignment; });
}

int SheetsRange::verticalAlignment() { return topLeftFormat().verticalAlignment; }

void SheetsRange::setVerticalAlignment(int alignment) {
  paintFormat(handle_.sheet(), rect_, [&](CellFormat& f) { f.verticalAlignment = alignment; });
}

bool SheetsRange::wrapText() { return topLeftFormat().wrapText; }

void SheetsRange::setWrapText(bool wrap) {
  paintFormat(handle_.sheet(), rect_, [&](CellFormat& f) { f.wrapText = wrap; });
}

double SheetsRange::columnWidth() { return handle_.sheet().columnWidth(rect_.left); }

void SheetsRange::setColumnWidth(double width) {
  // Tested before the loop, so a refused width changes no column. Both 0 and 255 are allowed.
  if (width < 0 || width > 255) refuse(QStringLiteral("Column widths run from 0 to 255."));
  SheetModel& sheet = handle_.sheet();
  for (int column = rect_.left; column <= rect_.right; ++column)
    sheet.setColumnWidth(column, width);
}

double SheetsRange::rowHeight() { return handle_.sheet().rowHeight(rect_.top); }

void SheetsRange::setRowHeight(double points) {
  if (points < 0 || points > 409) refuse(QStringLiteral("Row heights run from 0 to 409 points."));
  SheetModel& sheet = handle_.sheet();
  // Sets the rows one by one, so the cost grows with the height of the range.
  for (int row = rect_.top; row <= rect_.bottom; ++row) sheet.setRowHeight(row, points);
}

}  // namespace partwright::builtin::sheets
