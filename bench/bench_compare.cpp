// Compare of a BOM against a board to the finished sheet "Compare", against writing that finished
// sheet's cells with libxlsxwriter directly; and Modify of a Protel netlist from a "BOM Report",
// against reading the file (whole, cut into lines by the shared rule) and writing it once. Runs
// 1,000, 10,000 and 100,000 parts; 1% of the values differ, and one run at 100,000 has a few
// repeated designators. Targets: at 100,000 parts Compare takes at most 2x its reference and Modify
// at most 3x its reference, in the same run; the cost per part of Compare and of Modify grows no
// faster than n log n from one size to the next.

#include "../tests/common/map_settings.h"
#include "automation/pads/application.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/workbooks.h"
#include "automation/spreadsheet/worksheet.h"
#include "builtin/builtin_desktop.h"
#include "builtin/builtin_programs.h"
#include "builtin/sheets/engine/cell_format.h"
#include "builtin/sheets/engine/sheet_model.h"
#include "builtin/sheets/engine/workbook_model.h"
#include "builtin/sheets/objects/sheets_application.h"
#include "command/command_context.h"
#include "common/read_text_file.h"
#include "common/split_lines.h"
#include "common/write_text_file_atomically.h"
#include "compare/compare_command.h"
#include "compare/modify_command.h"
#include "handover/tool_state.h"
#include "support/bench_main.h"
#include "support/reference_workbook.h"
#include "ui/scripted_prompts.h"

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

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
#include <string>
#include <vector>

namespace {

using namespace partwright;
namespace sheets = automation::sheets;
using bench::seconds;

const char* const kValues[] = {"10K", "4K7", "100nF", "1uF", "22pF", "LM358", "0R", "1M"};
const char* const kDecals[] = {"R0603", "C0402", "SOIC8", "R0805", "C0805"};

QString designator(int i) {
  return (i % 3 == 0 ? QStringLiteral("C") : QStringLiteral("R")) + QString::number(i);
}
QString valueOf(int i) { return QString::fromLatin1(kValues[i % 8]); }
QString decalOf(int i) { return QString::fromLatin1(kDecals[i % 5]); }
// One part in a hundred has another value in the BOM.
QString bomValueOf(int i) { return i % 100 == 7 ? QStringLiteral("CHANGED") : valueOf(i); }

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::exit(1);
  }
}

void writeBoard(const QString& path, int n) {
  QJsonArray components;
  for (int i = 1; i <= n; ++i) {
    components.append(QJsonObject{{"name", designator(i)},
                                  {"decal", decalOf(i)},
                                  {"attributes", QJsonArray{QJsonArray{"Value", valueOf(i)}}},
                                  {"layer", 1},
                                  {"x", i},
                                  {"y", 0}});
  }
  const QJsonObject board{
      {"format", "partwright-design"},
      {"version", 1},
      {"kind", "board"},
      {"electricalLayerCount", 2},
      {"layers", QJsonArray{QJsonObject{{"number", 1}, {"name", "Top"}, {"type", 1}}}},
      {"components", components}};
  writeFile(path, QJsonDocument(board).toJson(QJsonDocument::Compact));
}

void writeNetlist(const QString& path, int n) {
  QByteArray text;
  text.reserve(static_cast<qsizetype>(n) * 40);
  for (int i = 1; i <= n; ++i) {
    text += "[\r\n" + designator(i).toLatin1() + "\r\n" + decalOf(i).toLatin1() + "\r\n" +
            valueOf(i).toLatin1() + "\r\n\r\n\r\n\r\n]\r\n";
  }
  for (int i = 1; i <= n / 4; ++i) {
    text += "(\r\nNET" + QByteArray::number(i) + "\r\n" + designator(i).toLatin1() + "-1\r\n)\r\n";
  }
  writeFile(path, text);
}

