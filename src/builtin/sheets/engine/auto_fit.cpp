#include "builtin/sheets/engine/auto_fit.h"

#include "automation/spreadsheet/sheet_constants.h"
#include "builtin/sheets/engine/display_text.h"
#include "builtin/sheets/engine/sheet_model.h"
#include "builtin/sheets/engine/workbook_model.h"
#include "common/parallel_chunks.h"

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

// UNITS of the standard font's digits as wide as the text shows them.
double scaledWidth(double units, double fontSize, bool bold) {
  return units * (bold ? kBoldFactor : 1.0) * fontSize / 11.0;
}

}  // namespace

double textWidth(const QString& text, double fontSize, bool bold) {
  // One pass over the text, line by line, without splitting it: this runs for every cell fitted.
  double widest = 0;
  double units = 0;
  const QStringView view(text);
  for (qsizetype i = 0; i < view.size();) {
    // Below U+1100 no character is wide or a surrogate: most texts never leave this branch.
    const char16_t unit = view[i].unicode();
    const char32_t c = unit < 0x1100 ? view[i++].unicode() : nextCodePoint(view, i);
    if (c == u'\n') {
      widest = std::max(widest, units);
      units = 0;
    } else {
      units += characterUnits(c);
    }
  }
  widest = std::max(widest, units);
  return scaledWidth(widest, fontSize, bold);
}

namespace {

// The characters of a whole number's General form (its digits and sign).
double wholeNumberUnits(double number) {
  auto magnitude = static_cast<qint64>(std::fabs(number));
  double units = number < 0 ? 2 : 1;
  while (magnitude >= 10) {
    magnitude /= 10;
    ++units;
  }
  return units;
}

// Measures cells' texts for one thread. A number in a format that shows it in General form is
// measured from its digits where it is whole, without making its text.
class CellMeasure {
 public:
  explicit CellMeasure(const FormatTable& formats) : formats_(formats) {}

  double width(const Cell& cell) {
    const CellFormat& format = formats_.at(cell.format);
    const Value& value = cell.value;
    if (value.isText()) return textWidth(value.text(), format.fontSize, format.bold);
    if (value.isNumber() && general(cell.format)) {
      const double number = value.number();
      const double magnitude = std::fabs(number);
      if (number == 0 || (magnitude >= 1 && magnitude < 1e15 && std::trunc(number) == number))
        return scaledWidth(number == 0 ? 1 : wholeNumberUnits(number), format.fontSize,
                           format.bold);
    }
    return textWidth(displayText(value, format.numberFormat), format.fontSize, format.bold);
  }

 private:
  enum class Shows : char { Unknown, General, Other };

  bool general(FormatId id) {
    if (id >= shows_.size()) shows_.resize(std::size_t{id} + 1, Shows::Unknown);
    if (shows_[id] == Shows::Unknown)
      shows_[id] = showsGeneralForm(formats_.at(id).numberFormat) ? Shows::General : Shows::Other;
    return shows_[id] == Shows::General;
  }

  const FormatTable& formats_;
  std::vector<Shows> shows_;
};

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

// Rows of a fit below this many are not worth another thread.
constexpr std::size_t kRowsPerChunk = 16384;

// The stored rows of [RECT.top, RECT.bottom].
std::pair<std::vector<SheetRow>::const_iterator, std::vector<SheetRow>::const_iterator> rowsOf(
    const SheetModel& sheet, const CellRect& rect) {
  const auto& rows = sheet.rows();
  const auto less = [](const SheetRow& r, int n) { return r.row < n; };
  const auto first = std::lower_bound(rows.begin(), rows.end(), rect.top, less);
  return {first, std::lower_bound(first, rows.end(), rect.bottom + 1, less)};
}

// Whether merges count in RECT at all. Asking builds the sheet's merge index where it is out of
// date, so that the threads of a fit only read it.
bool mergesMeet(const SheetModel& sheet, const CellRect& rect) { return sheet.meetsAnyMerge(rect); }

}  // namespace

