#pragma once

// The reference the spreadsheet benchmarks measure against: the finished workbook's cells, with
// their formats, column widths, filters and merges, written with libxlsxwriter directly.

#include "automation/spreadsheet/application.h"
#include "builtin/sheets/engine/cell_format.h"
#include "builtin/sheets/engine/cell_rect.h"
#include "builtin/sheets/engine/sheet_model.h"
#include "builtin/sheets/engine/workbook_model.h"
#include "builtin/sheets/objects/sheets_application.h"
#include "common/value.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QString>

#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace partwright::bench {

inline double seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The finished workbook's cells with their formats, taken from the spreadsheet's model, to write
// them again without the program.
struct CellToWrite {
  int row;
  int column;
  Value value;
  std::size_t format;  // index into FinishedWorkbook::formats; 0 for none
};
struct SheetToWrite {
  std::string name;
  std::vector<CellToWrite> cells;  // in row order
  std::map<int, double> widths;
  std::optional<builtin::sheets::CellRect> autoFilter;
  std::vector<builtin::sheets::CellRect> merges;
};
struct FinishedWorkbook {
  std::vector<builtin::sheets::CellFormat> formats;
  std::vector<SheetToWrite> sheets;
};

// The active workbook of the built-in spreadsheet APP.
inline const builtin::sheets::WorkbookModel& activeWorkbookModel(
    automation::sheets::Application& app) {
  auto& engine = dynamic_cast<builtin::sheets::SheetsApplication&>(app);
  return *engine.workbookModels().at(static_cast<std::size_t>(engine.activeWorkbookIndex()));
}

inline FinishedWorkbook finishedWorkbook(automation::sheets::Application& app) {
  const auto& model = activeWorkbookModel(app);
  FinishedWorkbook result;
  for (qsizetype i = 0; i < model.formats().size(); ++i) {
    result.formats.push_back(model.formats().at(static_cast<builtin::sheets::FormatId>(i)));
  }
  for (const auto& sheet : model.sheets()) {
    SheetToWrite out{sheet->name().toStdString(),
                     {},
                     sheet->columnWidths(),
                     sheet->autoFilter(),
                     sheet->merges()};
    sheet->forEachCell([&](int row, const builtin::sheets::Cell& cell) {
      out.cells.push_back({row, cell.column, cell.value, cell.format});
    });
    result.sheets.push_back(std::move(out));
  }
  return result;
}

// A new workbook at OUTPUT; its temporary files go to the system's temporary folder.
inline lxw_workbook* newLibraryWorkbook(const QString& output, bool constantMemory) {
  static const QByteArray tmp = QFile::encodeName(QDir::tempPath());
  lxw_workbook_options options{};
  options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
  options.tmpdir = const_cast<char*>(tmp.constData());
  return workbook_new_opt(QFile::encodeName(output).constData(), &options);
}

inline lxw_format* libraryFormat(lxw_workbook* book, const builtin::sheets::CellFormat& cell) {
  lxw_format* format = workbook_add_format(book);
  if (cell.numberFormat != QStringLiteral("General")) {
    format_set_num_format(format, cell.numberFormat.toUtf8().constData());
  }
  if (cell.fontSize != 11) format_set_font_size(format, cell.fontSize);
  if (cell.bold) format_set_bold(format);
  if (cell.fillColor != builtin::sheets::CellFormat::NoFill) {
    format_set_pattern(format, LXW_PATTERN_SOLID);
    format_set_bg_color(format, static_cast<lxw_color_t>(cell.fillColor));
  }
  if (cell.wrapText) format_set_text_wrap(format);
  if (cell.borders.left.present()) format_set_left(format, LXW_BORDER_THIN);
  if (cell.borders.right.present()) format_set_right(format, LXW_BORDER_THIN);
  if (cell.borders.top.present()) format_set_top(format, LXW_BORDER_THIN);
  if (cell.borders.bottom.present()) format_set_bottom(format, LXW_BORDER_THIN);
  return format;
}

