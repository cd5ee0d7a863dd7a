#pragma once

#include <QStyledItemDelegate>

namespace partwright::builtin::sheets {

// Paints the cells of a sheet view as a spreadsheet shows them: a text stays on its line and is
// clipped at the cell's edge unless the cell wraps; the gridlines are light and the borders the
// program set are drawn over them, in their colour and weight. Works with SheetTableModel only.
class SheetCellDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  // The editor shows the entry in the cell's own font, as the cell shows it.
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace partwright::builtin::sheets
