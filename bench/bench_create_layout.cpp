// Create from the board open in the built-in PADS Layout, 100,000 parts and 1,000 jumpers, to the
// finished report workbook, against Create from a Protel netlist of the same parts and jumpers in
// the same run. The board is timed twice: with the placement files declined (the path to the
// report workbook alone) and with report.txt and report.csv written.
// Target: with the placement files declined, the board takes at most 1.5x the netlist.

#include "../tests/common/map_settings.h"
#include "automation/pads/application.h"
#include "automation/pads_program.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/worksheet.h"
#include "builtin/builtin_desktop.h"
#include "builtin/builtin_programs.h"
#include "command/command_context.h"
#include "common/settings.h"
#include "convert/create_conversion.h"
#include "handover/tool_state.h"
#include "readers/create_dispatch.h"
#include "support/bench_main.h"
#include "support/board_mix.h"
#include "ui/scripted_prompts.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <vector>

namespace {

using namespace partwright;

constexpr int kParts = 100000;
constexpr int kJumpers = 1000;
constexpr double kTarget = 1.5;

// Only name owns its text. value and footprint are borrowed pointers, so copying a Part copies
// addresses, not characters.
struct Part {
  QByteArray name;
  const char* value;
  const char* footprint;
  bool smd;
  bool bottom;
  int x;
  int y;
};

// The seed is fixed, so repeated runs of the program build the same board and their times can be
// compared. Numbering goes by prefix: a counter starts at 0 and is raised before use, so the first
// part of a prefix gets 1. The map compares the prefix pointers, not their text, so parts count
// together only when they share the same pointer.
std::vector<Part> makeParts() {
  std::mt19937 random(12345);
  bench::PartKindDraw drawKind;
  std::map<const char*, int> numbers;
  std::vector<Part> parts;
  parts.reserve(kParts);
  for (int i = 0; i < kParts; ++i) {
    const bench::PartKind& kind = drawKind(random);
    // The braces matter: a braced list is evaluated left to right, so value, footprint, side, x
    // and y take their random numbers in that order. Reordering the fields, or passing them as
    // ordinary function arguments, would change the board made from the same seed.
    parts.push_back({kind.prefix + QByteArray::number(++numbers[kind.prefix]),
                     kind.values[random() % kind.values.size()],
                     kind.footprints[random() % kind.footprints.size()], kind.smd,
                     random() % 3 == 0, static_cast<int>(random() % 200000),
                     static_cast<int>(random() % 150000)});
  }
  return parts;
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // A short write counts as a failure too. The program ends here, since timings on a truncated
  // board would mean nothing.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::exit(1);
  }
}

// Adds the quotes and escapes nothing, so the text must hold no quote, backslash or control
// character.
QByteArray quotedJson(const QByteArray& text) { return '"' + text + '"'; }

// The board as a design file: two pins per part, values in "Value", the part type in "Comment".
QByteArray boardFile(const std::vector<Part>& parts) {
  QByteArray text;
  // Room for about 33 MB at 100,000 parts, taken once so that the many small appends need not keep
  // moving the text.
  text.reserve(static_cast<qsizetype>(parts.size()) * 330);
  text += R"({"format": "partwright-design", "version": 1, "kind": "board", "name": "bench.pcb",)";
  text += R"( "layers": [{"number": 1, "name": "Top", "type": 1},)";
  text += R"( {"number": 2, "name": "Bottom", "type": 1}], "electricalLayerCount": 2,)";
  text += " \"components\": [\n";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const Part& p = parts[i];
    // The comma goes before each part but the first, because JSON allows none after the last.
    if (i > 0) text += ",\n";
    text += "{\"name\": " + quotedJson(p.name) + ", \"decal\": " + quotedJson(p.footprint);
    // A value "10K" in footprint "R0603" gives the Comment "10K-R0603", so parts of one value in
    // different footprints get different part types.
    text += ", \"attributes\": [[\"Value\", " + quotedJson(p.value) + "], [\"Comment\", " +
            quotedJson(QByteArray(p.value) + '-' + p.footprint) + "]]";
    text += ", \"layer\": " + QByteArray(p.bottom ? "2" : "1");
    text += ", \"x\": " + QByteArray::number(p.x) + ", \"y\": " + QByteArray::number(p.y);
    // The centre lies off the origin: a part at 100, 200 has its centre at 102.5, 198.75. A reader
    // that mixed up the two points would give other coordinates.
    text += ", \"centerX\": " + QByteArray::number(p.x + 2.5) +
            ", \"centerY\": " + QByteArray::number(p.y - 1.25);
    // Turns by position in the list: 0, 90, 180, 270, then 0 again for the fifth part.
    text += ", \"orientation\": " + QByteArray::number((i % 4) * 90);
    text += QByteArray(", \"smd\": ") + (p.smd ? "true" : "false");
    text += R"(, "pins": [{"name": "1"}, {"name": "2"}]})";
  }
  text += "],\n \"jumpers\": [";
  for (int k = 1; k <= kJumpers; ++k) {
    if (k > 1) text += ", ";
    // The remainder is taken before the multiplication, so lengths run from 200 to 500 in steps of
    // 50: JMP1 has 250, JMP6 has 500, JMP7 is back at 200.
    text += "{\"name\": \"JMP" + QByteArray::number(k) +
            "\", \"length\": " + QByteArray::number(200 + k % 7 * 50) + "}";
  }
  text += "]}\n";
  return text;
}

