/*
 * Fits column widths and row heights to the text of the cells in a rectangle. Both functions walk
 * the stored rows, gather the largest need per column or row in a map, and set sizes only after
 * the walk. Text is measured in character units at font size 11 and scaled for other sizes. Row
 * fitting reads the current column widths to count wrapped lines, so columns that need fitting
 * must be fitted first.
 */
#include "builtin/sheets/auto_fit.h"

#include "automation/spreadsheet/sheet_constants.h"
#include "builtin/sheets/display_text.h"
#include "builtin/sheets/sheet_model.h"
#include "builtin/sheets/workbook_model.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <map>

namespace partwright::builtin::sheets {
namespace {

constexpr double kPadding = 0.71;  // the cell's margins, in characters

// Unicode ranges whose characters take two units, such as Hangul, CJK ideographs and full-width
// forms.
bool isWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

double lineUnits(QStringView line) {
  double units = 0;
  // toUcs4 joins surrogate pairs, so a character above 0xFFFF is tested once by its real code
  // point. "A漢" measures 1 + 2 = 3.
  for (char32_t c : line.toUcs4()) units += isWide(c) ? 2 : 1;
  return units;
}

// Rounded to quarters: size 11 gives 15, and size 12 gives 16.36, which becomes 16.25.
double lineHeight(double fontSize) { return std::round(fontSize * 15.0 / 11.0 * 4) / 4; }

bool inMerge(const SheetModel& sheet, int row, int column) {
  return !sheet.merges().empty() && sheet.mergeAt(row, column).has_value();
}

}  // namespace

// The widest line counts: "abc" above "abcde" at size 22 gives 5 * 22 / 11 = 10.
double textWidth(const QString& text, double fontSize) {
  double widest = 0;
  for (QStringView line : QStringView(text).split(u'\n'))
    widest = std::max(widest, lineUnits(line));
  return widest * fontSize / 11.0;
}

void autoFitColumns(SheetModel& sheet, const CellRect& rect) {
  const FormatTable& formats = sheet.workbook().formats();
  std::map<int, double> widths;
  const auto& rows = sheet.rows();
  // The binary search needs the rows sorted by row number; it lands on the first stored row not
  // above the rectangle.
  auto it = std::lower_bound(rows.begin(), rows.end(), rect.top,
                             [](const SheetRow& r, int n) { return r.row < n; });
  for (; it != rows.end() && it->row <= rect.bottom; ++it)
    for (const Cell& cell : it->cells) {
      // Empty cells add no entry, so a column without text in the rectangle keeps its width.
      if (cell.column < rect.left || cell.column > rect.right || cell.value.isEmpty()) continue;
      // A merged cell's text may spread over several columns, so it must not widen its own.
      if (inMerge(sheet, it->row, cell.column)) continue;
      const CellFormat& format = formats.at(cell.format);
      const double width =
          textWidth(displayText(cell.value, format.numberFormat), format.fontSize) + kPadding;
      double& widest = widths[cell.column];
      widest = std::max(widest, width);
    }
  // Five narrow characters at size 11 give 5 + 0.71 = 5.71; the result is capped at 255.
  for (const auto& [column, width] : widths)
    sheet.setColumnWidth(column, std::min(255.0, std::round(width * 100) / 100));
}

void autoFitRows(SheetModel& sheet, const CellRect& rect) {
  const FormatTable& formats = sheet.workbook().formats();
  std::map<int, double> heights;
  const auto& rows = sheet.rows();
  auto it = std::lower_bound(rows.begin(), rows.end(), rect.top,
                             [](const SheetRow& r, int n) { return r.row < n; });
  for (; it != rows.end() && it->row <= rect.bottom; ++it)
    for (const Cell& cell : it->cells) {
      // Unlike in autoFitColumns, empty cells count here: their font still asks for one line of
      // height.
      if (cell.column < rect.left || cell.column > rect.right) continue;
      const CellFormat& format = formats.at(cell.format);
      double lines = 1;
      if (!cell.value.isEmpty() && !inMerge(sheet, it->row, cell.column)) {
        const QString text = displayText(cell.value, format.numberFormat);
        lines = 0;
        // The lower limit of 1 keeps the division below away from zero and negative widths in very
        // narrow columns.
        const double available = std::max(1.0, sheet.columnWidth(cell.column) - kPadding);
        for (QStringView line : QStringView(text).split(u'\n')) {
          const double units = lineUnits(line) * format.fontSize / 11.0;
          // With 25 units of text and 10 available, ceil(2.5) gives 3 lines. An empty line still
          // counts as one, and without wrapping each line counts once.
          lines += format.wrapText ? std::max(1.0, std::ceil(units / available)) : 1;
        }
      }
      double& tallest = heights[it->row];
      tallest = std::max(tallest, lines * lineHeight(format.fontSize));
    }
  // Rows without cells go back to the standard height.
  std::vector<int> reset;
  for (const auto& [row, height] : sheet.rowHeights())
    if (row >= rect.top && row <= rect.bottom && !heights.count(row)) reset.push_back(row);
  for (int row : reset) {
    const auto format = sheet.rowFormat(row);
    // A row without a format of its own takes its font size from format 0.
    sheet.setRowHeight(row, lineHeight(formats.at(format.value_or(0)).fontSize));
  }
  // Heights are capped at 409.
  for (const auto& [row, height] : heights) sheet.setRowHeight(row, std::min(409.0, height));
}

}  // namespace partwright::builtin::sheets