// A report workbook whose "BOM Report" has one line per part; REPEATED designators come twice.
void openBom(sheets::Application& app, int n, int repeated) {
  const auto workbook = app.workbooks()->add();
  const auto sheet = workbook->sheets()->item(1);
  sheet->setName(QStringLiteral("BOM Report"));
  workbook->sheets()->item(2)->setName(QStringLiteral("List Report"));
  ValueTable table(n + 1, 5);
  const char* header[] = {"No", "Value", "Decal", "QTY", "Name"};
  for (int c = 1; c <= 5; ++c) table.at(1, c) = header[c - 1];
  for (int i = 1; i <= n; ++i) {
    table.at(i + 1, 1) = i;
    table.at(i + 1, 2) = bomValueOf(i);
    table.at(i + 1, 3) = decalOf(i);
    table.at(i + 1, 4) = 1;
    table.at(i + 1, 5) = i <= repeated ? designator(n - i + 1) : designator(i);
  }
  sheet->range(QStringLiteral("A1"))->resize(n + 1, 5)->setValue(table);
  sheet->activate();
}

struct Run {
  double command = 0;
  double reference = 0;
};
std::map<int, Run> compareRuns;
std::map<int, Run> modifyRuns;
Run duplicateRun;
std::map<int, double> bytesOnlyReference;

// The finished sheet "Compare" written with libxlsxwriter: every cell with its format, the column
// widths and the filter.
double timeReference(sheets::Application& app, const QString& output) {
  const auto& model = bench::activeWorkbookModel(app);
  const builtin::sheets::SheetModel* compareSheet = nullptr;
  for (const auto& sheet : model.sheets()) {
    if (sheet->name() == QStringLiteral("Compare")) compareSheet = sheet.get();
  }
  if (!compareSheet) {
    std::fprintf(stderr, "no sheet Compare\n");
    std::exit(1);
  }
  const auto start = std::chrono::steady_clock::now();
  lxw_workbook* book = bench::newLibraryWorkbook(output, true);
  std::vector<lxw_format*> formats(static_cast<std::size_t>(model.formats().size()), nullptr);
  for (std::size_t i = 1; i < formats.size(); ++i) {
    formats[i] =
        bench::libraryFormat(book, model.formats().at(static_cast<builtin::sheets::FormatId>(i)));
  }
  lxw_worksheet* worksheet = workbook_add_worksheet(book, "Compare");
  bench::setWidthsAndFilter(worksheet, compareSheet->columnWidths(), compareSheet->autoFilter());
  std::string utf8;
  compareSheet->forEachCell([&](int row, const builtin::sheets::Cell& cell) {
    bench::writeCell(worksheet, row, cell.column, cell.value, formats[cell.format], utf8);
  });
  workbook_close(book);
  return seconds(start);
}

Run runCompare(int n, int repeated) {
  QTemporaryDir folder;
  const QString boardPath = folder.filePath(QStringLiteral("board.pcb"));
  writeBoard(boardPath, n);
  ui::ScriptedPrompts prompts;
  prompts.queueAnswer(ui::Answer::Ok);
  MapSettings settings;
  handover::ToolState tool;
  tool.source = QStringLiteral("Layout");
  builtin::BuiltinDesktop desktop(builtin::builtinFactories(prompts));
  const auto sheetsApp = desktop.createSpreadsheet(QStringLiteral("Excel.Application"));
  openBom(*sheetsApp, n, repeated);
  const auto layout = desktop.createPads(QStringLiteral("PowerPCB.Application"));
  layout->openDocument(boardPath);
  command::CommandContext ctx{desktop, prompts, settings};

  Run run;
  const auto start = std::chrono::steady_clock::now();
  compare::compareCommand(ctx, tool);
  run.command = seconds(start);
  run.reference = timeReference(*sheetsApp, folder.filePath(QStringLiteral("reference.xlsx")));
  return run;
}

