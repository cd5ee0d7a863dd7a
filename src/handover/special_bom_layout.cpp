/*
 * Lays the BOM out in two passes over the input. The first splits the designator lists and adds up
 * the rows needed, so that the cell table can be made in its final size; the second fills in item
 * cells and designators and notes each line's sheet rows and the rows to highlight.
 */
#include "handover/special_bom_layout.h"

#include "common/cell_text.h"
#include "common/split_designator_list.h"

#include <QStringList>

namespace partwright::handover {

namespace {

constexpr int kNumber = 1;

}  // namespace

SpecialBomLayout layoutSpecialBom(const ValueTable& input, int perRow, const QString& separator) {
  return layoutSpecialBom(input, perRow, separator, SpecialBomShape{});
}

SpecialBomLayout layoutSpecialBom(const ValueTable& input, int perRow, const QString& separator,
                                  const SpecialBomShape& shape) {
  const int lastItem = shape.items;
  const int listColumn = shape.designators;
  const int firstCell = shape.items + 1;
  SpecialBomLayout layout;
  layout.perRow = perRow;
  layout.itemColumns = shape.items;
  std::vector<QStringList> pieces;
  pieces.reserve(static_cast<std::size_t>(input.rows()));
  int rows = 0;
  for (int r = 1; r <= input.rows(); ++r) {
    // An input too narrow to have the list column gives one empty piece, so the line still takes a
    // row.
    pieces.push_back(input.columns() >= listColumn
                         ? splitDesignatorList(cellText(input.at(r, listColumn)), separator)
                         : QStringList{QString()});
    // Rounds up: 5 pieces at 2 a row give (5 + 1) / 2 = 3 rows.
    rows += static_cast<int>((pieces.back().size() + perRow - 1) / perRow);
  }

  layout.cells = ValueTable(rows, perRow + shape.items);
  layout.lines.reserve(pieces.size());
  int row = 1;  // row of layout.cells; the sheet row is one more
  for (int r = 1; r <= input.rows(); ++r) {
    const QStringList& line = pieces[static_cast<std::size_t>(r - 1)];
    const int lineRows = static_cast<int>((line.size() + perRow - 1) / perRow);
    for (int c = kNumber; c <= lastItem && c <= input.columns(); ++c) {
      layout.cells.at(row, c) = input.at(r, c);
    }
    for (qsizetype a = 0; a < line.size(); ++a) {
      const QString& piece = line[a];
      // An empty piece still uses up its position, so later pieces do not move forward.
      if (piece.isEmpty()) continue;
      layout.cells.at(row + static_cast<int>(a / perRow),
                      firstCell + static_cast<int>(a % perRow)) = Value(piece);
    }
    for (int j = 0; j < lineRows; ++j) {
      if (layout.cells.at(row + j, firstCell).isEmpty()) layout.highlighted.push_back(row + j + 1);
    }
    // With row at 1 and lineRows 3, the line covers sheet rows 2 to 4.
    layout.lines.push_back({row + 1, row + lineRows});
    row += lineRows;
  }
  return layout;
}

}  // namespace partwright::handover
