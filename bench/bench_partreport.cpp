// The part report of a generated board split by layer ("Part Layer", both answers Yes), from the
// board open in PADS Layout to the finished report sheet and the written conversion list, against
// the unavoidable work: every cell of the finished workbook written with libxlsxwriter directly
// plus the same text file. Runs 10,000 and 100,000 components.
// Targets: at 100,000 components the report takes at most 2x the reference, and the cost per part
// grows no faster than n log n from 10,000 to 100,000.

#include "../tests/common/map_settings.h"
#include "app/format_bom_command.h"
#include "automation/automation_error.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/workbook.h"
#include "builtin/builtin_desktop.h"
#include "builtin/builtin_programs.h"
#include "command/command_context.h"
#include "handover/tool_state.h"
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

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace partwright;
namespace sheets = automation::sheets;
using bench::seconds;

struct PartKind {
  const char* prefix;
  int weight;
  std::vector<const char*> values;
  std::vector<const char*> decals;
  double smdShare;
};

// A board's mix: mostly passives in a few dozen values, some chips, a few of everything else.
const std::vector<PartKind>& partKinds() {
  static const std::vector<PartKind> kinds = {
      {"R",
       38,
       {"10K", "4K7", "1K", "100R", "22", "0R", "47K", "100K", "2K2", "4.7K/1%", "1M", "330"},
       {"R0402", "R0603", "R0805", "R1206"},
       0.95},
      {"C",
       30,
       {"104", "100nF/50V", "10uF", "1uF", "22p", "4.7uF/16V", "103", "470", "1n"},
       {"C0402", "C0603", "C0805", "C1206", "CAP-D5"},
       0.9},
      {"U",
       8,
       {"STM32F103", "LM358", "74HC595", "555", "AMS1117-3.3", "24C02"},
       {"LQFP48", "SOIC8", "SOT-223", "TSSOP16"},
       0.9},
      {"L", 5, {"10uH", "4.7uH", "100nH", "1mH"}, {"L0805", "CD54", "L0603"}, 0.9},
      {"D", 5, {"1N4148", "SS34", "BAT54"}, {"SOD-123", "SMA", "sot-23"}, 0.8},
      {"Q", 4, {"S8050", "AO3400", "2N7002"}, {"SOT-23", "TO-92"}, 0.7},
      {"LED", 2, {"RED", "GREEN", "BLUE"}, {"LED0603", "LED0805"}, 1.0},
      {"CN", 2, {"4P", "2P", "6P"}, {"XH2.54-4P", "PH2.0-2P"}, 0.2},
      {"J", 1, {"HDR2X5", "USB-C"}, {"HDR", "USB"}, 0.2},
      {"Y", 1, {"12MHz", "32.768K", "8MHz"}, {"HC49", "3225"}, 0.5},
      {"TP", 2, {"TP"}, {"TP1.0"}, 1.0},
      {"FB", 2, {"600R/100MHz"}, {"FB0603"}, 1.0},
      {"F", 1, {"500mA", "2A"}, {"F1206"}, 1.0},
  };
  return kinds;
}

// A board of N components on two layers and N / 100 jumpers, as a design file.
void writeBoard(const QString& path, int n) {
  std::mt19937 random(12345);
  std::vector<int> weights;
  for (const PartKind& kind : partKinds()) weights.push_back(kind.weight);
  std::discrete_distribution<int> pickKind(weights.begin(), weights.end());
  std::uniform_real_distribution<double> unit(0, 1);
  std::map<const char*, int> numbers;
  QJsonArray components;
  for (int i = 0; i < n; ++i) {
    const PartKind& kind = partKinds()[static_cast<std::size_t>(pickKind(random))];
    const int number = ++numbers[kind.prefix];
    const QString value = QString::fromLatin1(kind.values[random() % kind.values.size()]);
    components.append(
        QJsonObject{{"name", QString::fromLatin1(kind.prefix) + QString::number(number)},
                    {"decal", QString::fromLatin1(kind.decals[random() % kind.decals.size()])},
                    {"attributes", QJsonArray{QJsonArray{"Value", value},
                                              QJsonArray{"Comment", QStringLiteral("P-") + value}}},
                    {"layer", unit(random) < 0.7 ? 1 : 2},
                    {"x", static_cast<int>(random() % 100000)},
                    {"y", static_cast<int>(random() % 80000)},
                    {"orientation", static_cast<int>(random() % 4) * 90},
                    {"smd", unit(random) < kind.smdShare}});
  }
  QJsonArray jumpers;
  for (int i = 1; i <= n / 100; ++i) {
    jumpers.append(QJsonObject{{"name", QStringLiteral("JMP%1").arg(i)}, {"length", 300}});
  }
  const QJsonObject board{
      {"format", "partwright-design"},
      {"version", 1},
      {"kind", "board"},
      {"name", "bench.pcb"},
      {"layers", QJsonArray{QJsonObject{{"number", 1}, {"name", "Top"}, {"type", 1}},
                            QJsonObject{{"number", 2}, {"name", "Bottom"}, {"type", 1}}}},
      {"electricalLayerCount", 2},
      {"components", components},
      {"jumpers", jumpers}};
  QFile file(path);
  const QByteArray bytes = QJsonDocument(board).toJson(QJsonDocument::Compact);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::exit(1);
  }
}

