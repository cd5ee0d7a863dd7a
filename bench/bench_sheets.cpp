// The built-in spreadsheet at the size of a large BOM workbook: 100,000 rows x 10 columns
// (1,000,000 filled cells of texts and numbers). Figures it must reach, printed at the end:
//   save .xlsx            <= 1.5 x libxlsxwriter alone writing the same cells and formats
//   sort by two keys      <= 1.2 x collating each distinct text once and sorting an index
//   peak engine memory    < 150 bytes per filled cell
#include "automation/spreadsheet/spreadsheet.h"
#include "builtin/sheets/engine/sheet_model.h"
#include "builtin/sheets/files/workbook_file_formats.h"
#include "builtin/sheets/objects/sheets_application.h"
#include "common/sort_key_column.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <string>

namespace {

using namespace partwright;
using namespace partwright::builtin::sheets;
namespace as = partwright::automation::sheets;

// Data rows alone. The sheet also has a header in row 1, so the filled range ends at row kRows +
// 1, which is 100001.
constexpr int kRows = 100000;
constexpr int kColumns = 10;
constexpr int kHeaderFill = 9478398;

// Designer-like contents: designators, values (Latin and Chinese), footprints, numbers.
ValueTable makeTable() {
  // The moduli 15 and 6 used below are the lengths of these two arrays. Change an array and its
  // modulus together, or the index leaves the array or misses entries.
  static const char* values[] = {"10K", "4.7uF", "100nF", "电阻", "电容",  "磁珠", "LM358", "1K",
                                 "NC",  "0R",    "22pF",  "晶振", "BAT54", "10uH", "二极管"};
  static const char* decals[] = {"0805", "0603", "SOT23", "SOIC8", "1206", "QFN32"};
  ValueTable table(kRows, kColumns);
  unsigned seed = 12345;
  // The comma expression stores the new seed, then returns it without its low 8 bits, which repeat
  // after short cycles in such a generator; next() % 2 would otherwise just alternate. Unsigned
  // overflow wraps by definition. From 12345 the seed becomes 3554416254 and next() gives
  // 13884438, so the first designator is R34438.
  const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8); };
  for (int r = 1; r <= kRows; ++r) {
    // Distinct in each row, so as the second sort key this column leaves no ties.
    table.at(r, 1) = static_cast<double>(r);
    table.at(r, 2) = QStringLiteral("R%1").arg(next() % 50000);
    // At most 15 x 20 = 300 distinct texts over 100,000 rows, about 333 rows to a text. Sorting by
    // this column therefore leans on the second key, and collating each distinct text once pays
    // off.
    table.at(r, 3) = QString::fromUtf8(values[next() % 15]) + QString::number(next() % 20);
    table.at(r, 4) = QString::fromUtf8(decals[next() % 6]);
    table.at(r, 5) = static_cast<double>(1 + next() % 4);
    table.at(r, 6) = QStringLiteral("Part %1").arg(next() % 900);
    table.at(r, 7) = static_cast<double>(next() % 64);
    table.at(r, 8) = (next() % 2) ? QStringLiteral("Top") : QStringLiteral("Bottom");
    table.at(r, 9) = static_cast<double>(next() % 100000) / 1000.0;
    table.at(r, 10) = (next() % 2) ? QStringLiteral("Yes") : QStringLiteral("No");
  }
  return table;
}

const ValueTable& inputTable() {
  // Built on the first call and then shared, so a benchmark has to make that call outside its
  // timed part.
  static const ValueTable table = makeTable();
  return table;
}

// The header and formats every variant writes: a bold filled header, text format on A:F.
struct Engine {
  std::shared_ptr<SheetsApplication> app;
  std::shared_ptr<as::Worksheet> sheet;
};

Engine newEngine() {
  Engine engine;
  engine.app = SheetsApplication::create(nullptr, std::make_shared<WorkbookFileFormats>());
  engine.app->workbooks()->add();
  engine.sheet = engine.app->activeSheet();
  return engine;
}

