#include "builtin/sheets/files/xlsx_writer.h"

#include "automation/automation_error.h"
#include "builtin/sheets/engine/workbook_model.h"
#include "builtin/sheets/files/cell_reference.h"
#include "builtin/sheets/files/xlsx_format_codes.h"
#include "builtin/sheets/files/xlsx_package_check.h"
#include "builtin/sheets/files/xlsx_xml.h"
#include "common/atomic_file_writer.h"
#include "common/file_error.h"

#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace partwright::builtin::sheets {

namespace {

using automation::AutomationError;
using automation::ErrorCode;

// A .xlsx cell holds at most this many characters.
constexpr qsizetype kMaxCellText = 32767;

class WriteError {
 public:
  explicit WriteError(QString reason) : reason(std::move(reason)) {}
  QString reason;
};

// UTF-16 to UTF-8 into a buffer that keeps its capacity, so a million cells cost no allocation
// of ours; lone surrogates become U+FFFD. The bytes go through a pointer into room made once (at
// most three bytes a UTF-16 unit), not one checked append each.
void toUtf8(const QString& text, std::string& out) {
  const char16_t* data = reinterpret_cast<const char16_t*>(text.utf16());
  const qsizetype size = text.size();
  out.resize(static_cast<std::size_t>(3 * size));
  char* at = out.data();
  const auto put = [&at](char32_t byte) { *at++ = static_cast<char>(byte); };
  for (qsizetype i = 0; i < size; ++i) {
    char32_t code = data[i];
    if (code < 0x80) {
      put(code);
      continue;
    }
    if (code >= 0xD800 && code <= 0xDBFF && i + 1 < size && data[i + 1] >= 0xDC00 &&
        data[i + 1] <= 0xDFFF) {
      code = 0x10000 + ((code - 0xD800) << 10) + (data[i + 1] - 0xDC00);
      ++i;
    } else if (code >= 0xD800 && code <= 0xDFFF) {
      code = 0xFFFD;
    }
    if (code < 0x800) {
      put(0xC0 | (code >> 6));
    } else if (code < 0x10000) {
      put(0xE0 | (code >> 12));
      put(0x80 | ((code >> 6) & 0x3F));
    } else {
      // Two UTF-16 units make these four bytes: still within the room made.
      put(0xF0 | (code >> 18));
      put(0x80 | ((code >> 12) & 0x3F));
      put(0x80 | ((code >> 6) & 0x3F));
    }
    put(0x80 | (code & 0x3F));
  }
  out.resize(static_cast<std::size_t>(at - out.data()));
}

uint8_t lxwBorder(const BorderLine& line) {
  if (!line.present()) return LXW_BORDER_NONE;
  const QString name = xlsx_codes::borderName(line);
  static const std::map<QString, uint8_t> styles{
      {QStringLiteral("thin"), LXW_BORDER_THIN},
      {QStringLiteral("medium"), LXW_BORDER_MEDIUM},
      {QStringLiteral("dashed"), LXW_BORDER_DASHED},
      {QStringLiteral("dotted"), LXW_BORDER_DOTTED},
      {QStringLiteral("thick"), LXW_BORDER_THICK},
      {QStringLiteral("double"), LXW_BORDER_DOUBLE},
      {QStringLiteral("hair"), LXW_BORDER_HAIR},
      {QStringLiteral("mediumDashed"), LXW_BORDER_MEDIUM_DASHED},
      {QStringLiteral("dashDot"), LXW_BORDER_DASH_DOT},
      {QStringLiteral("mediumDashDot"), LXW_BORDER_MEDIUM_DASH_DOT},
      {QStringLiteral("dashDotDot"), LXW_BORDER_DASH_DOT_DOT},
      {QStringLiteral("mediumDashDotDot"), LXW_BORDER_MEDIUM_DASH_DOT_DOT},
      {QStringLiteral("slantDashDot"), LXW_BORDER_SLANT_DASH_DOT},
  };
  const auto found = styles.find(name);
  return found == styles.end() ? static_cast<uint8_t>(LXW_BORDER_THIN) : found->second;
}

// The library takes 0 as "no colour"; black has its own value.
lxw_color_t lxwColor(int color) {
  const int rgb = xlsx_codes::rgbFromColor(color);
  return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : static_cast<lxw_color_t>(rgb);
}

uint8_t lxwHorizontal(int code) {
  const QString name = xlsx_codes::horizontalName(code);
  if (name == u"left") return LXW_ALIGN_LEFT;
  if (name == u"center") return LXW_ALIGN_CENTER;
  if (name == u"right") return LXW_ALIGN_RIGHT;
  if (name == u"fill") return LXW_ALIGN_FILL;
  if (name == u"justify") return LXW_ALIGN_JUSTIFY;
  if (name == u"centerContinuous") return LXW_ALIGN_CENTER_ACROSS;
  if (name == u"distributed") return LXW_ALIGN_DISTRIBUTED;
  return LXW_ALIGN_NONE;
}

uint8_t lxwVertical(int code) {
  const QString name = xlsx_codes::verticalName(code);
  if (name == u"top") return LXW_ALIGN_VERTICAL_TOP;
  if (name == u"center") return LXW_ALIGN_VERTICAL_CENTER;
  if (name == u"justify") return LXW_ALIGN_VERTICAL_JUSTIFY;
  if (name == u"distributed") return LXW_ALIGN_VERTICAL_DISTRIBUTED;
  return LXW_ALIGN_NONE;
}

// One library format per format id of the workbook, made when first used.
class FormatCache {
 public:
  FormatCache(lxw_workbook* book, const FormatTable& table)
      : book_(book), table_(table), formats_(static_cast<size_t>(table.size()), nullptr) {}

