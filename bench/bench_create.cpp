// Create from a generated Protel netlist to the finished report workbook saved as .xlsx, run as
// in the program: a QApplication with the spreadsheet window present. The floor is the work no
// implementation can avoid: reading the netlist's lines, plus libxlsxwriter in its fastest mode
// writing exactly the cells, formats, widths, merges, filters and column styles of the finished
// workbook, synced to the disk as every file the program writes must be. Sizes 1,000 to 1,000,000
// parts, after a warm-up; each figure is the best of its runs. Targets: Create + save at most 3x
// the floor at 1,000 parts and 1.25x at 100,000 and 1,000,000; the cost per part grows no faster
// than n log n from each size to the next; while saving, the process holds at most twice the memory
// the workbook itself holds.

#include "../tests/common/map_settings.h"
#include "app/create_command.h"
#include "automation/automation_error.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/workbook.h"
#include "builtin/builtin_desktop.h"
#include "builtin/builtin_programs.h"
#include "builtin/sheets/engine/cell_format.h"
#include "builtin/sheets/engine/cell_rect.h"
#include "builtin/sheets/engine/sheet_model.h"
#include "builtin/sheets/engine/workbook_model.h"
#include "builtin/sheets/objects/sheets_application.h"
#include "command/command_context.h"
#include "common/settings.h"
#include "handover/tool_state.h"
#include "support/board_mix.h"
#include "support/line_views.h"
#include "ui/scripted_prompts.h"

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace {

using namespace partwright;
namespace sheets = automation::sheets;
namespace model = builtin::sheets;

// A Protel netlist of N parts, the component blocks followed by a net section. Large designs are
// many boards' worth of parts: their values come in more variants (a tolerance the conversion
// keeps), so that no BOM line lists more designators than one .xlsx cell holds.
void writeNetlist(const QString& path, int n) {
  std::mt19937 random(12345);
  bench::PartKindDraw drawKind;
  const unsigned variants = 1 + static_cast<unsigned>(n / 50000);
  std::map<const char*, int> numbers;
  QByteArray text;
  text.reserve(static_cast<qsizetype>(n) * 64);
  for (int i = 0; i < n; ++i) {
    const bench::PartKind& kind = drawKind(random);
    const int number = ++numbers[kind.prefix];
    QByteArray value = kind.values[random() % kind.values.size()];
    if (const unsigned variant = random() % variants; variant > 0) {
      value += ' ' + QByteArray::number(variant) + '%';
    }
    const char* footprint = kind.footprints[random() % kind.footprints.size()];
    text += "[\r\n";
    text += kind.prefix + QByteArray::number(number) + "\r\n";
    text += QByteArray(footprint) + "\r\n" + value + "\r\n\r\n\r\n\r\n]\r\n";
  }
  for (int i = 0; i < n / 4; ++i) {
    text += "(\r\nNET" + QByteArray::number(i) + "\r\nR" + QByteArray::number(i + 1) + "-1\r\nC" +
            QByteArray::number(i + 1) + "-2\r\n)\r\n";
  }
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::exit(1);
  }
}

double secondsSince(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// --- Memory ------------------------------------------------------------------------------------

long statusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
  }
  return -1;
}

long residentKilobytes() {
  malloc_trim(0);
  return statusKilobytes("VmRSS");
}

void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// --- The finished workbook, as plain data for the floor ---------------------------------------

struct CellToWrite {
  int row;
  int column;
  Value value;
  std::size_t format;  // index into FinishedWorkbook::formats; 0 for none
};
struct ColumnRun {
  int first;
  int last;
  double width;
  std::size_t format;
};
struct SheetToWrite {
  std::string name;
  std::vector<CellToWrite> cells;  // in row order
  std::vector<ColumnRun> columns;
  std::map<int, std::pair<double, std::size_t>> rows;  // height and format of the set rows
  std::vector<model::CellRect> merges;
  std::optional<model::CellRect> autoFilter;
};
struct FinishedWorkbook {
  std::vector<model::CellFormat> formats;
  std::vector<SheetToWrite> sheets;
  int activeSheet = 0;
};

