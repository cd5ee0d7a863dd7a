#include "readers/layout_rows.h"

#include "common/number_to_text.h"
#include "common/parallel_chunks.h"
#include "handover/raw_part_list.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace partwright::readers {

namespace {

// The PADS Layout variant of the raw part list runs from A to M.
constexpr int kColumns = handover::raw_part_column::Glued;

QString yesNo(bool flag) { return flag ? QStringLiteral("Yes") : QStringLiteral("No"); }

// The "0.000" pattern: three decimals, no thousands separator; a value that rounds to nothing
// shows no minus sign.
QString threeDecimals(double coordinate) {
  QString text = QString::number(coordinate, 'f', 3);
  if (text == QLatin1String("-0.000")) text.remove(0, 1);
  return text;
}

int lengthOf(const Value& cell) {
  if (cell.isText()) return static_cast<int>(cell.text().size());
  if (!cell.isNumber()) return 0;
  // Whole numbers, most of the cells, are counted by their digits without making their text.
  const double number = cell.number();
  if (number == std::trunc(number) && std::abs(number) < 1e15) {
    int length = number < 0 ? 2 : 1;
    for (double rest = std::abs(number); rest >= 10; rest = std::trunc(rest / 10)) ++length;
    return length;
  }
  return static_cast<int>(numberToText(number).size());
}

Value xCell(const LayoutPart& part, bool mirrorBottom) {
  const QString x = threeDecimals(part.x);
  if (!mirrorBottom || part.layerName != QLatin1String("Bottom")) return x;
  // The formatted X read back as a number: it keeps only the decimals the text had.
  const double negated = -x.toDouble();
  return negated == 0 ? 0.0 : negated;
}

// Row I (from 1) of part PART, and the length of its longest cell.
int putPartRow(ValueTable& table, int i, const LayoutPart& part, bool mirrorBottom) {
  Value cells[kColumns] = {i,
                           part.value.value_or(QStringLiteral("NC")),
                           part.decal,
                           QStringLiteral("1"),
                           part.name,
                           part.exported.value_or(QString()),
                           part.pins,
                           part.layerName,
                           part.orientation,
                           xCell(part, mirrorBottom),
                           threeDecimals(part.y),
                           yesNo(part.smd),
                           yesNo(part.glued)};
  int widest = 0;
  for (int c = 1; c <= kColumns; ++c) {
    widest = std::max(widest, lengthOf(cells[c - 1]));
    table.at(i, c) = std::move(cells[c - 1]);
  }
  return widest;
}

}  // namespace

LayoutRows buildLayoutRows(const std::vector<LayoutPart>& parts,
                           const std::vector<LayoutJumper>& jumpers, bool mirrorBottom) {
  const int n = static_cast<int>(parts.size());
  LayoutRows rows{ValueTable(n, kColumns), ValueTable(static_cast<int>(jumpers.size()), kColumns),
                  0};
  // The rows are plain values made from plain values, each in cells only its chunk writes; the
  // formatted coordinates are most of the time of a large board.
  std::vector<int> widest(parts.size(), 0);
  forEachChunk(parts.size(), [&](std::size_t begin, std::size_t end) {
    for (std::size_t p = begin; p < end; ++p) {
      widest[p] = putPartRow(rows.components, static_cast<int>(p) + 1, parts[p], mirrorBottom);
    }
  });
  if (!widest.empty()) rows.widestCell = *std::max_element(widest.begin(), widest.end());
  for (int k = 1; k <= rows.jumpers.rows(); ++k) {
    const LayoutJumper& jumper = jumpers[static_cast<std::size_t>(k - 1)];
    const Value cells[kColumns] = {n + k,
                                   jumper.length,
                                   jumper.length,
                                   1,
                                   jumper.name,
                                   Value(),
                                   2,
                                   QStringLiteral("Top"),
                                   jumper.orientation,
                                   QString(),
                                   QString(),
                                   QStringLiteral("No"),
                                   Value()};
    for (int c = 1; c <= kColumns; ++c) rows.jumpers.at(k, c) = cells[c - 1];
  }
  return rows;
}

}  // namespace partwright::readers