  lxw_format* get(FormatId id) {
    if (id == FormatTable::DefaultId || id >= formats_.size()) return nullptr;
    lxw_format*& format = formats_[id];
    if (format == nullptr) format = distinct(make(table_.at(id)));
    return format;
  }

 private:
  // Formats the file cannot tell apart (two line styles it stores as "thin", say) share one
  // library format: the library hashes a duplicate anew for every cell written with it.
  lxw_format* distinct(lxw_format* format) {
    const int32_t index = lxw_format_get_xf_index(format);
    if (format->xf_index == index) {
      byIndex_.emplace(index, format);
      return format;
    }
    if (index == 0) return nullptr;  // the workbook's default format
    const auto found = byIndex_.find(index);
    return found == byIndex_.end() ? format : found->second;
  }

  lxw_format* make(const CellFormat& cell) {
    static const CellFormat defaults;
    lxw_format* format = workbook_add_format(book_);
    std::string text;
    if (!xlsx_codes::isGeneral(cell.numberFormat)) {
      toUtf8(cell.numberFormat, text);
      format_set_num_format(format, text.c_str());
    }
    if (cell.fontName != defaults.fontName) {
      toUtf8(cell.fontName, text);
      format_set_font_name(format, text.c_str());
    }
    if (cell.fontSize != defaults.fontSize) format_set_font_size(format, cell.fontSize);
    if (cell.bold) format_set_bold(format);
    if (cell.fontColor != 0) format_set_font_color(format, lxwColor(cell.fontColor));
    if (cell.fillColor != CellFormat::NoFill) {
      format_set_pattern(format, LXW_PATTERN_SOLID);
      format_set_bg_color(format, lxwColor(cell.fillColor));
    }
    if (const uint8_t align = lxwHorizontal(cell.horizontalAlignment); align != LXW_ALIGN_NONE) {
      format_set_align(format, align);
    }
    if (const uint8_t align = lxwVertical(cell.verticalAlignment); align != LXW_ALIGN_NONE) {
      format_set_align(format, align);
    }
    if (cell.wrapText) format_set_text_wrap(format);
    setBorders(format, cell.borders);
    return format;
  }

  static void setBorders(lxw_format* format, const CellBorders& borders) {
    if (borders.left.present()) {
      format_set_left(format, lxwBorder(borders.left));
      if (borders.left.color != 0) format_set_left_color(format, lxwColor(borders.left.color));
    }
    if (borders.right.present()) {
      format_set_right(format, lxwBorder(borders.right));
      if (borders.right.color != 0) format_set_right_color(format, lxwColor(borders.right.color));
    }
    if (borders.top.present()) {
      format_set_top(format, lxwBorder(borders.top));
      if (borders.top.color != 0) format_set_top_color(format, lxwColor(borders.top.color));
    }
    if (borders.bottom.present()) {
      format_set_bottom(format, lxwBorder(borders.bottom));
      if (borders.bottom.color != 0) {
        format_set_bottom_color(format, lxwColor(borders.bottom.color));
      }
    }
  }