// Neighbouring columns of equal width and format make one run, as the file stores them.
std::vector<ColumnRun> columnRuns(const model::SheetModel& sheet) {
  std::map<int, std::pair<double, std::size_t>> columns;
  for (const auto& [column, width] : sheet.columnWidths()) {
    columns[column] = {width, sheet.columnFormat(column).value_or(0)};
  }
  for (const auto& [column, format] : sheet.columnFormats()) {
    columns[column] = {sheet.columnWidth(column), format};
  }
  std::vector<ColumnRun> runs;
  for (const auto& [column, setting] : columns) {
    if (!runs.empty() && runs.back().last + 1 == column && runs.back().width == setting.first &&
        runs.back().format == setting.second) {
      runs.back().last = column;
    } else {
      runs.push_back({column, column, setting.first, setting.second});
    }
  }
  return runs;
}

FinishedWorkbook finishedWorkbook(sheets::Application& app) {
  auto& engine = dynamic_cast<model::SheetsApplication&>(app);
  const auto& book =
      *engine.workbookModels().at(static_cast<std::size_t>(engine.activeWorkbookIndex()));
  FinishedWorkbook result;
  for (qsizetype i = 0; i < book.formats().size(); ++i) {
    result.formats.push_back(book.formats().at(static_cast<model::FormatId>(i)));
  }
  result.activeSheet = book.activeSheetIndex();
  for (const auto& sheet : book.sheets()) {
    SheetToWrite out{sheet->name().toStdString(), {}, columnRuns(*sheet), {}, sheet->merges(),
                     sheet->autoFilter()};
    sheet->forEachCell([&](int row, const model::Cell& cell) {
      out.cells.push_back({row, cell.column, cell.value, cell.format});
    });
    for (const auto& [row, height] : sheet->rowHeights()) {
      out.rows[row] = {height, sheet->rowFormat(row).value_or(0)};
    }
    for (const auto& [row, format] : sheet->rowFormats()) {
      out.rows[row] = {sheet->rowHeight(row), format};
    }
    result.sheets.push_back(std::move(out));
  }
  return result;
}

lxw_color_t libraryColor(int color) {
  const int rgb = ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
  return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : static_cast<lxw_color_t>(rgb);
}

lxw_format* libraryFormat(lxw_workbook* book, const model::CellFormat& cell) {
  static const model::CellFormat defaults;
  lxw_format* format = workbook_add_format(book);
  if (cell.numberFormat != defaults.numberFormat) {
    format_set_num_format(format, cell.numberFormat.toUtf8().constData());
  }
  if (cell.fontName != defaults.fontName) {
    format_set_font_name(format, cell.fontName.toUtf8().constData());
  }
  if (cell.fontSize != defaults.fontSize) format_set_font_size(format, cell.fontSize);
  if (cell.bold) format_set_bold(format);
  if (cell.fontColor != 0) format_set_font_color(format, libraryColor(cell.fontColor));
  if (cell.fillColor != model::CellFormat::NoFill) {
    format_set_pattern(format, LXW_PATTERN_SOLID);
    format_set_bg_color(format, libraryColor(cell.fillColor));
  }
  if (cell.horizontalAlignment != defaults.horizontalAlignment) {
    format_set_align(format, LXW_ALIGN_CENTER);
  }
  if (cell.wrapText) format_set_text_wrap(format);
  if (cell.borders.left.present()) format_set_left(format, LXW_BORDER_THIN);
  if (cell.borders.right.present()) format_set_right(format, LXW_BORDER_THIN);
  if (cell.borders.top.present()) format_set_top(format, LXW_BORDER_THIN);
  if (cell.borders.bottom.present()) format_set_bottom(format, LXW_BORDER_THIN);
  return format;
}

// --- The floor ---------------------------------------------------------------------------------

// libxlsxwriter's two ways of writing. In memory it keeps every cell until the end; in constant
// memory it streams each row out as the next begins, and the column styles go in after the rows
// (given before them, every streamed row is walked across all the styled columns).
enum class LibraryMode { InMemory, ConstantMemory };

const char* modeName(LibraryMode mode) {
  return mode == LibraryMode::InMemory ? "in memory" : "constant memory";
}

// The netlist read whole and cut into lines, each line a view into the file's bytes.
std::size_t readLines(const QString& netlist) {
  QFile file(netlist);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QByteArray bytes = file.readAll();
  return bench::lineViews(bytes).size();
}

