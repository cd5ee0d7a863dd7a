/*
 * A flat, read-only list over QTreeWidget whose rows and columns are counted from 1 and whose
 * measures are given in twips. Each method translates to Qt's zero-based indices and pixels at its
 * own boundary. Widths and alignments are also kept in vectors with one entry per column: the
 * first preserves exact twips, the second lets later rows take on a column's alignment. Row
 * numbers out of range are ignored or give an empty result.
 */
#include "bomeditor/report_list_view.h"

#include "common/twips.h"

#include <QHeaderView>

namespace partwright::bomeditor {

ReportListView::ReportListView(QWidget* parent, const QStringList& headers,
                               const std::vector<int>& widths)
    : QTreeWidget(parent),
      widths_(widths),
      alignments_(widths.size(), Qt::AlignLeft | Qt::AlignVCenter) {
  // The widths, not the headers, fix the number of columns; the indexing of widths_ and
  // alignments_ relies on this.
  setColumnCount(static_cast<int>(widths.size()));
  setHeaderLabels(headers);
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  header()->setStretchLastSection(false);
  header()->setSectionsMovable(false);
  // Done before the signal below is connected, so the initial widths are not converted back from
  // pixels.
  for (std::size_t c = 0; c < widths_.size(); ++c) {
    header()->resizeSection(static_cast<int>(c), twipsToWholePixels(widths_[c]));
  }
  // A width the user drags is kept in twips, as the commands read it.
  connect(header(), &QHeaderView::sectionResized, this, [this](int section, int, int pixels) {
    // resizeSection emits this signal too. Without the settingWidth_ test, a width set by
    // setColumnWidthTwips would be overwritten by its value rounded to whole pixels.
    if (settingWidth_ || section < 0 || section >= static_cast<int>(widths_.size())) return;
    widths_[static_cast<std::size_t>(section)] = static_cast<int>(pixelsToTwips(pixels));
  });
}

QString ReportListView::text(int index, int column) const {
  // Row 0, which selectedIndex returns when nothing is selected, ends here as well, so callers may
  // pass it on unchecked.
  if (index < 1 || index > count()) return {};
  return topLevelItem(index - 1)->text(column - 1);
}

void ReportListView::setText(int index, int column, const QString& text) {
  if (index < 1 || index > count()) return;
  topLevelItem(index - 1)->setText(column - 1, text);
}

QStringList ReportListView::row(int index) const {
  QStringList texts;
  // For a row out of range this still gives one empty text per column, not an empty list.
  for (int c = 1; c <= columnCount(); ++c) texts << text(index, c);
  return texts;
}

int ReportListView::add(const QStringList& texts) {
  // Constructing the item with the list as parent appends it and hands over its ownership. Texts
  // beyond the last column are dropped, and missing ones leave their cells empty.
  auto* item = new QTreeWidgetItem(this);
  for (int c = 0; c < columnCount(); ++c) {
    if (c < texts.size()) item->setText(c, texts[c]);
    item->setTextAlignment(c, alignments_[static_cast<std::size_t>(c)]);
  }
  // The new count is also the number of the row just added.
  return count();
}

void ReportListView::remove(int index) {
  if (index < 1 || index > count()) return;
  // Taking an item out ends the list's ownership, so it must be deleted here. The rows behind it
  // move up by one; a loop that removes several should run from the last to the first.
  delete takeTopLevelItem(index - 1);
}

int ReportListView::selectedIndex() const {
  const QList<QTreeWidgetItem*> selected = selectedItems();
  if (selected.isEmpty()) return 0;
  return indexOfTopLevelItem(selected.first()) + 1;
}

void ReportListView::select(int index) {
  if (index < 1 || index > count()) return;
  QTreeWidgetItem* item = topLevelItem(index - 1);
  setCurrentItem(item);
  item->setSelected(true);
  scrollToItem(item);
}

void ReportListView::setColumnAlignment(int column, Qt::Alignment alignment) {
  alignments_[static_cast<std::size_t>(column - 1)] = alignment;
  headerItem()->setTextAlignment(column - 1, alignment);
  // Covers the rows already present; add reads alignments_ for the later ones.
  for (int i = 0; i < count(); ++i) topLevelItem(i)->setTextAlignment(column - 1, alignment);
}

void ReportListView::setColumnWidthTwips(int column, int twips) {
  widths_[static_cast<std::size_t>(column - 1)] = twips;
  settingWidth_ = true;
  header()->resizeSection(column - 1, twipsToWholePixels(twips));
  settingWidth_ = false;
}

int ReportListView::columnLeftTwips(int column) const {
  int left = 0;
  // The column itself is not counted: column 1 gives 0, and column 3 behind widths of 1000 and 500
  // gives 1500.
  for (int c = 1; c < column; ++c) left += columnWidthTwips(c);
  return left;
}

int ReportListView::itemTopTwips(int index) const {
  if (index < 1 || index > count()) return 0;
  const QRect rect = visualItemRect(topLevelItem(index - 1));
  // visualItemRect counts from the viewport, which begins below the header, so the header's height
  // is added unless it is hidden. The result moves with vertical scrolling.
  const int headerHeight = header()->isHidden() ? 0 : header()->height();
  return static_cast<int>(pixelsToTwips(rect.top() + headerHeight));
}

int ReportListView::itemHeightTwips() const {
  // Uniform row heights let the first row stand for all. An empty list, or a row without a visible
  // height, falls back to the font height plus 2 pixels.
  const int pixels = count() > 0 ? visualItemRect(topLevelItem(0)).height() : 0;
  return static_cast<int>(pixelsToTwips(pixels > 0 ? pixels : fontMetrics().height() + 2));
}

}  // namespace partwright::bomeditor
