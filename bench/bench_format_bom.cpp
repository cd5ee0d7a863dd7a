// "Format BOM" against the unavoidable work, writing the finished workbook's cells (formats,
// fills and merges included) with libxlsxwriter directly, in the same run:
// - "Layout": a board of 100,000 parts, split by side, to the report workbook saved as .xlsx;
// - "Excel": the Special BOM (N = 10) of a BOM Report of 10,000 lines with up to 200
//   designators a line, saved as .xlsx.
// Target: each at most 2x its reference, each side the best of three runs taken in turns (the
// machine's other load then weighs on both alike).

#include "../tests/common/map_settings.h"
#include "automation/automation_error.h"
#include "automation/pads_program.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/workbooks.h"
#include "automation/spreadsheet/worksheet.h"
#include "builtin/builtin_desktop.h"
#include "builtin/builtin_programs.h"
#include "builtin/pads/pads_program.h"
#include "command/command_context.h"
#include "convert/format_bom.h"
#include "convert/format_conversion.h"
#include "handover/tool_state.h"
#include "readers/layout_format_bom.h"
#include "support/bench_main.h"
#include "support/reference_workbook.h"
#include "ui/scripted_prompts.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace partwright;
namespace sheets = automation::sheets;
using bench::seconds;

// weight is relative to the sum of all weights. The table below adds up to 100, so each weight
// reads as a percentage: 38 of 100 parts are resistors on average.
struct PartKind {
  const char* prefix;
  int weight;
  bool smd;
  std::vector<const char*> values;
  std::vector<const char*> footprints;
};

const std::vector<PartKind>& partKinds() {
  static const std::vector<PartKind> kinds = {
      {"R", 38, true, {"10K", "4K7", "1K", "100R", "22", "0R", "47K", "1M"}, {"R0402", "R0603"}},
      {"C", 30, true, {"104", "100NF/50V", "10UF", "22PF", "4.7UF/16V"}, {"C0402", "C0603"}},
      {"U", 8, true, {"STM32F103", "LM358", "74HC595", "AMS1117-3.3"}, {"LQFP48", "SOIC8"}},
      {"L", 5, true, {"10UH", "4.7UH", "100NH"}, {"L0805", "CD54"}},
      {"D", 5, true, {"1N4148", "SS34", "BAT54"}, {"SOD-123", "SMA"}},
      {"Q", 4, true, {"S8050", "AO3400"}, {"SOT-23"}},
      {"J", 3, false, {"HDR2X5", "USB-C"}, {"HDR", "USB"}},
      {"Y", 1, false, {"12MHZ", "8MHZ"}, {"HC49"}},
      {"TP", 4, true, {"TP"}, {"TP1.0"}},
      {"K", 2, false, {"RELAY"}, {"RELAY-5P"}},
  };
  return kinds;
}

// A board of N parts on both sides, written as a design file.
void writeBoard(const QString& path, int n) {
  std::mt19937 random(12345);
  std::vector<int> weights;
  // Collected in the order of partKinds(), because the distribution returns a position that is
  // used as an index into that same table.
  for (const PartKind& kind : partKinds()) weights.push_back(kind.weight);
  std::discrete_distribution<int> pickKind(weights.begin(), weights.end());
  // Compares pointers, not text. This works because each kind keeps its one prefix pointer in a
  // static table, so the numbers of a kind run on without gaps: R1, R2, R3.
  std::map<const char*, int> numbers;
  QJsonArray components;
  for (int i = 0; i < n; ++i) {
    const PartKind& kind = partKinds()[static_cast<std::size_t>(pickKind(random))];
    const QString name = QString::fromLatin1(kind.prefix) + QString::number(++numbers[kind.prefix]);
    // About a third of the parts go to layer 2, which gives the split by side something to do.
    // Coordinates are quarters, from 0 to 24999.75, so they have fractions as well.
    components.append(QJsonObject{
        {"name", name},
        {"decal", kind.footprints[random() % kind.footprints.size()]},
        {"attributes", QJsonArray{QJsonArray{"Value", kind.values[random() % kind.values.size()]}}},
        {"layer", random() % 3 == 0 ? 2 : 1},
        {"x", static_cast<double>(random() % 100000) / 4},
        {"y", static_cast<double>(random() % 100000) / 4},
        {"smd", kind.smd},
        {"pins", QJsonArray{QJsonObject{{"name", "1"}}, QJsonObject{{"name", "2"}}}}});
  }
  const QJsonObject board{
      {"format", "partwright-design"},
      {"version", 1},
      {"kind", "board"},
      {"name", "bench.pcb"},
      {"layers", QJsonArray{QJsonObject{{"number", 1}, {"name", "Top"}, {"type", 1}},
                            QJsonObject{{"number", 2}, {"name", "Bottom"}, {"type", 1}}}},
      {"electricalLayerCount", 2},
      {"components", components}};
  QFile file(path);
  const QByteArray text = QJsonDocument(board).toJson(QJsonDocument::Compact);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::exit(1);
  }
}

