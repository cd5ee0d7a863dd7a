/*
 * Keeps the one-row strip and the edit boxes in step with the selected line of the grid ListView2,
 * and adds or removes lines. A click copies the line into ListView4 and the boxes, then lays
 * boxes, columns and buttons along the grid. EditRow in the window's state remembers the loaded
 * line and is what deletion acts on. Command11 is one shared clear button: focusBox puts it inside
 * a box, and a click finds out from its position which box to empty.
 */
#include "bomeditor/edit_strip.h"

#include "bomeditor/bom_view.h"
#include "bomeditor/frame_layout.h"
#include "bomeditor/report_list_view.h"
#include "common/leading_number.h"
#include "common/number_to_text.h"
#include "handover/standard_bom.h"

#include <QLineEdit>
#include <QPushButton>

namespace partwright::bomeditor {

namespace col = handover::standard_bom_column;

namespace {

const QColor kEditedColour(255, 128, 128);
constexpr int kClearAllLeft = 9885;

void clearButtonHome(BOM_View& view) {
  TwipsRect rect = view.place(view.Command11);
  rect.left = 11340;
  rect.top = 360;
  rect.height = 300;
  view.setPlace(view.Command11, rect);
}

// The strip's one row: 序号 and 物料编码 to 位号 of grid line INDEX (an empty row without one).
void fillStrip(BOM_View& view, int index) {
  view.ListView4->clearItems();
  QStringList texts;
  if (index > 0) {
    for (int c = col::Number; c <= col::Designators; ++c) texts << view.ListView2->text(index, c);
  }
  view.ListView4->add(texts);
}

void enableText2(BOM_View& view) {
  view.Text2->setEnabled(true);
  BOM_View::setBackground(view.Text2, kEditedColour);
}

// Whether "C" stands OFFSET twips short of the right edge of BOX.
bool clearButtonIn(const BOM_View& view, const QLineEdit* box, int offset) {
  const TwipsRect c = view.place(view.Command11);
  const TwipsRect b = view.place(box);
  // Exact comparison with the place focusBox gave it. A box at 2095 of width 1250 puts the button
  // at 2965, and 2965 - 2095 - 1250 is -380.
  return c.left - b.left - b.width == -offset;
}

}  // namespace

void LoadEditStrip(BOM_View& view) {
  const int selected = view.ListView2->selectedIndex();
  fillStrip(view, selected);
  // Without a selection the previous EditRow stays, while the strip becomes empty.
  if (selected > 0) view.state().EditRow = selected;
  enableText2(view);
  if (selected > 0) view.Text2->setText(view.ListView2->text(selected, col::Specification));
}

void gridClick(BOM_View& view) {
  clearButtonHome(view);
  if (view.ListView2->count() == 0) return;
  const int selected = view.ListView2->selectedIndex();
  // LoadEditStrip covers the strip, EditRow and Text2, which leaves Text6 and Text7 to the lines
  // below.
  LoadEditStrip(view);
  if (selected > 0) {
    view.Text6->setText(view.ListView2->text(selected, col::Quantity));
    view.Text7->setText(view.ListView2->text(selected, col::Designators));
  }
  placeEditBoxesOnGrid(view);
  for (int c = 1; c <= 10; ++c) {
    const int width = view.ListView2->columnWidthTwips(c);
    // The strip shows just the first seven columns, the candidates all ten.
    if (c <= 7) view.ListView4->setColumnWidthTwips(c, width);
    view.ListView3->setColumnWidthTwips(c, width);
  }
  if (selected == 0) return;
  const TwipsRect grid = view.place(view.ListView2);
  // Top and height come from the clicked line, so both buttons stand beside it; only their widths
  // are kept.
  const int top = view.ListView2->itemTopTwips(selected) + 755;
  const int height = view.ListView2->itemHeightTwips() - 10;
  TwipsRect plus = view.place(view.Command13);
  view.setPlace(view.Command13, {grid.left + 575, top, plus.width, height});
  TwipsRect minus = view.place(view.Command14);
  view.setPlace(view.Command14, {grid.left + 9575, top, minus.width, height});
}

void focusBox(BOM_View& view, QLineEdit* box) {
  // These two offsets must match the ones clearButtonClick passes to clearButtonIn, or the click
  // won't recognise the box.
  const int offset = box == view.Text5 ? 370 : 380;
  const TwipsRect b = view.place(box);
  TwipsRect c = view.place(view.Command11);
  c.height = b.height;
  c.top = b.top;
  c.left = b.left + b.width - offset;
  view.setPlace(view.Command11, c);
}

void clearButtonClick(BOM_View& view) {
  if (clearButtonIn(view, view.Text3, 380)) {
    view.Text3->clear();
    view.Text3->setFocus();
  } else if (clearButtonIn(view, view.Text2, 380)) {
    view.Text2->clear();
    view.Text2->setFocus();
  } else if (clearButtonIn(view, view.Text5, 370)) {
    view.Text5->clear();
    view.Text5->setFocus();
  } else if (view.place(view.Command11).left == kClearAllLeft) {
    view.Text5->clear();
    view.Text3->clear();
    view.Text2->clear();
  }
}

void appendLine(BOM_View& view) {
  ReportListView& grid = *view.ListView2;
  const int selected = grid.selectedIndex();
  // An empty grid also ends here, as its selected index is 0.
  if (selected == 0 || selected != grid.count()) {
    view.context().prompts.inform(QStringLiteral("请选中最后一行,再进行添加行!"));
    return;
  }
  view.state().GridDirty = 1;
  int before = grid.count();
  // A closing total line carries no number to continue from. With items up to 7 before it the new
  // line becomes 8; with nothing before it, 1.
  if (grid.text(before, col::Number) == handover::standardBomTotalText()) --before;
  const double number = before > 0 ? leadingNumber(grid.text(before, col::Number)) : 0;
  const QString numberText = numberToText(number + 1);
  const QString dashes = QStringLiteral("--");
  const int index = grid.add({numberText, dashes, dashes, QStringLiteral("新增项目"), dashes,
                              QString(), dashes, QString(), QString(), QString(), QString()});
  view.ListView4->clearItems();
  view.ListView4->add(
      {numberText, dashes, dashes, QStringLiteral("新增项目"), dashes, QString(), dashes});
  grid.select(index);
  // Set by hand, since the strip was filled above without LoadEditStrip.
  view.state().EditRow = index;
  view.Text2->setText(QStringLiteral("请输入"));
  view.Text6->clear();
  view.Text7->clear();
}

void deleteLine(BOM_View& view) {
  ReportListView& grid = *view.ListView2;
  if (grid.selectedIndex() > 0) {
    BomViewState& state = view.state();
    // The line last loaded into the strip goes, which is normally the selected one.
    grid.remove(state.EditRow);
    view.ListView4->clearItems();
    // The same index now belongs to the line that followed the removed one, if there was one.
    grid.select(state.EditRow);
    const int selected = grid.selectedIndex();
    if (selected > 0) state.EditRow = selected;
    fillStrip(view, selected);
    if (selected > 0) {
      enableText2(view);
      view.Text2->setText(grid.text(selected, col::Specification));
      view.Text6->setText(grid.text(selected, col::Quantity));
      view.Text7->setText(grid.text(selected, col::Designators));
    }
  }
  // Outside the first condition, so the boxes are also emptied when there was nothing to delete.
  if (grid.count() == 0) {
    view.Text2->clear();
    view.Text6->clear();
    view.Text7->clear();
  }
}

}  // namespace partwright::bomeditor
