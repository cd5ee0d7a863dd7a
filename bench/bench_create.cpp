// Create from a generated Protel netlist to the finished report workbook saved as .xlsx, against
// the unavoidable work: reading the file plus writing the finished workbook's cells with
// libxlsxwriter directly. Runs 1,000, 10,000 and 100,000 parts.
// Targets: at 100,000 parts Create takes at most 2x the reference of the same run, and the cost
// per part grows no faster than n log n from one size to the next.

#include "../tests/common/map_settings.h"
#include "app/create_command.h"
#include "automation/automation_error.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/worksheet.h"
#include "builtin/builtin_desktop.h"
#include "builtin/builtin_programs.h"
#include "builtin/sheets/engine/cell_format.h"
#include "builtin/sheets/engine/cell_rect.h"
#include "builtin/sheets/engine/sheet_model.h"
#include "builtin/sheets/engine/workbook_model.h"
#include "builtin/sheets/objects/sheets_application.h"
#include "command/command_context.h"
#include "common/read_text_file.h"
#include "common/settings.h"
#include "common/split_lines.h"
#include "handover/tool_state.h"
#include "ui/scripted_prompts.h"

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace partwright;
namespace sheets = automation::sheets;

struct PartKind {
  const char* prefix;
  int weight;
  std::vector<const char*> values;
  std::vector<const char*> footprints;
};

// A board's mix: mostly passives in a few dozen values, some chips, a few of everything else.
const std::vector<PartKind>& partKinds() {
  static const std::vector<PartKind> kinds = {
      {"R",
       38,
       {"10K", "4K7", "1K", "100R", "22", "0R", "47K", "100K", "2K2", "R10", "1M", "330"},
       {"0402", "0603", "0805", "1206"}},
      {"C",
       30,
       {"104", "100NF/50V", "10UF", "1UF 10%", "22PF", "4.7UF/16V", "103", "470", "1NF"},
       {"0402", "0603", "0805", "C1206", "CAP-D5"}},
      {"U",
       8,
       {"STM32F103", "LM358", "74HC595", "555", "AMS1117-3.3", "24C02"},
       {"LQFP48", "SOIC8", "SOT-223", "TSSOP16"}},
      {"L", 5, {"10UH", "4.7UH", "100NH", "1MH"}, {"0805", "CD54", "0603"}},
      {"D", 5, {"1N4148", "SS34", "BAT54"}, {"SOD-123", "SMA", "sot-23"}},
      {"Q", 4, {"S8050", "AO3400", "2N7002"}, {"SOT-23", "TO-92"}},
      {"LED", 2, {"RED", "GREEN", "BLUE"}, {"0603", "0805"}},
      {"CN", 2, {"4P", "2P", "6P"}, {"XH2.54-4P", "PH2.0-2P"}},
      {"J", 1, {"HDR2X5", "USB-C"}, {"HDR", "USB"}},
      {"Y", 1, {"12MHZ", "32.768K", "8MHZ"}, {"HC49", "3225"}},
      {"TP", 2, {"TP"}, {"TP1.0"}},
      {"FB", 2, {"600R/100MHZ"}, {"0603"}},
  };
  return kinds;
}