// Every cell of the finished workbook, written again without the program.
double timeReference(const QString& output, const bench::FinishedWorkbook& finished) {
  // Only the writing is timed. The cells were collected by the caller beforehand, so reading them
  // out of the program does not count towards the reference.
  const auto start = std::chrono::steady_clock::now();
  bench::writeFinishedWorkbook(output, finished);
  return seconds(start);
}

struct Run {
  double command = 0;
  double reference = 0;
};
// One entry per benchmark, under the label printed in the table. reportVerdict expects exactly
// two, so a new benchmark or a second size means changing that number.
std::map<std::string, Run> runs;

// Keeps the best command time and the best reference time of a run's repetitions.
void keepBest(const std::string& name, const Run& run) {
  const auto found = runs.find(name);
  if (found == runs.end()) {
    runs[name] = run;
    return;
  }
  // The two minima are taken separately and may come from different repetitions: 3.0 s against 1.9
  // s, then 3.2 s against 1.7 s, leaves 3.0 against 1.7, a ratio of 1.76.
  found->second.command = std::min(found->second.command, run.command);
  found->second.reference = std::min(found->second.reference, run.reference);
}
bool failed = false;

void saveActive(sheets::Application& app, const QString& output) {
  // A failed save is noted and the benchmark goes on, so the table is still printed; the flag
  // turns the verdict to FAIL.
  try {
    app.activeWorkbook()->saveAs(output);
  } catch (const automation::AutomationError& error) {
    std::fprintf(stderr, "Save As failed: %s\n", qPrintable(error.description()));
    failed = true;
  }
}

