// The scripted-session dump of one sheet, at 10,000 and at 100,000 rows x 10 columns of texts and
// numbers with a bold, filled header. Figure it must reach, printed at the end:
//   100,000 rows <= 15 x the time of 10,000 rows (linear is 10; inserting the cells one by one
//   into the middle of the JSON object made it about 100)
#include "automation/spreadsheet/spreadsheet.h"
#include "builtin/sheets/engine/workbook_model.h"
#include "builtin/sheets/files/workbook_file_formats.h"
#include "builtin/sheets/objects/sheets_application.h"
#include "builtin/sheets/workbook_dump.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

using namespace partwright;
using namespace partwright::builtin::sheets;

constexpr int kColumns = 10;

std::shared_ptr<SheetsApplication> filledSheet(int rows) {
  auto app = SheetsApplication::create(nullptr, std::make_shared<WorkbookFileFormats>());
  app->workbooks()->add();
  auto sheet = app->activeSheet();
  // The table counts rows and columns from 1, like the sheet, and is handed over in one assignment
  // rather than cell by cell.
  ValueTable table(rows, kColumns);
  for (int r = 1; r <= rows; ++r) {
    table.at(r, 1) = static_cast<double>(r);
    table.at(r, 2) = QStringLiteral("R%1").arg(r);
    table.at(r, 3) = QStringLiteral("10K");
    table.at(r, 4) = QStringLiteral("R-0603");
    table.at(r, 5) = 1.0;
    for (int c = 6; c <= kColumns; ++c) table.at(r, c) = QStringLiteral("x%1").arg(c);
  }
  sheet->range(QStringLiteral("A1:E%1").arg(rows))->setNumberFormatLocal(QStringLiteral("@"));
  sheet->cells(1, 1)->resize(rows, kColumns)->setValue(table);
  sheet->range(QStringLiteral("A1:J1"))->font()->setBold(true);
  sheet->range(QStringLiteral("A1:J1"))->interior()->setColor(9478398);
  return app;
}

void BM_DumpSheet(benchmark::State& state) {
  // The sheet is built once, outside the timed loop. app has to stay alive through the loop,
  // because the model below is only a reference into its workbook.
  const auto app = filledSheet(static_cast<int>(state.range(0)));
  const SheetModel& sheet = *app->workbookModels().front()->sheet(0);
  for (auto _ : state) benchmark::DoNotOptimize(WorkbookDump::sheet(sheet));
}

class TimeReporter : public benchmark::ConsoleReporter {
 public:
  // Keeps the seconds per iteration under the full benchmark name, then lets the base class print
  // its usual table. Three iterations that took 1.5 s together are stored as 0.5.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      seconds[run.benchmark_name()] =
          run.real_accumulated_time / static_cast<double>(run.iterations);
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> seconds;
};

}  // namespace

// The iteration count and the real-time setting become part of the benchmark's name, and main
// looks the times up by that name. Change either and the names in main must follow, or the result
// stays "pending".
BENCHMARK(BM_DumpSheet)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

int main(int argc, char** argv) {
  QCoreApplication qt(argc, argv);
  benchmark::Initialize(&argc, argv);
  TimeReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const auto time = [&](const char* name) {
    const auto it = reporter.seconds.find(name);
    return it == reporter.seconds.end() ? -1.0 : it->second;
  };
  const double small = time("BM_DumpSheet/10000/iterations:3/real_time");
  const double large = time("BM_DumpSheet/100000/iterations:3/real_time");
  // A time is missing, stored as -1, when a filter left out one of the sizes. No ratio can be
  // formed then, and the exit code is 1.
  if (small <= 0 || large <= 0) {
    std::printf("\ndump 100,000 vs 10,000 rows: pending\n");
    return 1;
  }
  // 0.2 s and 2.4 s give 12.0x and pass. The comparison uses the unrounded ratio, so 15.04 prints
  // as 15.0x and is still MISSED.
  const double ratio = large / small;
  std::printf("\ndump 100,000 vs 10,000 rows: %.1fx (target <= 15)  %s\n", ratio,
              ratio <= 15 ? "ok" : "MISSED");
  return ratio <= 15 ? 0 : 1;
}
