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
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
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

double secondsSince(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The whole file in one read, its lines found with memchr, each a view into the bytes.
double readAllAndMemchr() {
  const auto start = std::chrono::steady_clock::now();
  QFile file(netlistPath());
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray bytes = file.readAll();
  const std::vector<std::string_view> lines = partwright::bench::lineViews(bytes);
  benchmark::DoNotOptimize(lines.data());
  return secondsSince(start);
}

// The lines as std::getline gives them from a stream over the file.
double getlineLines() {
  const std::string path = QFile::encodeName(netlistPath()).toStdString();
  const auto start = std::chrono::steady_clock::now();
  std::ifstream file(path, std::ios::binary);
  std::string line;
  qsizetype lines = 0;
  while (std::getline(file, line)) {
    benchmark::DoNotOptimize(line.data());
    ++lines;
  }
  benchmark::DoNotOptimize(lines);
  return lines > 0 ? secondsSince(start) : -1;
}

// The file read and cut into entries, without the sheet: shows how the time divides.
double readEntriesOnly() {
  const auto start = std::chrono::steady_clock::now();
  partwright::readers::LineSource lines(partwright::readTextFile(netlistPath()).text);
  const auto entries = partwright::readers::Protel99seNetlist::read(lines);
  benchmark::DoNotOptimize(entries.data());
  return entries.size() == kParts ? secondsSince(start) : -1;
}

// The file read into the raw part list of a spreadsheet started (untimed) for the run.
double readIntoRawPartList() {
  partwright::ui::ScriptedPrompts prompts;
  auto app = partwright::builtin::sheets::startSheetsProgram(prompts);
  const auto start = std::chrono::steady_clock::now();
  partwright::readers::LineSource lines(partwright::readTextFile(netlistPath()).text);
  const auto entries = partwright::readers::Protel99seNetlist::read(lines);
  const auto written = partwright::readers::writeNetlistRawPartList(*app, entries);
  const double seconds = secondsSince(start);
  return written.partCount == kParts ? seconds : -1;
}

// The verdict's figures: each the best of rounds in which all four run in turn, after warm-up
// rounds, so that a slower spell of the machine meets the reference and the reader alike.
struct Figures {
  double memchrLines = 1e9;
  double getlineLines = 1e9;
  double entries = 1e9;
  double full = 1e9;
};

std::optional<Figures> bestOfRounds(int rounds) {
  Figures best;
  constexpr int kWarmUps = 2;
  for (int round = 0; round < kWarmUps + rounds; ++round) {
    const Figures run{readAllAndMemchr(), getlineLines(), readEntriesOnly(), readIntoRawPartList()};
    if (run.memchrLines < 0 || run.getlineLines < 0 || run.entries < 0 || run.full < 0) {
      return std::nullopt;
    }
    if (round < kWarmUps) continue;
    best.memchrLines = std::min(best.memchrLines, run.memchrLines);
    best.getlineLines = std::min(best.getlineLines, run.getlineLines);
    best.entries = std::min(best.entries, run.entries);
    best.full = std::min(best.full, run.full);
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  // No QApplication: the spreadsheet then runs without its window, in memory only, and the
  // figure is the reader's and the engine's, not the table view's.
  QCoreApplication qtApp(argc, argv);
  writeNetlist(netlistPath());
  const std::optional<Figures> best = bestOfRounds(7);
  if (!best) {
    std::printf("FAIL: a run failed\n");
    return 1;
  }
  const double reference = std::min(best->memchrLines, best->getlineLines);
  const double ratio = best->full / reference;
  const bool met = ratio <= 3.0;
  std::printf("\nProtel netlist of %d parts, against the file read whole and cut into lines\n",
              kParts);
  std::printf("(best of 7 rounds, each running the four in turn)\n");
  std::printf("%-34s %10s %7s %7s %5s\n", "figure", "ms", "ratio", "target", "");
  const auto line = [&](const char* name, double seconds) {
    std::printf("%-34s %10.2f %7.2f", name, 1000 * seconds, seconds / reference);
  };
  line("lines: readAll + memchr", best->memchrLines);
  std::printf("\n");
  line("lines: std::getline", best->getlineLines);
  std::printf("\n");
  line("entries read (no sheet)", best->entries);
  std::printf("\n");
  line("raw part list", best->full);
  std::printf(" %7.2f %5s\n", 3.0, met ? "ok" : "MISS");
  std::printf("%s\n", met ? "PASS" : "FAIL");
  return met ? 0 : 1;
}