// The same parts, and the jumpers as parts, as a Protel netlist.
QByteArray netlistFile(const std::vector<Part>& parts) {
  QByteArray text;
  text.reserve(static_cast<qsizetype>(parts.size()) * 40);
  const auto block = [&](const QByteArray& name, const QByteArray& footprint,
                         const QByteArray& value) {
    // One part is a bracketed block of name, footprint and value, then three blank lines, every
    // line ended by CR LF.
    text += "[\r\n" + name + "\r\n" + footprint + "\r\n" + value + "\r\n\r\n\r\n\r\n]\r\n";
  };
  for (const Part& p : parts) block(p.name, p.footprint, p.value);
  for (int k = 1; k <= kJumpers; ++k) {
    // Must stay the same formula as in boardFile, or the two sources no longer describe the same
    // jumpers.
    const QByteArray length = QByteArray::number(200 + k % 7 * 50);
    // A netlist has no jumper records, so the length stands in for both footprint and value: JMP1
    // is written with 250 twice.
    block("JMP" + QByteArray::number(k), length, length);
  }
  return text;
}

double seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// A total of 0 means that nothing has been timed yet; keepBest relies on this.
struct Timing {
  double reader = 0;
  double conversion = 0;
  double total() const { return reader + conversion; }
};

// The best run of each kind, by its total.
void keepBest(Timing& best, const Timing& run) {
  // The run is kept whole, so reader and conversion in the table come from one and the same run
  // and add up to its total.
  if (best.total() == 0 || run.total() < best.total()) best = run;
}

// Both runs as the user makes them: the same settings, the spreadsheet started by Create.
struct Run {
  // Must stay declared above desktop: members are built in the order of declaration, and desktop's
  // factories take a reference to prompts. Destruction goes the other way, so desktop is gone
  // before the prompts it was given.
  ui::ScriptedPrompts prompts;
  MapSettings settings;
  handover::ToolState tool;
  builtin::BuiltinDesktop desktop;

  Run() : desktop(factories(prompts)) {
    settings.values[Setting::ConvertPartAttribute] = QStringLiteral("是");
  }

  static builtin::BuiltinDesktop::Factories factories(ui::Prompts& prompts) {
    builtin::BuiltinDesktop::Factories result = builtin::builtinFactories(prompts);
    result.textViewer = nullptr;  // the files are written; no window shows them
    return result;
  }

  // Create's own steps, the reader and then the conversion, timed each.
  Timing create(const QString& source) {
    tool.source = source;
    command::CommandContext ctx{desktop, prompts, settings};
    Timing timing;
    const auto start = std::chrono::steady_clock::now();
    tool.allowConversion();
    // A refusal returns zero for both times. The callers therefore judge success by the sheets of
    // the report workbook, not by the timing.
    if (!readers::dispatchCreateReader(ctx, tool)) return timing;
    timing.reader = seconds(start);
    const auto converting = std::chrono::steady_clock::now();
    // A skipped conversion would show as almost no time; createFromBoard counts such a run as
    // unfinished.
    if (!tool.conversionSkipped()) convert::转换(ctx, tool);
    timing.conversion = seconds(converting);
    return timing;
  }

  // Sheets of the report workbook; 0 when Create left none.
  int reportSheets() const {
    const auto& app = desktop.runningSpreadsheet();
    if (!app || !app->activeWorkbook()) return 0;
    return app->activeWorkbook()->sheets()->count();
  }
};

// The best of a few runs of each, taken in turns, so that a busy machine weighs on both alike.
constexpr int kRounds = 5;
// Filled by the benchmark and read afterwards by reportVerdict, which takes no arguments. finished
// is only ever narrowed, so one failed Create in any round fails the whole program.
Timing withFiles;
Timing withoutFiles;
Timing fromNetlist;
bool finished = true;