void writeAll(Engine& engine, const ValueTable& table) {
  auto& ws = *engine.sheet;
  // Covers the header row as well as the data. G:J keep the default format, which is why the
  // library's version needs two header formats.
  ws.range(QStringLiteral("A1:F%1").arg(kRows + 1))->setNumberFormatLocal("@");
  ValueTable header(1, kColumns);
  for (int c = 1; c <= kColumns; ++c) header.at(1, c) = QStringLiteral("H%1").arg(c);
  ws.range("A1:J1")->setValue(header);
  ws.range("A1:J1")->font()->setBold(true);
  ws.range("A1:J1")->interior()->setColor(kHeaderFill);
  // The data starts below the header and takes its size from the table, here A2:J100001.
  ws.cells(2, 1)->resize(table.rows(), table.columns())->setValue(table);
}

void sortEngine(Engine& engine) {
  auto& ws = *engine.sheet;
  // The range includes row 1, and the header setting keeps that row in place. Rows with equal text
  // in C come out with the larger number in A first: 7 before 3. BM_SortStdStableSort has to use
  // the same keys and directions for the ratio to mean anything.
  ws.range(QStringLiteral("A1:J%1").arg(kRows + 1))
      ->sort({.key1 = ws.range("C2"),
              .key2 = ws.range("A2"),
              .order2 = as::SortOrder::Descending,
              .header = as::SortHeader::Yes});
}

QString benchFile(const char* name) { return QDir::temp().filePath(QString::fromUtf8(name)); }

// --- Block write -------------------------------------------------------------------------------
void BM_BlockWrite(benchmark::State& state) {
  const ValueTable& table = inputTable();
  for (auto _ : state) {
    // Starting the spreadsheet is kept out of the figure; the clock covers writeAll alone.
    state.PauseTiming();
    Engine engine = newEngine();
    state.ResumeTiming();
    writeAll(engine, table);
    benchmark::DoNotOptimize(engine.sheet.get());
    state.PauseTiming();
    // Releases the workbook while the clock is stopped. Left to the end of the scope, its
    // destruction would be timed.
    engine = {};
    // The clock has to be running again when the iteration ends, since the benchmark loop stops it
    // itself.
    state.ResumeTiming();
  }
  state.counters["cells"] = kRows * kColumns;
}

// --- Sort --------------------------------------------------------------------------------------
void BM_SortEngine(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Engine engine = newEngine();
    // The sort reorders the sheet in place, so each iteration needs a newly filled one; a second
    // pass would sort rows already in order.
    writeAll(engine, inputTable());
    state.ResumeTiming();
    sortEngine(engine);
    state.PauseTiming();
    engine = {};
    state.ResumeTiming();
  }
}

using Row = std::array<Value, kColumns>;

std::vector<Row> rowsOf(const ValueTable& table) {
  std::vector<Row> rows(static_cast<size_t>(table.rows()));
  // The table counts rows and columns from 1, the arrays from 0: cell (1, 1) goes to rows[0][0].
  for (int r = 1; r <= table.rows(); ++r)
    for (int c = 1; c <= kColumns; ++c) rows[static_cast<size_t>(r - 1)][c - 1] = table.at(r, c);
  return rows;
}

// The column is counted from 0 here, so 2 is sheet column C and 0 is column A.
std::vector<Value> columnOf(const std::vector<Row>& rows, int column) {
  std::vector<Value> cells;
  cells.reserve(rows.size());
  for (const Row& row : rows) cells.push_back(row[static_cast<size_t>(column)]);
  return cells;
}

// The reference: each distinct text collated once (SortKeyColumn), an index sorted by the keys,
// then the rows moved into place.
void BM_SortStdStableSort(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<Row> rows = rowsOf(inputTable());
    state.ResumeTiming();
    // Copying the key columns out and preparing their keys are both inside the timed part, as they
    // belong to the cost of a sort.
    const SortKeyColumn first(columnOf(rows, 2));
    const SortKeyColumn second(columnOf(rows, 0));
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      // A nonzero result from the first key settles the order; column A is compared on ties alone.
      if (int c = first.compare(a, b)) return c < 0;
      return second.compare(a, b, true) < 0;
    });
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    // The order holds each index once, so no row is moved from twice. The emptied rows are built
    // anew in the next iteration.
    for (size_t i : order) sorted.push_back(std::move(rows[i]));
    benchmark::DoNotOptimize(sorted.data());
  }
}