  lxw_workbook* book_;
  const FormatTable& table_;
  std::vector<lxw_format*> formats_;
  std::map<int32_t, lxw_format*> byIndex_;
};

void check(lxw_error error, const QString& where) {
  if (error != LXW_NO_ERROR) {
    throw WriteError(QStringLiteral("%1: %2").arg(where, QString::fromUtf8(lxw_strerror(error))));
  }
}

class SheetWriter {
 public:
  SheetWriter(lxw_worksheet* worksheet, const SheetModel& sheet, FormatCache& formats)
      : worksheet_(worksheet), sheet_(sheet), formats_(formats) {}

  void write() {
    // Merges first: the library's merge call with no text and no format only records the
    // block, so the cells below keep their own values and formats.
    for (const CellRect& merge : sheet_.merges()) {
      if (merge.rowCount() == 1 && merge.columnCount() == 1) continue;
      check(worksheet_merge_range(worksheet_, merge.top - 1, merge.left - 1, merge.bottom - 1,
                                  merge.right - 1, "", nullptr),
            QStringLiteral("merge %1").arg(CellReference::rangeName(merge)));
    }
    // The library refuses rows it has already streamed out, so the filter goes before the cells
    // too.
    if (const auto& filter = sheet_.autoFilter()) {
      check(worksheet_autofilter(worksheet_, filter->top - 1, filter->left - 1, filter->bottom - 1,
                                 filter->right - 1),
            QStringLiteral("autofilter"));
    }
    writeRows();
    // The columns go last: the <cols> element is assembled when the package closes, and a
    // column style known while the rows stream out makes the library walk every styled column
    // of every row (16,384 for a whole-sheet style).
    writeColumns();
  }

 private:
  // Runs of equal columns become one <col> each.
  void writeColumns() {
    std::map<int, std::pair<double, FormatId>> columns;
    for (const auto& [column, width] : sheet_.columnWidths()) {
      columns[column] = {width, sheet_.columnFormat(column).value_or(FormatTable::DefaultId)};
    }
    for (const auto& [column, format] : sheet_.columnFormats()) {
      columns[column] = {sheet_.columnWidth(column), format};
    }
    auto run = columns.begin();
    while (run != columns.end()) {
      auto last = run;
      auto next = std::next(run);
      while (next != columns.end() && next->first == last->first + 1 &&
             next->second == run->second) {
        last = next++;
      }
      check(worksheet_set_column(worksheet_, run->first - 1, last->first - 1, run->second.first,
                                 formats_.get(run->second.second)),
            QStringLiteral("column %1").arg(CellReference::columnName(run->first)));
      run = next;
    }
  }

  // Rows ascend across the cells, the row heights and the row formats: in constant-memory mode
  // a row's options must come before its cells, and nothing may go back to an earlier row.
  void writeRows() {
    const auto& rows = sheet_.rows();
    auto cells = rows.begin();
    auto heights = sheet_.rowHeights().begin();
    auto rowFormats = sheet_.rowFormats().begin();
    constexpr int kNone = std::numeric_limits<int>::max();
    for (;;) {
      const int cellRow = cells != rows.end() ? cells->row : kNone;
      const int heightRow = heights != sheet_.rowHeights().end() ? heights->first : kNone;
      const int formatRow = rowFormats != sheet_.rowFormats().end() ? rowFormats->first : kNone;
      const int row = std::min({cellRow, heightRow, formatRow});
      if (row == kNone) break;
      if (row == heightRow || row == formatRow) {
        const double height = row == heightRow ? heights->second : LXW_DEF_ROW_HEIGHT;
        const FormatId format = row == formatRow ? rowFormats->second : FormatTable::DefaultId;
        check(worksheet_set_row(worksheet_, row - 1, height, formats_.get(format)),
              QStringLiteral("row %1").arg(row));
      }
      if (row == cellRow) writeCells(*cells++);
      if (row == heightRow) ++heights;
      if (row == formatRow) ++rowFormats;
    }
  }

