#pragma once

#include <QAbstractTableModel>

#include <cstdint>
#include <memory>

namespace partwright::builtin::sheets {

class SheetModel;

// A virtual table over one sheet: the view asks only for the cells it paints, so a sheet of a
// million cells costs no widget and no copy. Shows values under their number formats, fonts,
// font colours, fills and alignment; a person can type into its cells. It offers the rows and
// columns the sheet reaches (its used range, merges and active cell) plus a margin to move into,
// not all 1,048,576 x 16,384: a view's headers keep an entry per row and column, so empty ones
// would cost every view.
class SheetTableModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit SheetTableModel(std::shared_ptr<SheetModel> sheet, QObject* parent = nullptr);

  const SheetModel& sheet() const { return *sheet_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // A person's entry into a cell, typed as the spreadsheet types entered text.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The rows and columns offered beyond the last the sheet reaches.
  static constexpr int RowMargin = 100;
  static constexpr int ColumnMargin = 26;

  // Fits the rows and columns to the sheet and tells the views to repaint when the sheet changed
  // since the last call; true then.
  bool refresh();

  // The spreadsheet's sizes in screen pixels: a column of N characters of the standard font, a
  // row of N points.
  static int columnPixels(double width);
  static int rowPixels(double points);

 private:
  void fitToSheet();

  std::shared_ptr<SheetModel> sheet_;
  std::uint64_t revision_;
  int rows_ = 0;
  int columns_ = 0;
};

}  // namespace partwright::builtin::sheets
