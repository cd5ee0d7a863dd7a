#pragma once

#include <QStringList>
#include <QTreeWidget>

#include <vector>

namespace partwright::bomeditor {

// A list in report view as the BOM editor uses it: numbered items (from 1), each with its text and
// sub-items as columns, a selected item, and column widths kept in twips (a person may drag them;
// the commands read and set them in twips). Filling or emptying it from code raises no click.
class ReportListView final : public QTreeWidget {
 public:
  ReportListView(QWidget* parent, const QStringList& headers, const std::vector<int>& widths);

  int count() const { return topLevelItemCount(); }
  // Column COLUMN (1 = the item text) of item INDEX; empty text outside the list.
  QString text(int index, int column) const;
  void setText(int index, int column, const QString& text);
  QStringList row(int index) const;
  // Appends an item with these column texts and returns its index.
  int add(const QStringList& texts = {});
  void remove(int index);
  void clearItems() { clear(); }

  // The selected item's index, 0 when none.
  int selectedIndex() const;
  // Makes item INDEX the selected and current one; an index outside the list changes nothing.
  void select(int index);

  // Column COLUMN's texts, header and items, aligned so (items added later too).
  void setColumnAlignment(int column, Qt::Alignment alignment);

  int columnWidthTwips(int column) const { return widths_[static_cast<std::size_t>(column - 1)]; }
  void setColumnWidthTwips(int column, int twips);
  // The sum of the widths of the columns before COLUMN.
  int columnLeftTwips(int column) const;
  // Top of item INDEX inside the list and the height of an item, in twips.
  int itemTopTwips(int index) const;
  int itemHeightTwips() const;

 private:
  std::vector<int> widths_;
  std::vector<Qt::Alignment> alignments_;
  bool settingWidth_ = false;
};

}  // namespace partwright::bomeditor
