/*
 * Declares a range object that pairs a sheet handle with a rectangle and a counting unit, and
 * offers navigation, cell editing and formatting on it. Navigation returns new range objects and
 * leaves this one as it is. The private helpers serve the rest: make() builds ranges on the same
 * sheet, topLeftFormat() backs the format getters, and the entry helpers decide how written text
 * is read.
 */
#pragma once

#include "automation/spreadsheet/range.h"
#include "builtin/sheets/engine/a1_address.h"
#include "builtin/sheets/engine/cell_rect.h"
#include "builtin/sheets/objects/sheet_handle.h"

namespace partwright::builtin::sheets {

// The engine's Range: a block of one sheet and whether it counts cells, rows or columns.
class SheetsRange final : public automation::sheets::Range {
 public:
  // Refuses a rectangle outside the sheet, so a range object that exists has valid corners. The
  // kind is taken as given and is not compared with the shape.
  SheetsRange(SheetHandle handle, const CellRect& rect, AddressKind kind = AddressKind::Cells);

  // Refers to the range's own member, so the reference must not outlive the range.
  const CellRect& rect() const { return rect_; }
  const SheetHandle& handle() const { return handle_; }

  int row() override { return rect_.top; }
  int column() override { return rect_.left; }
  qsizetype count() override;
  QString address() override;
  std::shared_ptr<automation::sheets::Worksheet> worksheet() override;

  std::shared_ptr<automation::sheets::Range> cells() override;
  std::shared_ptr<automation::sheets::Range> cells(int row, int column) override;
  std::shared_ptr<automation::sheets::Range> item(int index) override;
  std::shared_ptr<automation::sheets::Range> range(const QString& address) override;
  std::shared_ptr<automation::sheets::Range> rows() override;
  std::shared_ptr<automation::sheets::Range> rows(int index) override;
  std::shared_ptr<automation::sheets::Range> columns() override;
  std::shared_ptr<automation::sheets::Range> columns(int index) override;
  // An empty optional keeps that dimension; sizes below 1 are refused.
  std::shared_ptr<automation::sheets::Range> resize(std::optional<int> rows,
                                                    std::optional<int> columns) override;
  std::shared_ptr<automation::sheets::Range> offset(int rows, int columns) override;
  std::shared_ptr<automation::sheets::Range> end(automation::sheets::Direction direction) override;
  std::shared_ptr<automation::sheets::Range> entireRow() override;
  std::shared_ptr<automation::sheets::Range> entireColumn() override;
  std::shared_ptr<automation::sheets::Range> currentRegion() override;
  std::shared_ptr<automation::sheets::Range> mergeArea() override;

  Value value() override;
  ValueTable valueTable() override;
  void setValue(const Value& value) override;
  // Sizes need not match: single rows or columns are repeated, and positions the table does not
  // reach get #N/A.
  void setValue(const ValueTable& table) override;
  QString text() override;

  // Without a shift the direction follows from the shape of the block.
  void insert(std::optional<automation::sheets::Shift> shift) override;
  void deleteCells(std::optional<automation::sheets::Shift> shift) override;
  void clear() override;
  void clearContents() override;
  void clearFormats() override;
  void merge(bool across) override;
  void unMerge() override;
  bool mergeCells() override;
  void autoFilter() override;
  void autoFit() override;
  void sort(const automation::sheets::SortArguments& arguments) override;
  void select() override;
  void activate() override;

  QString numberFormat() override;
  void setNumberFormat(const QString& format) override;
  QString numberFormatLocal() override;
  void setNumberFormatLocal(const QString& format) override;
  std::shared_ptr<automation::sheets::Font> font() override;
  std::shared_ptr<automation::sheets::Interior> interior() override;
  std::shared_ptr<automation::sheets::Borders> borders() override;
  void borderAround(const automation::sheets::BorderAroundArguments& arguments) override;
  int horizontalAlignment() override;
  void setHorizontalAlignment(int alignment) override;
  int verticalAlignment() override;
  void setVerticalAlignment(int alignment) override;
  bool wrapText() override;
  void setWrapText(bool wrap) override;
  double columnWidth() override;
  void setColumnWidth(double width) override;
  double rowHeight() override;
  void setRowHeight(double points) override;

 private:
  // Shares this range's handle, and drops back to counting cells unless a kind is passed.
  std::shared_ptr<SheetsRange> make(const CellRect& rect,
                                    AddressKind kind = AddressKind::Cells) const;
  const CellFormat& topLeftFormat() const;
  void writeCell(SheetModel& sheet, int row, int column, const Value& value) const;
  // The returned rule carries a changing record, so each thread needs its own.
  static SheetModel::EntryRule blockEntryRule(const SheetModel& sheet);
  void checkMergesOutside(const CellRect& band) const;

  SheetHandle handle_;
  // 1-based and inclusive on all four sides.
  CellRect rect_;
  // Decides what count() counts and what item() steps through, and names the direction for
  // autoFit().
  AddressKind kind_;
};

// 1004 unless RECT lies on the sheet.
void requireOnSheet(const CellRect& rect);

}  // namespace partwright::builtin::sheets
