/*
 * Draws the cells of the sheet view: the base delegate paints the content, then grid lines and
 * borders go on top. For an edge shared by two cells, paint picks the heavier of the two lines
 * that meet there, and drawEdge puts it inside the cell's own rectangle. View indexes count from 0
 * and the sheet's formats from 1, hence the added 1 at each lookup. With a model other than
 * SheetTableModel, only the base painting remains.
 */
#include "builtin/sheets/window/sheet_cell_delegate.h"

#include "automation/spreadsheet/sheet_constants.h"
#include "builtin/sheets/engine/cell_format.h"
#include "builtin/sheets/engine/sheet_model.h"
#include "builtin/sheets/window/sheet_table_model.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QTableView>

namespace partwright::builtin::sheets {

namespace {

namespace border = automation::sheets::border;

// A style of 0 counts as no line, just like LineStyleNone.
bool drawn(const BorderLine& line) {
  return line.lineStyle != 0 && line.lineStyle != border::LineStyleNone;
}

// The weight decides before the style: a double line gets 2 pixels at medium weight, but 3 at a
// weight without a case of its own.
int pixelsOf(const BorderLine& line) {
  switch (line.weight) {
    case border::Medium:
      return 2;
    case border::Thick:
      return 3;
    default:
      return line.lineStyle == border::Double ? 3 : 1;
  }
}

Qt::PenStyle penStyleOf(const BorderLine& line) {
  switch (line.lineStyle) {
    case border::Dash:
      return Qt::DashLine;
    case border::Dot:
      return Qt::DotLine;
    case border::DashDot:
    case border::SlantDashDot:
      return Qt::DashDotLine;
    case border::DashDotDot:
      return Qt::DashDotDotLine;
    default:
      // A style without a case of its own is solid, unless its weight is hairline, which shows as
      // dots.
      return line.weight == border::Hairline ? Qt::DotLine : Qt::SolidLine;
  }
}

// Red sits in the lowest byte and blue in the third, the reverse of QRgb: 0x0000FF is red and
// 0xFF0000 is blue.
QColor colorOf(int color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// Of the two lines that meet on one edge (a cell's right and its neighbour's left), the heavier.
const BorderLine& heavier(const BorderLine& a, const BorderLine& b) {
  if (!drawn(a)) return b;
  if (!drawn(b)) return a;
  // At equal width the first argument wins, which in paint is the line of the cell being drawn.
  return pixelsOf(b) > pixelsOf(a) ? b : a;
}

// Fills the edge of RECT on SIDE with LINE, growing inwards from the edge.
void drawEdge(QPainter& painter, const QRect& rect, Qt::Edge side, const BorderLine& line) {
  const int width = pixelsOf(line);
  QRect band;
  switch (side) {
    case Qt::LeftEdge:
      band = QRect(rect.left(), rect.top(), width, rect.height());
      break;
    case Qt::TopEdge:
      band = QRect(rect.left(), rect.top(), rect.width(), width);
      break;
    case Qt::RightEdge:
      // QRect::right() is the last column of pixels inside the rectangle, hence the + 1: with
      // right at 99 and a width of 3 the band covers 97 to 99.
      band = QRect(rect.right() - width + 1, rect.top(), width, rect.height());
      break;
    case Qt::BottomEdge:
      band = QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width);
      break;
  }
  const Qt::PenStyle style = penStyleOf(line);
  if (style == Qt::SolidLine) {
    painter.fillRect(band, colorOf(line.color));
    return;
  }
  // A patterned line is one pixel wide and runs along the middle of the band, whatever the band's
  // width: in a band from 97 to 99 it lies at 98.
  QPen pen(colorOf(line.color), 1, style);
  painter.setPen(pen);
  if (side == Qt::LeftEdge || side == Qt::RightEdge) {
    painter.drawLine(band.center().x(), band.top(), band.center().x(), band.bottom());
  } else {
    painter.drawLine(band.left(), band.center().y(), band.right(), band.center().y());
  }
}

}  // namespace

void SheetCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const QVariant font = index.data(Qt::FontRole);
  // The editor takes on the cell's own font, so that a text looks the same while it is edited.
  if (font.isValid()) editor->setFont(font.value<QFont>());
  QStyledItemDelegate::setEditorData(editor, index);
}

void SheetCellDelegate::initStyleOption(QStyleOptionViewItem* option,
                                        const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  const auto* model = qobject_cast<const SheetTableModel*>(index.model());
  if (model == nullptr) return;
  // A spreadsheet keeps a text on one line and cuts it at the cell's edge, without "...".
  option->textElideMode = Qt::ElideNone;
  if (model->sheet().format(index.row() + 1, index.column() + 1).wrapText) {
    option->features |= QStyleOptionViewItem::WrapText;
  } else {
    // Word wrap in QTableView, on by default, sets this flag for the whole view, so it has to be
    // cleared for each cell that does not wrap.
    option->features &= ~QStyleOptionViewItem::WrapText;
  }
}

void SheetCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  // Comes first, as the cell's background would otherwise cover the lines.
  QStyledItemDelegate::paint(painter, option, index);
  const auto* model = qobject_cast<const SheetTableModel*>(index.model());
  if (model == nullptr) return;
  const SheetModel& sheet = model->sheet();
  const int row = index.row() + 1;
  const int column = index.column() + 1;
  int rowSpan = 1;
  int columnSpan = 1;
  // A spanned cell has its neighbour past the span: in column 2 with a span of 3, the cell to the
  // right is in column 5. Without a table view both spans stay 1.
  if (const auto* table = qobject_cast<const QTableView*>(option.widget)) {
    rowSpan = table->rowSpan(index.row(), index.column());
    columnSpan = table->columnSpan(index.row(), index.column());
  }
  const CellBorders& own = sheet.format(row, column).borders;
  // Stands in for the neighbour beyond the sheet's last row or column.
  static const BorderLine none;
  const int nextColumn = column + columnSpan;
  const int nextRow = row + rowSpan;
  // Each line between two cells is drawn by the cell to its left or above, on its own last
  // pixels, so that repainting either cell alone keeps the line.
  const BorderLine& right = heavier(own.right, nextColumn <= automation::sheets::MaxColumns
                                                   ? sheet.format(row, nextColumn).borders.left
                                                   : none);
  const BorderLine& bottom = heavier(own.bottom, nextRow <= automation::sheets::MaxRows
                                                     ? sheet.format(nextRow, column).borders.top
                                                     : none);

  // drawEdge sets a pen for patterned lines; saving and restoring keeps it from reaching whatever
  // is painted next.
  painter->save();
  const QColor grid(
      static_cast<QRgb>(option.widget ? option.widget->style()->styleHint(
                                            QStyle::SH_Table_GridLineColor, &option, option.widget)
                                      : 0xD4D4D4));
  const QRect& rect = option.rect;
  // The grid fills an edge only where no border is drawn, or it would show through the gaps of a
  // dashed line.
  if (!drawn(right)) painter->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), grid);
  if (!drawn(bottom)) painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), grid);
  if (drawn(right)) drawEdge(*painter, rect, Qt::RightEdge, right);
  if (drawn(bottom)) drawEdge(*painter, rect, Qt::BottomEdge, bottom);
  // The sheet's first row and column have no neighbour to draw their outer lines.
  if (column == 1 && drawn(own.left)) drawEdge(*painter, rect, Qt::LeftEdge, own.left);
  if (row == 1 && drawn(own.top)) drawEdge(*painter, rect, Qt::TopEdge, own.top);
  painter->restore();
}

}  // namespace partwright::builtin::sheets
