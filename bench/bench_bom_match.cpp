// The BOM editor's automatic matching: a 5,000-line BOM against a 100,000-entry parts database,
// each line tested against every database row by its package code and specification, against one
// linear scan of the database per BOM line with plain string compares (each row's specification
// compared with the line's) in the same run. Target: the matching takes at most 3x its reference.

#include "bomeditor/parts_db_match.h"
#include "bomeditor/parts_table.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using namespace partwright;
using namespace partwright::bomeditor;

constexpr int kDbRows = 100000;
constexpr int kBomLines = 5000;
constexpr double kTarget = 3.0;

const char* const kPackages[] = {"0402", "0603", "0805", "1206"};
const char* const kKinds[] = {"R", "C", "L"};
const char* const kUnits[] = {"Ω ±1% 1/10W", "pF ±5% 50V C0G", "nH ±5% 0.3A"};

// Database row i: a passive of one of three kinds in one of four sizes, with a value that makes
// most specifications unique, and a few dozen active parts by part number.
std::array<QString, kDbColumns> dbRow(int i) {
  std::array<QString, kDbColumns> cells;
  const int kind = i % 3;
  const char* package = kPackages[(i / 3) % 4];
  cells[0] = QString::number(i + 1);
  cells[1] = QStringLiteral("%1-%2-%3").arg(kind + 101).arg(package).arg(i, 6, 10, QChar(u'0'));
  if (i % 50 == 49) {
    cells[2] = QStringLiteral("SOIC8");
    cells[3] = QStringLiteral("IC%1 运放").arg(i);
  } else {
    cells[2] = QString::fromLatin1(kKinds[kind]) + QString::fromLatin1(package);
    cells[3] = QString::number(i / 12 + 1) + QString::fromUtf8(kUnits[kind]) + u' ' +
               QString::fromLatin1(package);
  }
  cells[4] = QStringLiteral("PCS");
  cells[7] = QString::number(0.001 * (i % 97 + 1));
  cells[8] = QStringLiteral("供应商%1").arg(i % 7);
  return cells;
}

struct Line {
  QString name;
  QString spec;
};

// BOM line j names a database part's package and value; every tenth one is found nowhere.
std::vector<Line> bomLines() {
  std::vector<Line> lines;
  for (int j = 0; j < kBomLines; ++j) {
    const int i = (j * 7919) % kDbRows;
    const auto row = dbRow(i);
    if (j % 10 == 9) {
      lines.push_back({QStringLiteral("SOT-23"), QStringLiteral("MISSING%1").arg(j)});
    } else {
      lines.push_back({row[2], row[3].section(u' ', 0, 0)});
    }
  }
  return lines;
}

double seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

struct Run {
  double match = 0;
  double reference = 0;
  double prepare = 0;
  int matched = 0;
};

Run runOnce() {
  std::vector<std::array<QString, kDbColumns>> rows;
  rows.reserve(kDbRows);
  for (int i = 0; i < kDbRows; ++i) rows.push_back(dbRow(i));
  const std::vector<Line> lines = bomLines();
  Run run;

  auto start = std::chrono::steady_clock::now();
  const PartsTable db = PartsTable::fromTexts(rows);
  run.prepare = seconds(start);

  start = std::chrono::steady_clock::now();
  for (const Line& line : lines) {
    const AutoMatchResult result = autoMatchLine(db, line.name, line.spec);
    if (result.hits == 1) ++run.matched;
  }
  run.match = seconds(start);

  // The reference: one pass over the database per line, comparing each row's specification with
  // the line's text and keeping the hits, as the simplest exact lookup would.
  start = std::chrono::steady_clock::now();
  int found = 0;
  for (const Line& line : lines) {
    int hits = 0;
    for (const auto& row : rows) {
      if (row[3] == line.spec) ++hits;
    }
    found += hits;
  }
  benchmark::DoNotOptimize(found);
  run.reference = seconds(start);
  return run;
}

Run measured;

void BM_AutoMatch(benchmark::State& state) {
  for (auto _ : state) {
    measured = runOnce();
    state.SetIterationTime(measured.match);
  }
  state.counters["ratio"] = measured.match / measured.reference;
  state.counters["matched"] = measured.matched;
}
BENCHMARK(BM_AutoMatch)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const double ratio = measured.match / measured.reference;
  std::printf(
      "\nautomatic match, %d lines x %d entries: match %.3f s, reference %.3f s, ratio %.2f "
      "(target <= %.0f); %d lines matched; database prepared at the connect in %.3f s\n",
      kBomLines, kDbRows, measured.match, measured.reference, ratio, kTarget, measured.matched,
      measured.prepare);
  return ratio <= kTarget ? 0 : 1;
}