void writeCells(lxw_worksheet* worksheet, const SheetToWrite& sheet,
                const std::vector<lxw_format*>& formats) {
  std::string utf8;
  auto rowSetting = sheet.rows.begin();
  for (const CellToWrite& cell : sheet.cells) {
    for (; rowSetting != sheet.rows.end() && rowSetting->first <= cell.row; ++rowSetting) {
      worksheet_set_row(worksheet, static_cast<lxw_row_t>(rowSetting->first - 1),
                        rowSetting->second.first, formats[rowSetting->second.second]);
    }
    const auto row = static_cast<lxw_row_t>(cell.row - 1);
    const auto column = static_cast<lxw_col_t>(cell.column - 1);
    lxw_format* format = formats[cell.format];
    if (cell.value.isNumber()) {
      worksheet_write_number(worksheet, row, column, cell.value.number(), format);
    } else if (cell.value.isText()) {
      utf8 = cell.value.text().toStdString();
      worksheet_write_string(worksheet, row, column, utf8.c_str(), format);
    } else if (cell.value.isBool()) {
      worksheet_write_boolean(worksheet, row, column, cell.value.boolean(), format);
    } else if (format != nullptr) {
      worksheet_write_blank(worksheet, row, column, format);
    }
  }
  for (; rowSetting != sheet.rows.end(); ++rowSetting) {
    worksheet_set_row(worksheet, static_cast<lxw_row_t>(rowSetting->first - 1),
                      rowSetting->second.first, formats[rowSetting->second.second]);
  }
}

void writeColumns(lxw_worksheet* worksheet, const SheetToWrite& sheet,
                  const std::vector<lxw_format*>& formats) {
  for (const ColumnRun& run : sheet.columns) {
    worksheet_set_column(worksheet, static_cast<lxw_col_t>(run.first - 1),
                         static_cast<lxw_col_t>(run.last - 1), run.width, formats[run.format]);
  }
}