// The library's formats for the model's formats, by the same index; index 0 (no format) is null.
inline std::vector<lxw_format*> libraryFormats(
    lxw_workbook* book, const std::vector<builtin::sheets::CellFormat>& formats) {
  std::vector<lxw_format*> result(formats.size(), nullptr);
  for (std::size_t i = 1; i < result.size(); ++i) result[i] = libraryFormat(book, formats[i]);
  return result;
}

inline void setWidthsAndFilter(lxw_worksheet* worksheet, const std::map<int, double>& widths,
                               const std::optional<builtin::sheets::CellRect>& filter) {
  for (const auto& [column, width] : widths) {
    worksheet_set_column(worksheet, static_cast<lxw_col_t>(column - 1),
                         static_cast<lxw_col_t>(column - 1), width, nullptr);
  }
  if (filter) {
    worksheet_autofilter(worksheet, static_cast<lxw_row_t>(filter->top - 1),
                         static_cast<lxw_col_t>(filter->left - 1),
                         static_cast<lxw_row_t>(filter->bottom - 1),
                         static_cast<lxw_col_t>(filter->right - 1));
  }
}

// One cell, 1-based; UTF8 is the caller's buffer, kept across cells.
inline void writeCell(lxw_worksheet* worksheet, int row, int column, const Value& value,
                      lxw_format* format, std::string& utf8) {
  const auto r = static_cast<lxw_row_t>(row - 1);
  const auto c = static_cast<lxw_col_t>(column - 1);
  if (value.isNumber()) {
    worksheet_write_number(worksheet, r, c, value.number(), format);
  } else if (value.isText()) {
    utf8 = value.text().toStdString();
    worksheet_write_string(worksheet, r, c, utf8.c_str(), format);
  } else if (value.isBool()) {
    worksheet_write_boolean(worksheet, r, c, value.boolean(), format);
  } else if (format != nullptr) {
    worksheet_write_blank(worksheet, r, c, format);
  }
}

// Every cell of FINISHED, with its format, the column widths, the filters and the merges. Merged
// areas are registered after their cells (libxlsxwriter then keeps the top-left value), so a
// workbook with merges is written in the library's normal mode.
inline void writeFinishedWorkbook(const QString& output, const FinishedWorkbook& finished) {
  bool anyMerge = false;
  for (const SheetToWrite& sheet : finished.sheets) anyMerge = anyMerge || !sheet.merges.empty();
  lxw_workbook* book = newLibraryWorkbook(output, !anyMerge);
  const std::vector<lxw_format*> formats = libraryFormats(book, finished.formats);
  std::string utf8;
  for (const SheetToWrite& sheet : finished.sheets) {
    lxw_worksheet* worksheet = workbook_add_worksheet(book, sheet.name.c_str());
    setWidthsAndFilter(worksheet, sheet.widths, sheet.autoFilter);
    std::map<std::pair<int, int>, const CellToWrite*> topLeft;
    for (const CellToWrite& cell : sheet.cells) {
      writeCell(worksheet, cell.row, cell.column, cell.value, formats[cell.format], utf8);
      if (anyMerge) topLeft[{cell.row, cell.column}] = &cell;
    }
    for (const builtin::sheets::CellRect& merge : sheet.merges) {
      const auto found = topLeft.find({merge.top, merge.left});
      const CellToWrite* cell = found == topLeft.end() ? nullptr : found->second;
      utf8 = cell && cell->value.isText() ? cell->value.text().toStdString() : std::string();
      worksheet_merge_range(
          worksheet, static_cast<lxw_row_t>(merge.top - 1), static_cast<lxw_col_t>(merge.left - 1),
          static_cast<lxw_row_t>(merge.bottom - 1), static_cast<lxw_col_t>(merge.right - 1),
          utf8.c_str(), cell ? formats[cell->format] : nullptr);
    }
  }
  workbook_close(book);
}

}  // namespace partwright::bench