void BM_FormatBomLayoutBySide(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  QTemporaryDir folder;
  const QString boardFile = folder.filePath(QStringLiteral("bench.pcb"));
  writeBoard(boardFile, n);
  // The board file is written once, but prompts, settings, desktop and the running program are new
  // in each iteration, so no run starts with a workbook left by the one before.
  for (auto _ : state) {
    ui::ScriptedPrompts prompts;
    MapSettings settings;
    settings.values[Setting::ConvertPartAttribute] = QStringLiteral("是");
    handover::ToolState tool;
    tool.source = QStringLiteral("Layout");
    builtin::BuiltinDesktop desktop(builtin::builtinFactories(prompts));
    const auto layout = builtin::pads::startPadsProgram(automation::PadsProgram::Layout);
    builtin::pads::openDesignFile(*layout, boardFile);
    desktop.setRunningPads(automation::PadsProgram::Layout, layout);
    command::CommandContext ctx{desktop, prompts, settings};
    // Both answers must be queued before the command starts, since nobody is there to answer while
    // it runs.
    prompts.queueAnswer(ui::Answer::Yes);
    prompts.queueAnswer(ui::Answer::Yes);

    // The clock starts with the board already open and covers reading, conversion and saving.
    // Saving belongs to it because the reference also ends with a file on disk.
    const auto start = std::chrono::steady_clock::now();
    if (readers::LayoutFormatBOM(ctx, tool)) convert::Format转换(ctx, tool);
    const auto app = desktop.runningSpreadsheet();
    saveActive(*app, folder.filePath(QStringLiteral("format.xlsx")));
    Run run;
    // Taken before finishedWorkbook walks over the cells, which is neither the command's work nor
    // the reference's.
    run.command = seconds(start);
    const bench::FinishedWorkbook finished = bench::finishedWorkbook(*app);
    run.reference = timeReference(folder.filePath(QStringLiteral("reference.xlsx")), finished);
    keepBest("Layout, " + std::to_string(n) + " parts, by side", run);
    bench::recordRun(state, run.command, run.reference);
  }
}
// The three iterations are the three runs of the target. Each one times the command and then its
// reference, so the two alternate.
BENCHMARK(BM_FormatBomLayoutBySide)
    ->Arg(100000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A BOM Report of LINES lines: class rows now and then, lines of 1 to 200 designators.
void writeBomReport(sheets::Application& app, int lines) {
  std::mt19937 random(4711);
  app.workbooks()->add();
  const auto report = app.sheets()->item(1);
  report->setName(QStringLiteral("BOM Report"));
  // One row more than the lines asked for, to hold the header.
  ValueTable table(lines + 1, 5);
  const char* header[] = {"No", "Value", "Decal", "QTY", "Name"};
  for (int c = 0; c < 5; ++c) table.at(1, c + 1) = Value(header[c]);
  int designator = 0;
  for (int r = 2; r <= lines + 1; ++r) {
    // Rows 2, 502, 1002 and so on are class rows, 20 of them at 10,000 lines. They fill only
    // columns 1 and 4, and the remaining 9,980 lines carry the parts.
    if (r % 500 == 2) {
      table.at(r, 1) = Value("Resister");
      table.at(r, 4) = Value("500");
      continue;
    }
    const int count = 1 + static_cast<int>(random() % 200);
    QString list;
    for (int k = 0; k < count; ++k) {
      if (k > 0) list += u',';
      // The number runs on across lines, so no designator occurs twice. With about 100 to a line,
      // the report holds roughly a million.
      list += QStringLiteral("R%1").arg(++designator);
    }
    // Row numbers and quantities are stored as text, not as numbers: row 3 gets "2" in its first
    // column.
    table.at(r, 1) = Value(QString::number(r - 1));
    table.at(r, 2) = Value("10K");
    table.at(r, 3) = Value("R-0603");
    table.at(r, 4) = Value(QString::number(count));
    table.at(r, 5) = Value(list);
  }
  // The text format is set before the values arrive, the order in which a spreadsheet keeps digits
  // such as "500" as text.
  report->columns(QStringLiteral("A:E"))->setNumberFormat(QStringLiteral("@"));
  report->range(QStringLiteral("A1"))->resize(table.rows(), 5)->setValue(table);
}

void BM_SpecialBom(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  QTemporaryDir folder;
  for (auto _ : state) {
    ui::ScriptedPrompts prompts;
    MapSettings settings;
    handover::ToolState tool;
    tool.source = QStringLiteral("Excel");
    builtin::BuiltinDesktop desktop(builtin::builtinFactories(prompts));
    const auto app = desktop.createSpreadsheet(QStringLiteral("Excel.Application"));
    // Filling the report is preparation and stays outside the measured time.
    writeBomReport(*app, lines);
    command::CommandContext ctx{desktop, prompts, settings};
    prompts.queueAnswer(ui::Answer::Yes);
    // The N of the Special BOM, given as the text a user would type.
    prompts.queueInput(QStringLiteral("10"));

    const auto start = std::chrono::steady_clock::now();
    convert::FormatBOM(ctx, tool);
    saveActive(*app, folder.filePath(QStringLiteral("special.xlsx")));
    Run run;
    run.command = seconds(start);
    // A command that stopped early could still save a workbook, and quickly. The name of the first
    // sheet shows that the Special BOM was really made.
    if (app->activeWorkbook()->sheets()->item(1)->name() != QStringLiteral("Special BOM")) {
      failed = true;
    }
    const bench::FinishedWorkbook finished = bench::finishedWorkbook(*app);
    run.reference = timeReference(folder.filePath(QStringLiteral("reference.xlsx")), finished);
    keepBest("Special BOM, " + std::to_string(lines) + " lines, N = 10", run);
    bench::recordRun(state, run.command, run.reference);
  }
}
BENCHMARK(BM_SpecialBom)->Arg(10000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

bool reportVerdict() {
  // Both benchmarks must have left a result, so a run with one of them filtered out ends in FAIL
  // even if the other met its target.
  bool ok = !failed && runs.size() == 2;
  std::printf("\n%-36s %12s %12s %8s\n", "run", "command_s", "reference_s", "ratio");
  for (const auto& [name, run] : runs) {
    const double ratio = run.command / run.reference;
    std::printf("%-36s %12.3f %12.3f %8.2f (target <= 2)\n", name.c_str(), run.command,
                run.reference, ratio);
    // One row over the limit is enough to fail. The unrounded ratio decides: 2.004 prints as 2.00
    // and still fails.
    ok = ok && ratio <= 2.0;
  }
  if (failed) std::printf("a run did not finish its workbook\n");
  std::printf("%s\n", ok ? "PASS" : "FAIL");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  return partwright::bench::runWithVerdict(argc, argv, reportVerdict);
}
