#include "builtin/sheets/engine/auto_fit.h"

#include "automation/spreadsheet/sheet_constants.h"
#include "builtin/sheets/engine/display_text.h"
#include "builtin/sheets/engine/sheet_model.h"
#include "builtin/sheets/engine/workbook_model.h"

#include <QList>
#include <QStringView>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace partwright::builtin::sheets {
namespace {

constexpr double kPadding = 0.71;  // the cell's margins, in characters

bool isWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// One code point from TEXT at I (a surrogate pair counts as one), moving I past it.
char32_t nextCodePoint(QStringView text, qsizetype& i) {
  const QChar c = text[i++];
  if (c.isHighSurrogate() && i < text.size() && text[i].isLowSurrogate())
    return QChar::surrogateToUcs4(c, text[i++]);
  return c.unicode();
}

// How many standard digits one character takes. The fonts that stand in for the standard one
// draw m and W half as wide again as a digit; counting them as one digit, and bold letters as
// regular ones, left bold headers cut ("Comment" in its own fitted column).
double characterUnits(char32_t c) {
  if (isWide(c)) return 2;
  switch (c) {
    case u'm':
    case u'w':
    case u'M':
    case u'W':
      return 1.5;
    default:
      return 1;
  }
}

constexpr double kBoldFactor = 1.1;

double lineUnits(QStringView line) {
  double units = 0;
  for (qsizetype i = 0; i < line.size();) units += characterUnits(nextCodePoint(line, i));
  return units;
}

double lineHeight(double fontSize) { return std::round(fontSize * 15.0 / 11.0 * 4) / 4; }

bool inMerge(const SheetModel& sheet, int row, int column) {
  return !sheet.merges().empty() && sheet.mergeAt(row, column).has_value();
}

}  // namespace

double textWidth(const QString& text, double fontSize, bool bold) {
  // One pass over the text, line by line, without splitting it: this runs for every cell fitted.
  double widest = 0;
  double units = 0;
  const QStringView view(text);
  for (qsizetype i = 0; i < view.size();) {
    const char32_t c = nextCodePoint(view, i);
    if (c == u'\n') {
      widest = std::max(widest, units);
      units = 0;
    } else {
      units += characterUnits(c);
    }
  }
  widest = std::max(widest, units);
  return widest * (bold ? kBoldFactor : 1.0) * fontSize / 11.0;
}

namespace {

// The width of the cell's text as shown; a text is measured as it stands, without a copy.
double cellTextWidth(const Value& value, const CellFormat& format) {
  if (value.isText()) return textWidth(value.text(), format.fontSize, format.bold);
  return textWidth(displayText(value, format.numberFormat), format.fontSize, format.bold);
}

// The lines a cell's text takes. Without wrap only its line feeds count, and only a text can hold
// one, so most cells need no display text at all.
double cellLines(const SheetModel& sheet, int column, const Value& value,
                 const CellFormat& format) {
  if (!format.wrapText) return value.isText() ? value.text().count(u'\n') + 1.0 : 1.0;
  const QString text = displayText(value, format.numberFormat);
  const double available = std::max(1.0, sheet.columnWidth(column) - kPadding);
  double lines = 0;
  for (QStringView line : QStringView(text).split(u'\n')) {
    const double units =
        lineUnits(line) * (format.bold ? kBoldFactor : 1.0) * format.fontSize / 11.0;
    lines += std::max(1.0, std::ceil(units / available));
  }
  return lines;
}

}  // namespace

void autoFitColumns(SheetModel& sheet, const CellRect& rect) {
  const FormatTable& formats = sheet.workbook().formats();
  std::map<int, double> widths;
  const auto& rows = sheet.rows();
  auto it = std::lower_bound(rows.begin(), rows.end(), rect.top,
                             [](const SheetRow& r, int n) { return r.row < n; });
  for (; it != rows.end() && it->row <= rect.bottom; ++it)
    for (const Cell& cell : it->cells) {
      if (cell.column < rect.left || cell.column > rect.right || cell.value.isEmpty()) continue;
      if (inMerge(sheet, it->row, cell.column)) continue;
      const double width = cellTextWidth(cell.value, formats.at(cell.format)) + kPadding;
      double& widest = widths[cell.column];
      widest = std::max(widest, width);
    }
  for (const auto& [column, width] : widths)
    sheet.setColumnWidth(column, std::min(255.0, std::round(width * 100) / 100));
}

void autoFitRows(SheetModel& sheet, const CellRect& rect) {
  const FormatTable& formats = sheet.workbook().formats();
  // Rows come in ascending order, so the heights are collected in order without a map.
  std::vector<std::pair<int, double>> heights;
  const auto& rows = sheet.rows();
  auto it = std::lower_bound(rows.begin(), rows.end(), rect.top,
                             [](const SheetRow& r, int n) { return r.row < n; });
  for (; it != rows.end() && it->row <= rect.bottom; ++it)
    for (const Cell& cell : it->cells) {
      if (cell.column < rect.left || cell.column > rect.right) continue;
      const CellFormat& format = formats.at(cell.format);
      const double lines = !cell.value.isEmpty() && !inMerge(sheet, it->row, cell.column)
                               ? cellLines(sheet, cell.column, cell.value, format)
                               : 1;
      if (heights.empty() || heights.back().first != it->row) heights.emplace_back(it->row, 0);
      double& tallest = heights.back().second;
      tallest = std::max(tallest, lines * lineHeight(format.fontSize));
    }
  const auto fitted = [&heights](int row) {
    return std::binary_search(heights.begin(), heights.end(), std::pair<int, double>(row, 0),
                              [](const auto& a, const auto& b) { return a.first < b.first; });
  };
  // Rows without cells go back to the standard height.
  std::vector<int> reset;
  for (const auto& [row, height] : sheet.rowHeights())
    if (row >= rect.top && row <= rect.bottom && !fitted(row)) reset.push_back(row);
  for (int row : reset) {
    const auto format = sheet.rowFormat(row);
    sheet.setRowHeight(row, lineHeight(formats.at(format.value_or(0)).fontSize));
  }
  for (const auto& [row, height] : heights) sheet.setRowHeight(row, std::min(409.0, height));
}

}  // namespace partwright::builtin::sheets