Run runModify(int n) {
  QTemporaryDir folder;
  const QString netlist = folder.filePath(QStringLiteral("board.net"));
  writeNetlist(netlist, n);
  ui::ScriptedPrompts prompts;
  prompts.queueFile(netlist, netlist);
  prompts.queueAnswer(ui::Answer::Ok);
  MapSettings settings;
  handover::ToolState tool;
  tool.source = QStringLiteral("Protel99se");
  builtin::BuiltinDesktop desktop(builtin::builtinFactories(prompts));
  const auto sheetsApp = desktop.createSpreadsheet(QStringLiteral("Excel.Application"));
  openBom(*sheetsApp, n, 0);
  command::CommandContext ctx{desktop, prompts, settings};

  Run run;
  auto start = std::chrono::steady_clock::now();
  compare::modifyCommand(ctx, tool);
  run.command = seconds(start);

  // The unavoidable work, as the Create benchmark counts reading a netlist: the file read whole
  // and cut into its lines by the shared text-file rule, then written back once, atomically.
  start = std::chrono::steady_clock::now();
  const TextFile file = readTextFile(netlist);
  const QStringList lines = splitLines(file.text);
  benchmark::DoNotOptimize(lines.constData());
  writeTextFileAtomically(folder.filePath(QStringLiteral("copy.net")), file.text, file.encoding);
  run.reference = seconds(start);
  // Without cutting the lines, for the record.
  start = std::chrono::steady_clock::now();
  const TextFile bare = readTextFile(netlist);
  writeTextFileAtomically(folder.filePath(QStringLiteral("bare.net")), bare.text, bare.encoding);
  bytesOnlyReference[n] = seconds(start);
  return run;
}

void keepFastest(std::map<int, Run>& runs, int n, const Run& run) {
  const auto kept = runs.find(n);
  if (kept == runs.end() || run.command < kept->second.command) runs[n] = run;
}

void BM_Compare(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const Run run = runCompare(n, 0);
    keepFastest(compareRuns, n, run);
    bench::recordRun(state, run.command, run.reference);
  }
}
// Three runs a size, the fastest kept: one run of a few milliseconds is at the mercy of the
// machine, and the growth check compares sizes.
BENCHMARK(BM_Compare)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_CompareRepeated(benchmark::State& state) {
  for (auto _ : state) {
    duplicateRun = runCompare(100000, 5);
    bench::recordRun(state, duplicateRun.command, duplicateRun.reference);
  }
}
BENCHMARK(BM_CompareRepeated)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ModifyNetlist(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const Run run = runModify(n);
    keepFastest(modifyRuns, n, run);
    bench::recordRun(state, run.command, run.reference);
  }
}
BENCHMARK(BM_ModifyNetlist)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Cost per part may grow by at most the factor n log n gives it, with 25% allowance for noise.
bool verdict(const char* name, const std::map<int, Run>& runs, double target) {
  bool ok = true;
  std::printf("\n%s\n%10s %12s %12s %8s %14s\n", name, "parts", "command_s", "reference_s", "ratio",
              "us_per_part");
  const Run* previous = nullptr;
  int previousN = 0;
  for (const auto& [n, run] : runs) {
    std::printf("%10d %12.3f %12.3f %8.2f %14.2f\n", n, run.command, run.reference,
                run.command / run.reference, 1e6 * run.command / n);
    if (previous) {
      ok = bench::costGrowthAllowed(previousN, previous->command, n, run.command) && ok;
    }
    previous = &run;
    previousN = n;
  }
  const auto largest = runs.find(100000);
  if (largest != runs.end()) {
    const double ratio = largest->second.command / largest->second.reference;
    std::printf("ratio at 100000 parts: %.2f (target <= %.0f)\n", ratio, target);
    ok = ok && ratio <= target;
  }
  return ok;
}

bool reportVerdict() {
  bool ok = verdict("Compare (Layout) to the finished sheet", compareRuns, 2.0);
  if (duplicateRun.reference > 0) {
    const double ratio = duplicateRun.command / duplicateRun.reference;
    std::printf(
        "\nCompare with repeated designators at 100000 parts: %.3f s, reference %.3f s, "
        "ratio %.2f (target <= 2)\n",
        duplicateRun.command, duplicateRun.reference, ratio);
    ok = ok && ratio <= 2.0;
  }
  ok = verdict("Modify of a Protel netlist from BOM Report", modifyRuns, 3.0) && ok;
  for (const auto& [n, reference] : bytesOnlyReference) {
    std::printf("%10d parts: reading and writing the bytes alone %.3f s (Modify x%.1f of it)\n", n,
                reference, modifyRuns[n].command / reference);
  }
  std::printf("%s\n", ok ? "PASS" : "FAIL");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  return partwright::bench::runWithVerdict(argc, argv, reportVerdict);
}
