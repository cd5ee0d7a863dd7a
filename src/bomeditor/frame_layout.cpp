/*
 * Sizes the window, its tab control and its lists in twips and lines the edit boxes up with the
 * grid's columns. A tab change leads to SST or to the compact layout; the collapse button changes
 * only the window's height. Box places are worked out by PlaceEditBoxes from the current column
 * widths, so widths have to be set before the boxes are placed. The caption of Command12 doubles
 * as the record of whether the window is collapsed.
 */
#include "bomeditor/frame_layout.h"

#include "bomeditor/bom_view.h"
#include "bomeditor/edit_box_places.h"
#include "bomeditor/report_list_view.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <array>

namespace partwright::bomeditor {

namespace {

constexpr std::array<int, 10> kDefaultWidths = {800, 1250, 1250, 2500, 750,
                                                750, 2500, 800,  1000, 750};

// Compared as well as shown: collapseOrExpand reads the state back from these captions.
const QString kExpanded = QStringLiteral("+收起");
const QString kCollapsed = QStringLiteral("-展开");

void setHeight(BOM_View& view, QWidget* control, int height) {
  // The whole rectangle is read and written back, so left, top and width stay as they were.
  TwipsRect rect = view.place(control);
  rect.height = height;
  view.setPlace(control, rect);
}

void setWidth(BOM_View& view, QWidget* control, int width) {
  TwipsRect rect = view.place(control);
  rect.width = width;
  view.setPlace(control, rect);
}

EditBoxPlaces boxPlaces(const BOM_View& view) {
  // Filled by position in the order of the struct's fields; as all share one type, a swapped pair
  // would compile and misplace two boxes.
  return {view.place(view.Text5), view.place(view.Text3), view.place(view.Text2),
          view.place(view.Text6), view.place(view.Text7)};
}

std::array<int, 7> gridWidths(const BOM_View& view) {
  std::array<int, 7> widths{};
  // Grid columns count from 1, array entries from 0.
  for (int c = 1; c <= 7; ++c)
    widths[static_cast<std::size_t>(c - 1)] = view.ListView2->columnWidthTwips(c);
  return widths;
}

}  // namespace

void applyExpandedLayout(BOM_View& view) {
  view.setWindowSizeTwips(view.windowWidthTwips(), 9000);
  setHeight(view, view.SSTab1, 8500);
  setHeight(view, view.ListView3, 3000);
  view.setWindowSizeTwips(15375, view.windowHeightTwips());
  setWidth(view, view.SSTab1, 15300);
  setWidth(view, view.ListView3, 15200);
  setWidth(view, view.ListView2, 15200);
  placeEditBoxesOnGrid(view);
}

void CompactLayout(BOM_View& view) {
  view.setWindowSizeTwips(view.windowWidthTwips(), 7230);
  setHeight(view, view.SSTab1, 6725);
  setHeight(view, view.ListView3, 1515);
  view.setWindowSizeTwips(10425, view.windowHeightTwips());
  setWidth(view, view.SSTab1, 10305);
  setWidth(view, view.ListView3, 10245);
  setWidth(view, view.ListView2, 10245);
}

void placeEditBoxesOnGrid(BOM_View& view) {
  const EditBoxPlaces places = PlaceEditBoxes(gridWidths(view), boxPlaces(view));
  view.setPlace(view.Text5, places.text5);
  view.setPlace(view.Text3, places.text3);
  view.setPlace(view.Text2, places.text2);
  view.setPlace(view.Text6, places.text6);
  view.setPlace(view.Text7, places.text7);
}

void tabChange(BOM_View& view) {
  // Reset on each tab change, so that the next click on the button collapses.
  view.Command12->setText(kExpanded);
  if (view.SSTab1->tabText(view.SSTab1->currentIndex()) == QStringLiteral("标准化BOM")) {
    view.SST();
  } else {
    CompactLayout(view);
  }
}

void collapseOrExpand(BOM_View& view) {
  if (view.Command12->text() == kExpanded) {
    view.setWindowSizeTwips(view.windowWidthTwips(), 1175);
    view.Command12->setText(kCollapsed);
  } else if (view.Command12->text() == kCollapsed) {
    view.setWindowSizeTwips(view.windowWidthTwips(), 9000);
    view.Command12->setText(kExpanded);
  }
}

void defaultColumnWidths(BOM_View& view) {
  for (int c = 1; c <= 10; ++c) {
    const int width = kDefaultWidths[static_cast<std::size_t>(c - 1)];
    view.ListView2->setColumnWidthTwips(c, width);
    view.ListView3->setColumnWidthTwips(c, width);
    if (c <= 7) view.ListView4->setColumnWidthTwips(c, width);
  }
  // Text6 and Text7 follow their columns only at the next row click or layout.
  const EditBoxPlaces places = PlaceEditBoxes(gridWidths(view), boxPlaces(view));
  view.setPlace(view.Text5, places.text5);
  view.setPlace(view.Text3, places.text3);
  view.setPlace(view.Text2, places.text2);
}

}  // namespace partwright::bomeditor