Timing createFromBoard(const QString& board, bool placementFiles, const QString& home) {
  Run layout;
  // Starting the program and opening the board happen before create() starts its clock, so loading
  // the design file is not part of the result.
  const auto pads = builtin::startBuiltinPads(automation::PadsProgram::Layout);
  builtin::openBuiltinDesign(*pads, board);
  layout.desktop.setRunningPads(automation::PadsProgram::Layout, pads);
  // The answers are queued ahead in the order they will be used: three Yes to have the files
  // written, or a single No to decline them, and then one empty input. A question added to Create
  // needs its answer here as well.
  const int yes = placementFiles ? 3 : 0;
  for (int i = 0; i < yes; ++i) layout.prompts.queueAnswer(ui::Answer::Yes);
  if (!placementFiles) layout.prompts.queueAnswer(ui::Answer::No);
  layout.prompts.queueInput(QString());
  // Rounds alternate between writing and declining the files in the same home folder. Without
  // this, the report.csv of the round before would make a declined run look as if it had written
  // one.
  QFile::remove(home + QStringLiteral("/report.csv"));
  const Timing timing = layout.create(QStringLiteral("Layout"));
  // The file check works both ways: report.csv must be there when the files were accepted and must
  // be missing when they were declined.
  finished = finished && layout.reportSheets() == 3 && !layout.tool.conversionSkipped() &&
             QFile::exists(home + QStringLiteral("/report.csv")) == placementFiles;
  return timing;
}

Timing createFromNetlist(const QString& netlist) {
  Run run;
  run.prompts.queueFile(netlist, netlist);
  run.prompts.queueInput(QString());
  const Timing timing = run.create(QStringLiteral("Protel99se"));
  finished = finished && run.reportSheets() == 3;
  return timing;
}

void BM_CreateFromLayout(benchmark::State& state) {
  QTemporaryDir folder;
  const QString home = folder.filePath(QStringLiteral("home"));
  // Set before the first Create, and it has to name the same folder in which createFromBoard looks
  // for report.csv.
  qputenv("PARTWRIGHT_HOME", home.toUtf8());
  const std::vector<Part> parts = makeParts();
  const QString board = folder.filePath(QStringLiteral("bench.pcb"));
  const QString netlist = folder.filePath(QStringLiteral("bench.net"));
  writeFile(board, boardFile(parts));
  writeFile(netlist, netlistFile(parts));

  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      keepBest(withFiles, createFromBoard(board, true, home));
      keepBest(withoutFiles, createFromBoard(board, false, home));
      keepBest(fromNetlist, createFromNetlist(netlist));
    }
    // Only the board with the files declined becomes the benchmark's own time; the other two
    // appear as counters.
    state.SetIterationTime(withoutFiles.total());
    state.counters["with_files_s"] = withFiles.total();
    state.counters["netlist_s"] = fromNetlist.total();
    state.counters["ratio"] = withoutFiles.total() / fromNetlist.total();
  }
  // The folder is deleted on return, so the variable must not go on naming it.
  qunsetenv("PARTWRIGHT_HOME");
}
// One iteration is enough because the rounds are inside it. Without UseManualTime the value given
// to SetIterationTime would not be the time reported.
BENCHMARK(BM_CreateFromLayout)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void printRun(const char* what, const Timing& run) {
  // The last column is relative to the netlist, whose own row therefore reads 1.00.
  std::printf("%-40s %8.3f %8.3f %8.3f %7.2f\n", what, run.reader, run.conversion, run.total(),
              run.total() / fromNetlist.total());
}

bool reportVerdict() {
  const double ratio = withoutFiles.total() / fromNetlist.total();
  std::printf("\n%d parts and %d jumpers, best of %d runs each, in seconds\n", kParts, kJumpers,
              kRounds);
  std::printf("%-40s %8s %8s %8s %7s\n", "", "reader", "convert", "total", "ratio");
  printRun("netlist", fromNetlist);
  printRun("board, placement files declined", withoutFiles);
  printRun("board with report.txt and report.csv", withFiles);
  std::printf("ratio %.2f (target <= %.1f, placement files declined)\n", ratio, kTarget);
  if (!finished) std::printf("a Create did not finish its report workbook\n");
  // A netlist at 2.0 s and a board at 2.8 s give 1.40 and pass; 3.1 s gives 1.55 and fails. If the
  // benchmark was filtered out, 0 / 0 is not a number, the comparison is false and the verdict is
  // FAIL.
  const bool ok = finished && ratio <= kTarget;
  std::printf("%s\n", ok ? "PASS" : "FAIL");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  return partwright::bench::runWithVerdict(argc, argv, reportVerdict);
}
