#include "builtin/sheets/window/sheet_table_model.h"

#include "automation/spreadsheet/sheet_constants.h"
#include "builtin/sheets/engine/display_text.h"
#include "builtin/sheets/engine/sheet_model.h"
#include "builtin/sheets/engine/workbook_model.h"
#include "builtin/sheets/files/cell_reference.h"
#include "common/fraction_number.h"
#include "common/number_to_text.h"
#include "common/typed_entry.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace partwright::builtin::sheets {

namespace {

namespace align = automation::sheets::align;

QColor toColor(int color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

Qt::Alignment horizontalOf(const CellFormat& format, const Value& value) {
  switch (format.horizontalAlignment) {
    case align::Left:
      return Qt::AlignLeft;
    case align::Center:
    case align::CenterAcrossSelection:
      return Qt::AlignHCenter;
    case align::Right:
      return Qt::AlignRight;
    case align::Justify:
    case align::Distributed:
      return Qt::AlignJustify;
    default:
      // General: numbers to the right, booleans centred, text to the left.
      if (value.isNumber()) return Qt::AlignRight;
      if (value.isBool()) return Qt::AlignHCenter;
      return Qt::AlignLeft;
  }
}

Qt::Alignment verticalOf(const CellFormat& format) {
  switch (format.verticalAlignment) {
    case align::Top:
      return Qt::AlignTop;
    case align::Center:
      return Qt::AlignVCenter;
    default:
      return Qt::AlignBottom;
  }
}

// The last row and column the sheet reaches: stored cells, merges and the active cell. Sizes
// and whole-row or whole-column formats do not count: a whole-sheet format sets all 16,384.
std::pair<int, int> sheetReach(const SheetModel& sheet) {
  int rows = sheet.activeRow();
  int columns = sheet.activeColumn();
  if (const auto used = sheet.usedRect()) {
    rows = std::max(rows, used->bottom);
    columns = std::max(columns, used->right);
  }
  for (const CellRect& merge : sheet.merges()) {
    rows = std::max(rows, merge.bottom);
    columns = std::max(columns, merge.right);
  }
  return {rows, columns};
}

// What the cell editor starts from: the stored value itself, not its formatted display.
QString editText(const Value& value) {
  if (value.isText()) return value.text();
  if (value.isNumber()) return numberToText(value.number());
  if (value.isBool()) return value.boolean() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
  return {};
}

}  // namespace

SheetTableModel::SheetTableModel(std::shared_ptr<SheetModel> sheet, QObject* parent)
    : QAbstractTableModel(parent), sheet_(std::move(sheet)), revision_(sheet_->revision()) {
  const auto [rows, columns] = sheetReach(*sheet_);
  rows_ = std::min(rows + RowMargin, automation::sheets::MaxRows);
  columns_ = std::min(columns + ColumnMargin, automation::sheets::MaxColumns);
}

int SheetTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int SheetTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

QVariant SheetTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row() + 1;
  const int column = index.column() + 1;
  const CellFormat& format = sheet_->format(row, column);
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
      const Value& value = sheet_->value(row, column);
      if (value.isEmpty()) return {};
      return displayText(value, format.numberFormat);
    }
    case Qt::EditRole:
      return editText(sheet_->value(row, column));
    case Qt::FontRole: {
      QFont font(format.fontName);
      font.setPointSizeF(format.fontSize > 0 ? format.fontSize : 11);
      font.setBold(format.bold);
      return font;
    }
    case Qt::ForegroundRole:
      return toColor(format.fontColor);
    case Qt::BackgroundRole:
      if (format.fillColor == CellFormat::NoFill) return {};
      return toColor(format.fillColor);
    case Qt::TextAlignmentRole:
      return static_cast<int>(horizontalOf(format, sheet_->value(row, column)) |
                              verticalOf(format));
    default:
      return {};
  }
}

Qt::ItemFlags SheetTableModel::flags(const QModelIndex& index) const {
  return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool SheetTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  const int row = index.row() + 1;
  const int column = index.column() + 1;
  const CellFormat& format = sheet_->format(row, column);
  sheet_->setValue(
      row, column,
      typedEntry(Value(value.toString()), format.isText(), isFractionFormat(format.numberFormat)));
  refresh();
  return true;
}

QVariant SheetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  if (orientation == Qt::Horizontal) return CellReference::columnName(section + 1);
  return section + 1;
}

bool SheetTableModel::refresh() {
  if (sheet_->revision() == revision_) return false;
  revision_ = sheet_->revision();
  fitToSheet();
  // The views repaint only what they show, so announcing every cell is cheap.
  emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
  return true;
}

// Rows and columns come and go at the end only, so the views keep the sizes of the others.
void SheetTableModel::fitToSheet() {
  const auto [reachRows, reachColumns] = sheetReach(*sheet_);
  const int rows = std::min(reachRows + RowMargin, automation::sheets::MaxRows);
  const int columns = std::min(reachColumns + ColumnMargin, automation::sheets::MaxColumns);
  if (rows > rows_) {
    beginInsertRows({}, rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
  } else if (rows < rows_) {
    beginRemoveRows({}, rows, rows_ - 1);
    rows_ = rows;
    endRemoveRows();
  }
  if (columns > columns_) {
    beginInsertColumns({}, columns_, columns - 1);
    columns_ = columns;
    endInsertColumns();
  } else if (columns < columns_) {
    beginRemoveColumns({}, columns, columns_ - 1);
    columns_ = columns;
    endRemoveColumns();
  }
}

namespace {

// A column width counts digits of the standard font (Calibri 11, 7 pixels a digit). Where that
// font is substituted by a wider one, the columns widen with it so that the texts the widths
// were fitted to still show whole.
int standardDigitPixels() {
  static const int pixels = [] {
    QFont standard(QStringLiteral("Calibri"));
    standard.setPointSizeF(11);
    return std::max(7, QFontMetrics(standard).horizontalAdvance(QLatin1Char('0')));
  }();
  return pixels;
}

}  // namespace

int SheetTableModel::columnPixels(double width) {
  if (width <= 0) return 0;
  const int digit = standardDigitPixels();
  return width < 1 ? static_cast<int>(std::lround(width * (digit + 5)))
                   : static_cast<int>(std::lround(width * digit + 5));
}

int SheetTableModel::rowPixels(double points) {
  return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

}  // namespace partwright::builtin::sheets
