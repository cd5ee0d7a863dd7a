#pragma once

#include "automation/spreadsheet/borders.h"
#include "automation/spreadsheet/font.h"
#include "automation/spreadsheet/interior.h"
#include "automation/spreadsheet/sheet_constants.h"
#include "common/value.h"

#include <QString>

#include <memory>
#include <optional>

namespace partwright::automation::sheets {

class Range;
class Worksheet;

// Range.Sort's named arguments. Keys are single cells (or columns) of the sorted range's sheet;
// a key that is null is not used. Only rows are sorted (Orientation 1); OrderCustom, SortMethod and
// DataOption are accepted for the commands' sake and have their normal meaning only.
struct SortArguments {
  std::shared_ptr<Range> key1{};
  SortOrder order1 = SortOrder::Ascending;
  std::shared_ptr<Range> key2{};
  SortOrder order2 = SortOrder::Ascending;
  std::shared_ptr<Range> key3{};
  SortOrder order3 = SortOrder::Ascending;
  SortHeader header = SortHeader::No;
  int orderCustom = 1;
  bool matchCase = false;
  SortOrientation orientation = SortOrientation::Rows;
  int sortMethod = 1;
  int dataOption1 = 0;
  int dataOption2 = 0;
  int dataOption3 = 0;
};

// Range.BorderAround's named arguments; a missing one is not passed.
struct BorderAroundArguments {
  std::optional<int> lineStyle{};
  std::optional<int> weight{};
  std::optional<int> colorIndex{};
  std::optional<int> color{};
};

// A rectangular block of cells of one worksheet, as the spreadsheet's Range object. A range made
// by rows() or columns() counts and indexes rows or columns instead of cells (Rows.Count).
// Format getters read the top-left cell; setters change every cell of the range (a whole row,
// column or sheet without creating a cell per position). Coordinates outside the sheet throw 1004.
class Range {
 public:
  virtual ~Range() = default;

  // Place and shape.
  virtual int row() = 0;     // first row, 1-based
  virtual int column() = 0;  // first column, 1-based
  // Cells of the range; for rows()/columns() ranges the number of rows/columns.
  virtual qsizetype count() = 0;
  virtual QString address() = 0;  // absolute A1 form, "$A$1:$E$2", "$A$1" for one cell
  virtual std::shared_ptr<Worksheet> worksheet() = 0;

  // Ranges made from this one (positions relative to its top-left cell).
  virtual std::shared_ptr<Range> cells() = 0;
  virtual std::shared_ptr<Range> cells(int row, int column) = 0;
  // The index-th cell (row-major), row or column, by the kind of this range.
  virtual std::shared_ptr<Range> item(int index) = 0;
  virtual std::shared_ptr<Range> range(const QString& address) = 0;
  virtual std::shared_ptr<Range> rows() = 0;
  virtual std::shared_ptr<Range> rows(int index) = 0;
  virtual std::shared_ptr<Range> columns() = 0;
  virtual std::shared_ptr<Range> columns(int index) = 0;
  // A missing size keeps the current one.
  virtual std::shared_ptr<Range> resize(std::optional<int> rows, std::optional<int> columns) = 0;
  virtual std::shared_ptr<Range> offset(int rows, int columns) = 0;
  // From the top-left cell, as Ctrl+arrow moves.
  virtual std::shared_ptr<Range> end(Direction direction) = 0;
  virtual std::shared_ptr<Range> entireRow() = 0;
  virtual std::shared_ptr<Range> entireColumn() = 0;
  virtual std::shared_ptr<Range> currentRegion() = 0;
  virtual std::shared_ptr<Range> mergeArea() = 0;  // the merged area of the top-left cell

  // Values. value() reads the top-left cell; valueTable() the whole block (rows x columns).
  virtual Value value() = 0;
  virtual ValueTable valueTable() = 0;
  // One value into every cell (typed entry applies to texts).
  virtual void setValue(const Value& value) = 0;
  // A table into the block: a one-row table repeats down the rows, a one-column table across the
  // columns; positions beyond the table get the text "#N/A". Typed entry applies to texts.
  virtual void setValue(const ValueTable& table) = 0;
  // The top-left cell as displayed under its number format.
  virtual QString text() = 0;

  // Editing.
  // Whole rows and columns move whole; otherwise without a shift the shape decides, as in the
  // spreadsheet: at least as wide as tall shifts down/up, else right/left.
  virtual void insert(std::optional<Shift> shift = std::nullopt) = 0;
  virtual void deleteCells(std::optional<Shift> shift = std::nullopt) = 0;
  virtual void clear() = 0;          // values and formats
  virtual void clearContents() = 0;  // values only
  virtual void clearFormats() = 0;
  virtual void merge(bool across = false) = 0;  // keeps the top-left value only
  virtual void unMerge() = 0;
  virtual bool mergeCells() = 0;
  // Without arguments: switches the sheet's autofilter off when it has one, else on for this range
  // (a single cell takes its current region, whole columns end at the last filled row).
  virtual void autoFilter() = 0;
  // On rows()/entireRow() ranges the row heights, on columns()/entireColumn() the column widths;
  // on a plain block of cells 1004, as the spreadsheet does.
  virtual void autoFit() = 0;
  virtual void sort(const SortArguments& arguments) = 0;
  virtual void select() = 0;    // 1004 unless the sheet is the active sheet
  virtual void activate() = 0;  // makes the top-left cell the active cell

  // Formats.
  virtual QString numberFormat() = 0;  // "General", "@", "0.000", ...
  virtual void setNumberFormat(const QString& format) = 0;
  virtual QString numberFormatLocal() = 0;  // General reads "G/通用格式"
  virtual void setNumberFormatLocal(const QString& format) = 0;
  virtual std::shared_ptr<Font> font() = 0;
  virtual std::shared_ptr<Interior> interior() = 0;
  virtual std::shared_ptr<Borders> borders() = 0;
  // The outline of the whole range; weight defaults to thin, colour to automatic (black).
  virtual void borderAround(const BorderAroundArguments& arguments) = 0;
  virtual int horizontalAlignment() = 0;  // align::General, Left, Center, ...
  virtual void setHorizontalAlignment(int alignment) = 0;
  virtual int verticalAlignment() = 0;
  virtual void setVerticalAlignment(int alignment) = 0;
  virtual bool wrapText() = 0;
  virtual void setWrapText(bool wrap) = 0;
  // In the spreadsheet's units: characters of the standard font, and points.
  virtual double columnWidth() = 0;
  virtual void setColumnWidth(double width) = 0;
  virtual double rowHeight() = 0;
  virtual void setRowHeight(double points) = 0;
};

}  // namespace partwright::automation::sheets