// Every file the program writes reaches the disk before it counts as saved, the file and the
// folder that names it: that much any save here must do.
bool synced(const QString& path) {
  const QByteArray file = QFile::encodeName(path);
  const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
  const int descriptor = ::open(file.constData(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool ok = ::fsync(descriptor) == 0;
  ::close(descriptor);
  const int directory = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory >= 0) {
    ::fsync(directory);
    ::close(directory);
  }
  return ok;
}

bool writeWithLibrary(const FinishedWorkbook& finished, const QString& output, LibraryMode mode) {
  lxw_workbook_options options{};
  options.constant_memory = mode == LibraryMode::ConstantMemory ? LXW_TRUE : LXW_FALSE;
  const QByteArray tmp = QFile::encodeName(QDir::tempPath());
  options.tmpdir = const_cast<char*>(tmp.constData());
  lxw_workbook* book = workbook_new_opt(QFile::encodeName(output).constData(), &options);
  // Formats the file cannot tell apart become one: the library hashes a duplicate anew for every
  // cell written with it.
  std::vector<lxw_format*> formats(finished.formats.size(), nullptr);
  std::map<int32_t, lxw_format*> byIndex{{0, nullptr}};
  for (std::size_t i = 1; i < formats.size(); ++i) {
    lxw_format* format = libraryFormat(book, finished.formats[i]);
    const int32_t index = lxw_format_get_xf_index(format);
    formats[i] = byIndex.emplace(index, format).first->second;
  }
  std::vector<lxw_worksheet*> worksheets;
  for (const SheetToWrite& sheet : finished.sheets) {
    worksheets.push_back(workbook_add_worksheet(book, sheet.name.c_str()));
  }
  worksheet_activate(worksheets.at(static_cast<std::size_t>(finished.activeSheet)));
  for (std::size_t i = 0; i < worksheets.size(); ++i) {
    lxw_worksheet* worksheet = worksheets[i];
    const SheetToWrite& sheet = finished.sheets[i];
    if (mode == LibraryMode::InMemory) writeColumns(worksheet, sheet, formats);
    for (const model::CellRect& merge : sheet.merges) {
      worksheet_merge_range(worksheet, static_cast<lxw_row_t>(merge.top - 1),
                            static_cast<lxw_col_t>(merge.left - 1),
                            static_cast<lxw_row_t>(merge.bottom - 1),
                            static_cast<lxw_col_t>(merge.right - 1), "", nullptr);
    }
    if (sheet.autoFilter) {
      worksheet_autofilter(worksheet, static_cast<lxw_row_t>(sheet.autoFilter->top - 1),
                           static_cast<lxw_col_t>(sheet.autoFilter->left - 1),
                           static_cast<lxw_row_t>(sheet.autoFilter->bottom - 1),
                           static_cast<lxw_col_t>(sheet.autoFilter->right - 1));
    }
    writeCells(worksheet, sheet, formats);
    if (mode == LibraryMode::ConstantMemory) writeColumns(worksheet, sheet, formats);
  }
  return workbook_close(book) == LXW_NO_ERROR && synced(output);
}

struct FloorRun {
  double seconds = 0;
  LibraryMode mode = LibraryMode::InMemory;
};

// The file read plus the faster of the library's two modes, each timed on its own.
FloorRun timeFloor(const QString& netlist, const QString& output,
                   const FinishedWorkbook& finished) {
  FloorRun best{std::numeric_limits<double>::infinity(), LibraryMode::InMemory};
  for (const LibraryMode mode : {LibraryMode::InMemory, LibraryMode::ConstantMemory}) {
    const auto start = std::chrono::steady_clock::now();
    const std::size_t lines = readLines(netlist);
    const bool written = writeWithLibrary(finished, output, mode);
    const double elapsed = secondsSince(start);
    if (lines == 0 || !written) {
      std::fprintf(stderr, "the floor could not be written\n");
      std::exit(1);
    }
    if (elapsed < best.seconds) best = {elapsed, mode};
  }
  return best;
}

// --- Create as the user runs it ----------------------------------------------------------------

struct CreateRun {
  double seconds = 0;
  bool saved = false;
  double workbookMegabytes = 0;  // what the finished workbook holds, before the save
  double peakMegabytes = 0;      // the most the workbook and the save held together
};

// The Protel99se reader, the conversion, then Save As .xlsx. The memory readings between the
// two steps are not timed.
CreateRun timeCreate(const QString& netlist, const QString& output, FinishedWorkbook* finished) {
  ui::ScriptedPrompts prompts;
  prompts.queueFile(netlist, netlist);
  prompts.queueInput(QString());
  MapSettings settings;
  settings.values[Setting::ConvertPartAttribute] = QStringLiteral("是");
  handover::ToolState tool;
  builtin::BuiltinDesktop desktop(builtin::builtinFactories(prompts));
  command::CommandContext ctx{desktop, prompts, settings};
  tool.source = QStringLiteral("Protel99se");
  // The program is running before the command, as when the user started it.
  desktop.createSpreadsheet(QStringLiteral("Excel.Application"));
  CreateRun run;
  const long before = residentKilobytes();

  auto start = std::chrono::steady_clock::now();
  app::createCommand(ctx, tool);
  // Back in the event loop, the window catches up with what the command did.
  QCoreApplication::processEvents();
  run.seconds = secondsSince(start);

  const long holding = residentKilobytes();
  resetPeak();
  start = std::chrono::steady_clock::now();
  try {
    desktop.runningSpreadsheet()->activeWorkbook()->saveAs(output);
    run.saved = true;
  } catch (const automation::AutomationError& error) {
    std::fprintf(stderr, "Save As failed: %s\n", qPrintable(error.description()));
  }
  run.seconds += secondsSince(start);
  const long peak = statusKilobytes("VmHWM");
  run.workbookMegabytes = static_cast<double>(holding - before) / 1024.0;
  run.peakMegabytes = static_cast<double>(peak - before) / 1024.0;

  if (finished) *finished = finishedWorkbook(*desktop.runningSpreadsheet());
  return run;
}

// --- Runs and verdict --------------------------------------------------------------------------

struct Result {
  int parts = 0;
  CreateRun create;
  FloorRun floor;
};
std::map<int, Result> results;

// The most Create + save may take as a multiple of the floor; none for the sizes between.
std::optional<double> ratioTarget(int parts) {
  if (parts <= 1000) return 3.0;
  if (parts >= 100000) return 1.25;
  return std::nullopt;
}

// One iteration is one Create and one floor, in turns, so that a slower spell of the machine
// meets both; each figure is the best of its iterations.
void BM_Create(benchmark::State& state) {
  const int parts = static_cast<int>(state.range(0));
  QTemporaryDir folder;
  const QString netlist = folder.filePath(QStringLiteral("board.net"));
  writeNetlist(netlist, parts);
  const QString created = folder.filePath(QStringLiteral("create.xlsx"));
  const QString reference = folder.filePath(QStringLiteral("floor.xlsx"));
  Result result{parts, {}, {}};
  result.create.seconds = std::numeric_limits<double>::infinity();
  result.floor.seconds = std::numeric_limits<double>::infinity();
  for (auto _ : state) {
    FinishedWorkbook finished;
    const CreateRun create = timeCreate(netlist, created, &finished);
    state.SetIterationTime(create.seconds);
    if (!create.saved) {
      result.create = create;
      state.SkipWithError("the report workbook could not be saved");
      break;
    }
    if (create.seconds < result.create.seconds) result.create = create;
    const FloorRun floor = timeFloor(netlist, reference, finished);
    if (floor.seconds < result.floor.seconds) result.floor = floor;
  }
  if (result.create.saved) {
    state.counters["floor_s"] = result.floor.seconds;
    state.counters["ratio"] = result.create.seconds / result.floor.seconds;
  }
  results[parts] = result;
}
BENCHMARK(BM_Create)->Arg(1000)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Create)->Arg(10000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Create)->Arg(100000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Create)->Arg(1000000)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