// A Protel netlist of N parts, the component blocks followed by a net section.
void writeNetlist(const QString& path, int n) {
  std::mt19937 random(12345);
  std::vector<int> weights;
  for (const PartKind& kind : partKinds()) weights.push_back(kind.weight);
  std::discrete_distribution<int> pickKind(weights.begin(), weights.end());
  std::map<const char*, int> numbers;
  QByteArray text;
  text.reserve(static_cast<qsizetype>(n) * 40);
  for (int i = 0; i < n; ++i) {
    const PartKind& kind = partKinds()[static_cast<std::size_t>(pickKind(random))];
    const int number = ++numbers[kind.prefix];
    const char* value = kind.values[random() % kind.values.size()];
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

double seconds(std::chrono::steady_clock::time_point since) {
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
};
struct FinishedWorkbook {
  std::vector<builtin::sheets::CellFormat> formats;
  std::vector<SheetToWrite> sheets;
};

struct Run {
  double create = 0;
  double reference = 0;
};
std::map<int, Run> runs;
bool saveFailed = false;

FinishedWorkbook finishedWorkbook(sheets::Application& app) {
  auto& engine = dynamic_cast<builtin::sheets::SheetsApplication&>(app);
  const auto& model =
      *engine.workbookModels().at(static_cast<std::size_t>(engine.activeWorkbookIndex()));
  FinishedWorkbook result;
  for (qsizetype i = 0; i < model.formats().size(); ++i) {
    result.formats.push_back(model.formats().at(static_cast<builtin::sheets::FormatId>(i)));
  }
  for (const auto& sheet : model.sheets()) {
    SheetToWrite out{sheet->name().toStdString(), {}, sheet->columnWidths(), sheet->autoFilter()};
    sheet->forEachCell([&](int row, const builtin::sheets::Cell& cell) {
      out.cells.push_back({row, cell.column, cell.value, cell.format});
    });
    result.sheets.push_back(std::move(out));
  }
  return result;
}

lxw_format* libraryFormat(lxw_workbook* book, const builtin::sheets::CellFormat& cell) {
  lxw_format* format = workbook_add_format(book);
  if (cell.numberFormat != QStringLiteral("General")) {
    format_set_num_format(format, cell.numberFormat.toUtf8().constData());
  }
  if (cell.fontSize != 11) format_set_font_size(format, cell.fontSize);
  if (cell.bold) format_set_bold(format);
  if (cell.fontColor != 0) format_set_font_color(format, static_cast<lxw_color_t>(cell.fontColor));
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

// Create as the user runs it: the Protel99se reader, the conversion, then Save As .xlsx.
double timeCreate(const QString& netlist, const QString& output, FinishedWorkbook& finished) {
  ui::ScriptedPrompts prompts;
  prompts.queueFile(netlist, netlist);
  prompts.queueInput(QString());
  MapSettings settings;
  settings.values[Setting::ConvertPartAttribute] = QStringLiteral("是");
  handover::ToolState tool;
  builtin::BuiltinDesktop desktop(builtin::builtinFactories(prompts));
  command::CommandContext ctx{desktop, prompts, settings};
  tool.source = QStringLiteral("Protel99se");

  const auto start = std::chrono::steady_clock::now();
  app::createCommand(ctx, tool);
  try {
    desktop.runningSpreadsheet()->activeWorkbook()->saveAs(output);
  } catch (const automation::AutomationError& error) {
    std::fprintf(stderr, "Save As failed: %s\n", qPrintable(error.description()));
    saveFailed = true;
  }
  const double elapsed = seconds(start);

  finished = finishedWorkbook(*desktop.runningSpreadsheet());
  return elapsed;
}

// The unavoidable work: the file's lines read and cut into parts, and every cell of the finished
// workbook written with libxlsxwriter, with the formats the cells carry, the column widths and
// the filters.
double timeReference(const QString& netlist, const QString& output,
                     const FinishedWorkbook& finished) {
  const auto start = std::chrono::steady_clock::now();
  const QStringList lines = splitLines(readTextFile(netlist).text);
  std::vector<std::array<QString, 3>> parts;
  for (qsizetype i = 0; i + 3 < lines.size(); ++i) {
    if (lines[i] != u"[") continue;
    parts.push_back({lines[i + 1], lines[i + 2], lines[i + 3]});
    i += 3;
  }
  benchmark::DoNotOptimize(parts.data());

  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  const QByteArray tmp = QFile::encodeName(QDir::tempPath());
  options.tmpdir = const_cast<char*>(tmp.constData());
  lxw_workbook* book = workbook_new_opt(QFile::encodeName(output).constData(), &options);
  std::vector<lxw_format*> formats(finished.formats.size(), nullptr);
  for (std::size_t i = 1; i < formats.size(); ++i) {
    formats[i] = libraryFormat(book, finished.formats[i]);
  }
  std::string utf8;
  for (const SheetToWrite& sheet : finished.sheets) {
    lxw_worksheet* worksheet = workbook_add_worksheet(book, sheet.name.c_str());
    for (const auto& [column, width] : sheet.widths) {
      worksheet_set_column(worksheet, static_cast<lxw_col_t>(column - 1),
                           static_cast<lxw_col_t>(column - 1), width, nullptr);
    }
    if (sheet.autoFilter) {
      worksheet_autofilter(worksheet, static_cast<lxw_row_t>(sheet.autoFilter->top - 1),
                           static_cast<lxw_col_t>(sheet.autoFilter->left - 1),
                           static_cast<lxw_row_t>(sheet.autoFilter->bottom - 1),
                           static_cast<lxw_col_t>(sheet.autoFilter->right - 1));
    }
    for (const CellToWrite& cell : sheet.cells) {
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
  }
  workbook_close(book);
  return seconds(start);
}

void BM_Create(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  QTemporaryDir folder;
  const QString netlist = folder.filePath(QStringLiteral("board.net"));
  writeNetlist(netlist, n);
  for (auto _ : state) {
    FinishedWorkbook finished;
    Run run;
    run.create = timeCreate(netlist, folder.filePath(QStringLiteral("create.xlsx")), finished);
    run.reference =
        timeReference(netlist, folder.filePath(QStringLiteral("reference.xlsx")), finished);
    runs[n] = run;
    state.SetIterationTime(run.create);
    state.counters["reference_s"] = run.reference;
    state.counters["ratio"] = run.create / run.reference;
  }
}
BENCHMARK(BM_Create)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);

// Cost per part may grow by at most the factor n log n gives it, with 25% allowance for noise.
bool reportVerdict() {
  bool ok = true;
  std::printf("\n%10s %12s %12s %8s %14s\n", "parts", "create_s", "reference_s", "ratio",
              "us_per_part");
  const Run* previous = nullptr;
  int previousN = 0;
  for (const auto& [n, run] : runs) {
    std::printf("%10d %12.3f %12.3f %8.2f %14.2f\n", n, run.create, run.reference,
                run.create / run.reference, 1e6 * run.create / n);
    if (previous) {
      const double growth = (run.create / n) / (previous->create / previousN);
      const double allowed = std::log(static_cast<double>(n)) / std::log(previousN) * 1.25;
      std::printf("%10s cost per part x%.2f from %d (allowed x%.2f)\n", "", growth, previousN,
                  allowed);
      ok = ok && growth <= allowed;
    }
    previous = &run;
    previousN = n;
  }
  const auto largest = runs.find(100000);
  if (largest != runs.end()) {
    const double ratio = largest->second.create / largest->second.reference;
    std::printf("ratio at 100000 parts: %.2f (target <= 2)\n", ratio);
    ok = ok && ratio <= 2.0;
  }
  if (saveFailed) std::printf("the report workbook could not be saved\n");
  ok = ok && !saveFailed;
  std::printf("%s\n", ok ? "PASS" : "FAIL");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return reportVerdict() ? 0 : 1;
}