struct Run {
  double report = 0;
  double reference = 0;
  double saveAs = 0;  // shown for comparison, not part of the target
};
std::map<int, Run> runs;
bool runFailed = false;

// The report as the user runs it, from the question answers to the finished sheet and the written
// conversion list. The board is open before the clock starts.
double timeReport(const QString& board, const QString& output, const QString& home,
                  bench::FinishedWorkbook& finished, QByteArray& conversionList,
                  double& saveSeconds) {
  qputenv("PARTWRIGHT_HOME", home.toUtf8());
  ui::ScriptedPrompts prompts;
  prompts.queueAnswer(ui::Answer::Yes);
  prompts.queueAnswer(ui::Answer::Yes);
  MapSettings settings;
  handover::ToolState tool;
  tool.source = QStringLiteral("Part Layer");
  // No windows: the viewer (a window) only records the file it was given, as the spreadsheet
  // draws nothing without a display.
  builtin::BuiltinDesktop::Factories factories = builtin::builtinFactories(prompts);
  factories.textViewer = nullptr;
  builtin::BuiltinDesktop desktop(std::move(factories));
  const auto layout = builtin::startBuiltinPads(automation::PadsProgram::Layout);
  builtin::openBuiltinDesign(*layout, board);
  desktop.setRunningPads(automation::PadsProgram::Layout, layout);
  command::CommandContext ctx{desktop, prompts, settings};

  const auto start = std::chrono::steady_clock::now();
  app::formatBomCommand(ctx, tool, [](const QString&) {});
  const double elapsed = seconds(start);
  // Saved outside the time: the report leaves its workbook open, as the reference's file is.
  const auto saveStart = std::chrono::steady_clock::now();
  try {
    desktop.runningSpreadsheet()->activeWorkbook()->saveAs(output);
    saveSeconds = seconds(saveStart);
  } catch (const automation::AutomationError& error) {
    std::fprintf(stderr, "Save As failed: %s\n", qPrintable(error.description()));
    runFailed = true;
  }

  QFile list(QDir(home).filePath(QStringLiteral("bench.rep")));
  if (!list.open(QIODevice::ReadOnly) || prompts.dialogs().size() != 2) {
    std::fprintf(stderr, "the report did not finish\n");
    runFailed = true;
  }
  finished = bench::finishedWorkbook(*desktop.runningSpreadsheet());
  conversionList = list.readAll();
  return elapsed;
}

// The unavoidable work: every cell of the finished workbook written with libxlsxwriter, with
// their formats, widths, filter and merges, and the conversion list's bytes written to a file.
double timeReference(const QString& output, const QString& textOutput,
                     const bench::FinishedWorkbook& finished, const QByteArray& conversionList) {
  const auto start = std::chrono::steady_clock::now();
  bench::writeFinishedWorkbook(output, finished);
  QFile text(textOutput);
  if (!text.open(QIODevice::WriteOnly) || text.write(conversionList) != conversionList.size()) {
    runFailed = true;
  }
  text.close();
  return seconds(start);
}

void BM_PartReport(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  QTemporaryDir folder;
  const QString board = folder.filePath(QStringLiteral("bench.pcb"));
  writeBoard(board, n);
  QDir(folder.path()).mkdir(QStringLiteral("home"));
  for (auto _ : state) {
    bench::FinishedWorkbook finished;
    QByteArray conversionList;
    Run run;
    run.report =
        timeReport(board, folder.filePath(QStringLiteral("report.xlsx")),
                   folder.filePath(QStringLiteral("home")), finished, conversionList, run.saveAs);
    run.reference =
        timeReference(folder.filePath(QStringLiteral("reference.xlsx")),
                      folder.filePath(QStringLiteral("reference.rep")), finished, conversionList);
    runs[n] = run;
    bench::recordRun(state, run.report, run.reference);
  }
}
BENCHMARK(BM_PartReport)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Cost per part may grow by at most the factor n log n gives it, with 25% allowance for noise.
bool reportVerdict() {
  bool ok = true;
  std::printf("\n%10s %12s %12s %8s %14s %12s\n", "parts", "report_s", "reference_s", "ratio",
              "us_per_part", "save_as_s");
  const Run* previous = nullptr;
  int previousN = 0;
  for (const auto& [n, run] : runs) {
    std::printf("%10d %12.3f %12.3f %8.2f %14.2f %12.3f\n", n, run.report, run.reference,
                run.report / run.reference, 1e6 * run.report / n, run.saveAs);
    if (previous) {
      ok = bench::costGrowthAllowed(previousN, previous->report, n, run.report) && ok;
    }
    previous = &run;
    previousN = n;
  }
  const auto largest = runs.find(100000);
  if (largest != runs.end()) {
    const double ratio = largest->second.report / largest->second.reference;
    std::printf("ratio at 100000 parts: %.2f (target <= 2)\n", ratio);
    ok = ok && ratio <= 2.0;
  }
  if (runFailed) std::printf("the report or its reference did not finish\n");
  ok = ok && !runFailed;
  std::printf("%s\n", ok ? "PASS" : "FAIL");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  return partwright::bench::runWithVerdict(argc, argv, reportVerdict);
}