// Cost per part may grow by at most the factor n log n gives it, with 25% allowance for noise.
bool report() {
  bool ok = true;
  std::printf("\nCreate + save against the floor (best of the runs, seconds)\n");
  std::printf("%9s %10s %10s %-15s %7s %7s %5s %9s %9s %9s %6s\n", "parts", "create_s", "floor_s",
              "floor mode", "ratio", "target", "", "us/part", "growth", "allowed", "");
  const Result* previous = nullptr;
  for (const auto& [parts, result] : results) {
    const std::optional<double> target = ratioTarget(parts);
    if (!result.create.saved) {
      std::printf("%9d the report workbook could not be saved: FAIL\n", result.parts);
      ok = false;
      continue;
    }
    const double ratio = result.create.seconds / result.floor.seconds;
    const bool ratioMet = !target || ratio <= *target;
    const double perPart = 1e6 * result.create.seconds / result.parts;
    std::printf("%9d %10.3f %10.3f %-15s %7.2f ", result.parts, result.create.seconds,
                result.floor.seconds, modeName(result.floor.mode), ratio);
    if (target) {
      std::printf("%7.2f %5s ", *target, ratioMet ? "ok" : "MISS");
    } else {
      std::printf("%7s %5s ", "-", "");
    }
    std::printf("%9.2f ", perPart);
    if (previous && previous->create.saved) {
      const double growth = perPart / (1e6 * previous->create.seconds / previous->parts);
      const double allowed =
          std::log(static_cast<double>(result.parts)) / std::log(previous->parts) * 1.25;
      const bool growthMet = growth <= allowed;
      std::printf("%9.2f %9.2f %6s", growth, allowed, growthMet ? "ok" : "MISS");
      ok = ok && growthMet;
    }
    std::printf("\n");
    ok = ok && ratioMet;
    previous = &result;
  }
  std::printf("\nMemory while saving, against the finished workbook's own (MB)\n");
  std::printf("%9s %12s %12s %7s %7s %5s\n", "parts", "workbook_mb", "peak_mb", "ratio", "target",
              "");
  for (const auto& [parts, result] : results) {
    // Below some megabytes the figures are the allocator's noise, not the workbook's.
    if (!result.create.saved || result.create.workbookMegabytes < 16) continue;
    const double ratio = result.create.peakMegabytes / result.create.workbookMegabytes;
    const bool met = ratio <= 2.0;
    std::printf("%9d %12.1f %12.1f %7.2f %7.2f %5s\n", result.parts,
                result.create.workbookMegabytes, result.create.peakMegabytes, ratio, 2.0,
                met ? "ok" : "MISS");
    ok = ok && met;
  }
  std::printf("%s\n", ok ? "PASS" : "FAIL");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  // The spreadsheet window is built and kept up to date as in the program, on no screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // Warm-up: the first Create loads fonts, collators and code that later runs find ready.
    QTemporaryDir folder;
    const QString netlist = folder.filePath(QStringLiteral("board.net"));
    writeNetlist(netlist, 1000);
    FinishedWorkbook finished;
    timeCreate(netlist, folder.filePath(QStringLiteral("create.xlsx")), &finished);
    timeFloor(netlist, folder.filePath(QStringLiteral("floor.xlsx")), finished);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return report() ? 0 : 1;
}