  void writeCells(const SheetRow& row) {
    const lxw_row_t r = static_cast<lxw_row_t>(row.row - 1);
    for (const Cell& cell : row.cells) {
      const lxw_col_t c = static_cast<lxw_col_t>(cell.column - 1);
      lxw_format* format = formats_.get(cell.format);
      lxw_error error = LXW_NO_ERROR;
      switch (cell.value.type()) {
        case Value::Type::Empty:
          error = worksheet_write_blank(worksheet_, r, c, format);
          break;
        case Value::Type::Number:
          // The file has no infinity or NaN; the spreadsheet shows such a result as #NUM!.
          error = std::isfinite(cell.value.number())
                      ? worksheet_write_number(worksheet_, r, c, cell.value.number(), format)
                      : worksheet_write_string(worksheet_, r, c, "#NUM!", format);
          break;
        case Value::Type::Bool:
          error = worksheet_write_boolean(worksheet_, r, c, cell.value.boolean() ? 1 : 0, format);
          break;
        case Value::Type::Text:
          toUtf8(xlsx_xml::escapeLiteral(cell.value.text()), text_);
          error = worksheet_write_string(worksheet_, r, c, text_.c_str(), format);
          break;
      }
      if (error != LXW_NO_ERROR) check(error, CellReference::cellName(row.row, cell.column));
    }
  }

  lxw_worksheet* worksheet_;
  const SheetModel& sheet_;
  FormatCache& formats_;
  std::string text_;
};

// A text longer than an .xlsx cell holds fails the save before any file is made, naming the
// first such cell.
void refuseOverlongTexts(const WorkbookModel& workbook) {
  for (const auto& sheet : workbook.sheets()) {
    for (const SheetRow& row : sheet->rows()) {
      for (const Cell& cell : row.cells) {
        if (!cell.value.isText() || cell.value.text().size() <= kMaxCellText) continue;
        throw WriteError(QStringLiteral("the cell %1 on the sheet \"%2\" holds %3 characters; an "
                                        ".xlsx cell holds at most %4")
                             .arg(CellReference::cellName(row.row, cell.column), sheet->name())
                             .arg(cell.value.text().size())
                             .arg(kMaxCellText));
      }
    }
  }
}

// Builds the package at PATH; the library's workbook is closed (and freed) on every path. Its
// scratch files go into FOLDER, beside the target, never to the system temp folder: a full
// file system there must not pass unnoticed.
void writePackage(const WorkbookModel& workbook, const QString& path, const QString& folder) {
  const QByteArray nativePath = QFile::encodeName(path);
  QByteArray scratchFolder = QFile::encodeName(folder);
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  options.tmpdir = scratchFolder.data();
  lxw_workbook* book = workbook_new_opt(nativePath.constData(), &options);
  if (book == nullptr) throw WriteError(QStringLiteral("the file cannot be created"));
  try {
    FormatCache formats(book, workbook.formats());
    std::vector<lxw_worksheet*> worksheets;
    std::string name;
    for (const auto& sheet : workbook.sheets()) {
      toUtf8(sheet->name(), name);
      lxw_worksheet* worksheet = workbook_add_worksheet(book, name.c_str());
      if (worksheet == nullptr) {
        throw WriteError(
            QStringLiteral("the sheet name \"%1\" cannot be stored").arg(sheet->name()));
      }
      worksheets.push_back(worksheet);
    }
    const int active = workbook.activeSheetIndex();
    if (active >= 0 && active < static_cast<int>(worksheets.size())) {
      worksheet_activate(worksheets[static_cast<size_t>(active)]);
    }
    for (size_t i = 0; i < worksheets.size(); ++i) {
      SheetWriter(worksheets[i], *workbook.sheets()[i], formats).write();
    }
  } catch (...) {
    workbook_close(book);
    throw;
  }
  check(workbook_close(book), QStringLiteral("writing the package"));
}

}  // namespace

void XlsxWriter::write(const WorkbookModel& workbook, const QString& path) {
  const auto fail = [&path](const QString& reason) {
    return AutomationError(ErrorCode::Refused,
                           QStringLiteral("Cannot save \"%1\": %2").arg(path, reason));
  };
  try {
    refuseOverlongTexts(workbook);
    AtomicFileWriter file(path);
    writePackage(workbook, file.temporaryPath(), QFileInfo(file.targetPath()).absolutePath());
    // The library does not see every failed write of its own: only a package that reads back
    // whole may replace the user's file.
    file.commit([&workbook](const QString& written) {
      XlsxPackageCheck::verify(written, workbook.sheetCount());
    });
  } catch (const WriteError& error) {
    throw fail(error.reason);
  } catch (const FileError& error) {
    throw fail(error.reason());
  }
}

}  // namespace partwright::builtin::sheets