void autoFitColumns(SheetModel& sheet, const CellRect& rect) {
  const FormatTable& formats = sheet.workbook().formats();
  const auto [first, last] = rowsOf(sheet, rect);
  const bool merges = mergesMeet(sheet, rect);
  // The widest text of each column (by its offset from RECT.left; 0 where none) in each piece of
  // the rows, the pieces measured on several threads: the widest of the pieces' widest is the
  // widest of all.
  const auto rows = static_cast<std::size_t>(last - first);
  std::vector<std::vector<double>> widestOfPiece((rows + kRowsPerChunk - 1) / kRowsPerChunk);
  const auto measurePiece = [&](std::size_t piece) {
    CellMeasure measure(formats);
    std::vector<double>& widths = widestOfPiece[piece];
    const auto end =
        first + static_cast<std::ptrdiff_t>(std::min(rows, (piece + 1) * kRowsPerChunk));
    for (auto it = first + static_cast<std::ptrdiff_t>(piece * kRowsPerChunk); it != end; ++it)
      for (const Cell& cell : it->cells) {
        if (cell.column < rect.left || cell.column > rect.right || cell.value.isEmpty()) continue;
        if (merges && inMerge(sheet, it->row, cell.column)) continue;
        const double width = measure.width(cell) + kPadding;
        const auto offset = static_cast<std::size_t>(cell.column - rect.left);
        if (offset >= widths.size()) widths.resize(offset + 1, 0);
        widths[offset] = std::max(widths[offset], width);
      }
  };
  forEachChunk(
      widestOfPiece.size(),
      [&](std::size_t begin, std::size_t end) {
        for (std::size_t piece = begin; piece < end; ++piece) measurePiece(piece);
      },
      1);
  std::vector<double> widest;
  for (const std::vector<double>& widths : widestOfPiece) {
    if (widest.size() < widths.size()) widest.resize(widths.size(), 0);
    for (std::size_t i = 0; i < widths.size(); ++i) widest[i] = std::max(widest[i], widths[i]);
  }
  for (std::size_t i = 0; i < widest.size(); ++i)
    if (widest[i] > 0)
      sheet.setColumnWidth(rect.left + static_cast<int>(i),
                           std::min(255.0, std::round(widest[i] * 100) / 100));
}

void autoFitRows(SheetModel& sheet, const CellRect& rect) {
  const FormatTable& formats = sheet.workbook().formats();
  const auto [first, last] = rowsOf(sheet, rect);
  const bool merges = mergesMeet(sheet, rect);
  // The height each stored row needs, or none where it holds no cell in the columns.
  constexpr double kNoCell = -1;
  std::vector<double> needed(static_cast<std::size_t>(last - first), kNoCell);
  forEachChunk(
      needed.size(),
      [&](std::size_t begin, std::size_t end) {
        // Neighbouring cells mostly share a format: its line height is worked out once.
        FormatId lastFormat = FormatTable::DefaultId;
        double lastLineHeight = lineHeight(formats.at(lastFormat).fontSize);
        for (std::size_t i = begin; i < end; ++i) {
          const SheetRow& row = first[static_cast<std::ptrdiff_t>(i)];
          for (const Cell& cell : row.cells) {
            if (cell.column < rect.left || cell.column > rect.right) continue;
            const CellFormat& format = formats.at(cell.format);
            if (cell.format != lastFormat) {
              lastFormat = cell.format;
              lastLineHeight = lineHeight(format.fontSize);
            }
            const double lines =
                !cell.value.isEmpty() && !(merges && inMerge(sheet, row.row, cell.column))
                    ? cellLines(sheet, cell.column, cell.value, format)
                    : 1;
            needed[i] = std::max(needed[i] == kNoCell ? 0 : needed[i], lines * lastLineHeight);
          }
        }
      },
      kRowsPerChunk);
  // Rows come in ascending order, so the heights are collected in order without a map.
  std::vector<std::pair<int, double>> heights;
  heights.reserve(needed.size());
  for (std::size_t i = 0; i < needed.size(); ++i)
    if (needed[i] != kNoCell)
      heights.emplace_back(first[static_cast<std::ptrdiff_t>(i)].row, needed[i]);
  const auto fitted = [&heights](int row) {
    return std::binary_search(heights.begin(), heights.end(), std::pair<int, double>(row, 0),
                              [](const auto& a, const auto& b) { return a.first < b.first; });
  };
  // Rows without cells go back to the standard height.
  std::vector<int> reset;
  const auto& set = sheet.rowHeights();
  for (auto it = set.lower_bound(rect.top); it != set.end() && it->first <= rect.bottom; ++it)
    if (!fitted(it->first)) reset.push_back(it->first);
  for (int row : reset) {
    const auto format = sheet.rowFormat(row);
    sheet.setRowHeight(row, lineHeight(formats.at(format.value_or(0)).fontSize));
  }
  for (auto& [row, height] : heights) height = std::min(409.0, height);
  sheet.setRowHeights(heights);
}

}  // namespace partwright::builtin::sheets
