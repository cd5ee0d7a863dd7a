// Reading a Protel netlist of 100,000 parts into the raw part list of the built-in spreadsheet,
// against the least any reader must do: the file read whole and cut into lines, the faster of
// readAll with memchr and std::getline. Target: the raw part list takes at most 3 times that.
#include "automation/spreadsheet/application.h"
#include "builtin/sheets/sheets_program.h"
#include "common/read_text_file.h"
#include "readers/line_source.h"
#include "readers/netlist_raw_part_list.h"
#include "readers/protel99se_netlist.h"
#include "support/line_views.h"
#include "ui/scripted_prompts.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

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

// The whole file in one read, its lines found with memchr, each a view into the bytes.
void BM_ReadAllAndMemchr(benchmark::State& state) {
  for (auto _ : state) {
    QFile file(netlistPath());
    if (!file.open(QIODevice::ReadOnly)) {
      state.SkipWithError("cannot open the netlist");
      return;
    }
    const QByteArray bytes = file.readAll();
    const std::vector<std::string_view> lines = partwright::bench::lineViews(bytes);
    benchmark::DoNotOptimize(lines.data());
  }
}

// The lines as std::getline gives them from a stream over the file.
void BM_Getline(benchmark::State& state) {
  const std::string path = QFile::encodeName(netlistPath()).toStdString();
  for (auto _ : state) {
    std::ifstream file(path, std::ios::binary);
    std::string line;
    qsizetype lines = 0;
    while (std::getline(file, line)) {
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

BENCHMARK(BM_ReadAllAndMemchr)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Getline)->Unit(benchmark::kMillisecond);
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
  benchmark::Shutdown();
  const double memchrLines = reporter.time("BM_ReadAllAndMemchr");
  const double getlineLines = reporter.time("BM_Getline");
  const double entries = reporter.time("BM_ReadEntriesOnly");
  const double full = reporter.time("BM_ReadIntoRawPartList/iterations:3");
  if (memchrLines <= 0 || getlineLines <= 0 || full <= 0) {
    std::printf("FAIL: a benchmark did not run\n");
    return 1;
  }
  const double reference = std::min(memchrLines, getlineLines);
  const double ratio = full / reference;
  const bool met = ratio <= 3.0;
  std::printf("\nProtel netlist of %d parts, against the file read whole and cut into lines\n",
              kParts);
  std::printf("%-34s %10s %7s %7s %5s\n", "figure", "ms", "ratio", "target", "");
  std::printf("%-34s %10.2f %7.2f\n", "lines: readAll + memchr", memchrLines,
              memchrLines / reference);
  std::printf("%-34s %10.2f %7.2f\n", "lines: std::getline", getlineLines,
              getlineLines / reference);
  std::printf("%-34s %10.2f %7.2f\n", "entries read (no sheet)", entries, entries / reference);
  std::printf("%-34s %10.2f %7.2f %7.2f %5s\n", "raw part list", full, ratio, 3.0,
              met ? "ok" : "MISS");
  std::printf("%s\n", met ? "PASS" : "FAIL");
  return met ? 0 : 1;
}