// --- Save --------------------------------------------------------------------------------------
// libxlsxwriter alone, in the same constant-memory mode, from the same Qt values.
void saveWithLibrary(const ValueTable& table, const QByteArray& path, const QByteArray& tmp) {
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  // The option is a plain char pointer into the caller's bytes, so tmp must stay alive until the
  // workbook is closed.
  options.tmpdir = const_cast<char*>(tmp.constData());
  lxw_workbook* book = workbook_new_opt(path.constData(), &options);
  lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");
  workbook_add_worksheet(book, "Sheet2");
  workbook_add_worksheet(book, "Sheet3");
  lxw_format* text = workbook_add_format(book);
  format_set_num_format(text, "@");
  lxw_format* header = workbook_add_format(book);
  format_set_num_format(header, "@");
  format_set_bold(header);
  format_set_pattern(header, LXW_PATTERN_SOLID);
  format_set_bg_color(header, 0x90A0FE);  // 9478398 as 0xRRGGBB
  lxw_format* headerGeneral = workbook_add_format(book);
  format_set_bold(headerGeneral);
  format_set_pattern(headerGeneral, LXW_PATTERN_SOLID);
  format_set_bg_color(headerGeneral, 0x90A0FE);
  // The column is counted from 0 here: 5 is F, the last with the text format, and 6 is G. The
  // header has to be written before the data, because constant-memory mode takes rows in ascending
  // order.
  for (int c = 0; c < kColumns; ++c)
    worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c),
                           QStringLiteral("H%1").arg(c + 1).toUtf8().constData(),
                           c < 6 ? header : headerGeneral);
  // Rows must stay the outer loop: in constant-memory mode a row is flushed once a later one
  // begins, and cells can't be added to it afterwards.
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c) {
      const Value& v = table.at(r, c);
      // Counted from 1 here, so c <= 6 picks the same A:F as c < 6 does in the header loop.
      lxw_format* format = c <= 6 ? text : nullptr;
      if (v.isNumber())
        worksheet_write_number(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c - 1),
                               v.number(), format);
      else
        worksheet_write_string(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c - 1),
                               v.text().toUtf8().constData(), format);
    }
  // Writes out the package and frees the workbook with its sheets and formats. Much of the saving
  // happens here, so it has to come before the caller reads the clock.
  workbook_close(book);
}

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best of each save's runs.
struct SaveTimes {
  // Infinity lets the first run replace it. If the save benchmark is filtered out, both stay
  // infinite, their ratio is not a number, and the save row reports MISS.
  double engine = std::numeric_limits<double>::infinity();
  double library = std::numeric_limits<double>::infinity();
};
SaveTimes saveTimes;

// The engine's Save As and the library alone in turns, so that a slower spell of the machine
// meets both; each figure is the best of its runs.
void BM_SaveInTurns(benchmark::State& state) {
  Engine engine = newEngine();
  writeAll(engine, inputTable());
  const QString path = benchFile("bench_sheets_engine.xlsx");
  const QByteArray baseline = benchFile("bench_sheets_baseline.xlsx").toLocal8Bit();
  const QByteArray tmp = QDir::tempPath().toLocal8Bit();
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    engine.app->activeWorkbook()->saveAs(path);
    const double saved = secondsSince(start);
    saveTimes.engine = std::min(saveTimes.engine, saved);
    start = std::chrono::steady_clock::now();
    saveWithLibrary(inputTable(), baseline, tmp);
    saveTimes.library = std::min(saveTimes.library, secondsSince(start));
    // Reports the engine's save alone; the library's turn would otherwise be added to the console
    // figure.
    state.SetIterationTime(saved);
  }
  QFile::remove(path);
  QFile::remove(QString::fromLocal8Bit(baseline));
}

// The iteration count and UseRealTime become part of a benchmark's name. For the two sorts, main
// looks up those full names, so a change here needs the same change there.
BENCHMARK(BM_BlockWrite)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_SortEngine)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_SortStdStableSort)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_SaveInTurns)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

// Keeps each benchmark's real time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      seconds[run.benchmark_name()] =
          run.real_accumulated_time / static_cast<double>(run.iterations);
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> seconds;
};

long statusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  // The colon makes the whole field name match. From "VmRSS:   5120 kB" stol skips the blanks and
  // stops before the unit, giving 5120. A field that isn't found gives -1.
  const std::string key = std::string(field) + ":";
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
  return -1;
}

// On Linux, writing 5 here sets VmHWM back to the present resident size. The temporary stream
// flushes and closes at the end of the statement, so the reset is done on return.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Peak resident memory of writing and sorting the cells, less what existed before and the input
// table's own value array (its texts are shared with the engine, so they count as engine memory).
void measureMemory(double& peakPerCell, double& heldPerCell) {
  // Hands free heap pages back to the system first, so that they don't count in the starting
  // figure.
  malloc_trim(0);
  const long before = statusKilobytes("VmRSS");
  Engine engine = newEngine();
  {
    ValueTable table = makeTable();
    // Comes after makeTable, so that passing allocations made while building the table don't set
    // the peak. The finished table is still resident and is subtracted below.
    resetPeak();
    writeAll(engine, table);
  }
  sortEngine(engine);
  const long peak = statusKilobytes("VmHWM");
  malloc_trim(0);
  const long held = statusKilobytes("VmRSS");
  const double cells = static_cast<double>(kRows) * kColumns;
  const double tableArray = cells * sizeof(Value);
  // For example, a rise of 150,000 kB is 153,600,000 bytes; with a Value of 32 bytes the table's
  // array takes 32,000,000 of them, leaving 121.6 bytes for each of the 1,000,000 cells.
  peakPerCell = (static_cast<double>(peak - before) * 1024.0 - tableArray) / cells;
  heldPerCell = static_cast<double>(held - before) * 1024.0 / cells;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication qt(argc, argv);
  double peakPerCell = 0;
  double heldPerCell = 0;
  measureMemory(peakPerCell, heldPerCell);  // first, on a fresh heap
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const auto time = [&](const char* name) {
    auto it = reporter.seconds.find(name);
    // A benchmark that didn't run gives -1, which the value > 0 test in row turns into MISS
    // instead of a passing ratio.
    return it == reporter.seconds.end() ? -1.0 : it->second;
  };
  const double save = saveTimes.engine;
  const double lxw = saveTimes.library;
  const double sort = time("BM_SortEngine/iterations:3/real_time");
  const double indexSort = time("BM_SortStdStableSort/iterations:3/real_time");
  bool met = true;
  // Prints a figure and folds its result into met, so one miss fails the whole run while the later
  // rows are still printed. 900 ms against 700 ms is a ratio of 1.29, within a target of 1.5.
  const auto row = [&met](const char* figure, double value, double reference, double target,
                          const char* unit) {
    const double ratio = reference > 0 ? value / reference : value;
    const bool ok = value > 0 && ratio <= target;
    met = met && ok;
    std::printf("%-34s %10.1f %-6s %7.2f %7.2f %5s\n", figure, value, unit, ratio, target,
                ok ? "ok" : "MISS");
  };
  std::printf("\nSize: %d rows x %d columns = %d filled cells\n", kRows, kColumns,
              kRows * kColumns);
  std::printf("%-34s %10s %-6s %7s %7s %5s\n", "figure", "value", "", "ratio", "target", "");
  std::printf("%-34s %10.1f %-6s\n", "save: libxlsxwriter alone (best)", lxw * 1e3, "ms");
  row("save .xlsx (best)", save * 1e3, lxw * 1e3, 1.5, "ms");
  std::printf("%-34s %10.1f %-6s\n", "sort: collate once, index sort", indexSort * 1e3, "ms");
  row("sort by two keys", sort * 1e3, indexSort * 1e3, 1.2, "ms");
  // Against no reference: the ratio column shows the figure against its bound.
  row("peak engine memory per cell", peakPerCell, 150, 1.0, "bytes");
  // Printed for information; it has no target and doesn't affect the verdict.
  std::printf("%-34s %10.1f %-6s\n", "engine memory held per cell", heldPerCell, "bytes");
  std::printf("%s\n", met ? "PASS" : "FAIL");
  return met ? 0 : 1;
}
