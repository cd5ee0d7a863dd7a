// Reading a Protel netlist of 100,000 parts into the raw part list of the built-in spreadsheet,
// against reading the same file's lines with QFile::readLine alone. Target: at most 3 times the
// readLine time.
#include "automation/spreadsheet/application.h"
#include "builtin/sheets/sheets_program.h"
#include "common/read_text_file.h"
#include "readers/line_source.h"
#include "readers/netlist_raw_part_list.h"
#include "readers/protel99se_netlist.h"
#include "ui/scripted_prompts.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int kParts = 100000;

QString netlistPath() {
  static QTemporaryDir dir;
  return dir.filePath(QStringLiteral("bench.net"));
}

// Component blocks, then one two-pin net per part, as a Protel netlist holds them.
void writeNetlist(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::exit(1);
  }
  static const char* const kValues[] = {"10K", "100nF", "4.7uF", "0805", "1E3", "LM358"};
  QByteArray text;
  for (int i = 1; i <= kParts; ++i) {
    text += "[\r\nR" + QByteArray::number(i) + "\r\nR0603\r\n" + kValues[i % 6] +
            "\r\n\r\n\r\n\r\n]\r\n";
  }
  for (int i = 1; i <= kParts; ++i) {
    text += "(\r\nNet" + QByteArray::number(i) + "\r\nR" + QByteArray::number(i) + "-1\r\nR" +
            QByteArray::number(i % kParts + 1) + "-2\r\n)\r\n";
  }
  file.write(text);
}

void BM_ReadLinesOnly(benchmark::State& state) {
  for (auto _ : state) {
    QFile file(netlistPath());
    if (!file.open(QIODevice::ReadOnly)) {
      state.SkipWithError("cannot open the netlist");
      return;
    }
    qsizetype lines = 0;
    while (!file.atEnd()) {
      const QByteArray line = file.readLine();
      benchmark::DoNotOptimize(line.data());
      ++lines;
    }
    benchmark::DoNotOptimize(lines);
  }
}

// The file read and cut into entries, without the sheet: shows how the time divides.
void BM_ReadEntriesOnly(benchmark::State& state) {
  for (auto _ : state) {
    partwright::readers::LineSource lines(partwright::readTextFile(netlistPath()).text);
    const auto entries = partwright::readers::Protel99seNetlist::read(lines);
    benchmark::DoNotOptimize(entries.data());
  }
}

void BM_ReadIntoRawPartList(benchmark::State& state) {
  partwright::ui::ScriptedPrompts prompts;
  for (auto _ : state) {
    state.PauseTiming();
    auto app = partwright::builtin::sheets::startSheetsProgram(prompts);
    state.ResumeTiming();
    partwright::readers::LineSource lines(partwright::readTextFile(netlistPath()).text);
    const auto entries = partwright::readers::Protel99seNetlist::read(lines);
    const auto written = partwright::readers::writeNetlistRawPartList(*app, entries);
    if (written.partCount != kParts) {
      state.SkipWithError("not every part was written");
      return;
    }
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_ReadLinesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadEntriesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadIntoRawPartList)->Unit(benchmark::kMillisecond)->Iterations(3);

// Keeps each run's time per iteration so that main can print the ratio.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
  }
  double time(const std::string& name) const {
    const auto found = times_.find(name);
    return found == times_.end() ? 0.0 : found->second;
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  // No QApplication: the spreadsheet then runs without its window, in memory only, and the
  // figure is the reader's and the engine's, not the table view's.
  QCoreApplication qtApp(argc, argv);
  writeNetlist(netlistPath());
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double lines = reporter.time("BM_ReadLinesOnly");
  const double full = reporter.time("BM_ReadIntoRawPartList/iterations:3");
  bool met = false;
  if (lines > 0 && full > 0) {
    const double ratio = full / lines;
    met = ratio <= 3.0;
    std::printf("raw part list / readLine = %.2f (target <= 3.00): %s\n", ratio,
                met ? "met" : "NOT met");
  }
  benchmark::Shutdown();
  return met ? 0 : 1;
}
