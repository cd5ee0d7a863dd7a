// The part/decal browser on a board of 100,000 parts open in the built-in PADS Layout: "Loading"
// (the decals listed) and one keystroke's live lookup, each against walking the board's
// components once (every part and its name, through automation) in the same run.
// Targets: "Loading" at most 3x one walk; a keystroke's lookup at most 1x one walk.

#include "../tests/common/map_settings.h"
#include "automation/pads/pads.h"
#include "automation/pads_program.h"
#include "builtin/builtin_desktop.h"
#include "builtin/builtin_programs.h"
#include "padstools/decal_window.h"
#include "padstools/search_box.h"
#include "ui/command_runner.h"
#include "ui/scripted_prompts.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace partwright;

constexpr int kParts = 100000;
constexpr int kRounds = 3;
constexpr double kLoadTarget = 3.0;
constexpr double kKeystrokeTarget = 1.0;

// The entries must stay distinct: their number is also the length expected of the list after
// "Loading".
const char* const kDecals[] = {"R0402", "R0603",  "R0805",   "C0402", "C0603",  "C0805", "SOT23",
                               "SOIC8", "LQFP48", "TSSOP16", "SMA",   "SOD123", "HDR",   "USB"};

QByteArray boardFile() {
  QByteArray text;
  text.reserve(kParts * 160);
  text += R"({"format": "partwright-design", "version": 1, "kind": "board", "name": "bench.pcb",)";
  text += R"( "layers": [{"number": 1, "name": "Top", "type": 1},)";
  text += R"( {"number": 2, "name": "Bottom", "type": 1}], "electricalLayerCount": 2,)";
  text += " \"components\": [\n";
  for (int i = 0; i < kParts; ++i) {
    if (i > 0) text += ",\n";
    const QByteArray decal = kDecals[i % std::size(kDecals)];
    // Everything follows from i, with no random numbers. For i = 1234 the part is P1235 with decal
    // R0805, value 70K, layer 1, at x 23400 and y 100. The parts form a grid of 1000 columns and
    // 100 rows.
    text += "{\"name\": \"P" + QByteArray::number(i + 1) + "\", \"decal\": \"" + decal +
            "\", \"attributes\": [[\"Value\", \"" + QByteArray::number(i % 97) +
            "K\"]], \"layer\": " + (i % 3 == 0 ? "2" : "1") +
            ", \"x\": " + QByteArray::number(i % 1000 * 100) +
            ", \"y\": " + QByteArray::number(i / 1000 * 100) + "}";
  }
  text += "]}\n";
  return text;
}

double seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// 0 stands for no run yet; without that case the minimum would stay at 0 for good.
double best(double kept, double run) { return kept == 0 ? run : std::min(kept, run); }

double walkSeconds = 0;
double loadSeconds = 0;
double keystrokeSeconds = 0;
bool listed = true;

void BM_DecalBrowser(benchmark::State& state) {
  QTemporaryDir folder;
  const QString board = folder.filePath(QStringLiteral("bench.pcb"));
  {
    // The inner block closes the file at its end, so all buffered bytes are written before the
    // board is opened below.
    QFile file(board);
    const QByteArray bytes = boardFile();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) std::exit(1);
  }
  ui::ScriptedPrompts prompts;
  MapSettings settings;
  builtin::BuiltinDesktop desktop(builtin::builtinFactories(prompts));
  const auto pads = builtin::startBuiltinPads(automation::PadsProgram::Layout);
  builtin::openBuiltinDesign(*pads, board);
  desktop.setRunningPads(automation::PadsProgram::Layout, pads);
  ui::CommandRunner runner(prompts, [] {});
  // Declared after the runner, desktop, prompts and settings it is given, so it is destroyed
  // before them.
  padstools::Decal window(runner, {desktop, prompts, settings}, {});

  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      auto start = std::chrono::steady_clock::now();
      {
        // The yardstick for both targets. Items count from 1, and the summed name lengths are
        // handed to DoNotOptimize so that the walk can't be dropped as unused.
        const auto parts = pads->activeDocument()->components();
        const int n = parts->count();
        qsizetype length = 0;
        for (int k = 1; k <= n; ++k) length += parts->item(k)->name().size();
        benchmark::DoNotOptimize(length);
      }
      walkSeconds = best(walkSeconds, seconds(start));

      window.Combo2->setEditText(QStringLiteral("Layout"));
      start = std::chrono::steady_clock::now();
      // click() emits its signal before it returns, so the work of slots connected directly falls
      // inside the measured time.
      window.Command1->click();
      loadSeconds = best(loadSeconds, seconds(start));
      // A fast but incomplete load must not pass: the list has to hold 14 decals and the counter
      // has to read 100000.
      listed = listed && window.List4->count() == static_cast<int>(std::size(kDecals)) &&
               window.Text1->text() == QString::number(kParts);

      // The lookup runs from the schematic's side into the board, on one typed character.
      window.Combo2->setEditText(QStringLiteral("Logic"));
      window.Check1->setChecked(true);
      // Puts the text one character short before the clock starts, so the timed change is exactly
      // one keystroke. It also matters from the second round on, when the field still holds
      // P77777: setting an equal text emits no change signal, and nothing would be looked up.
      window.Text3->setText(QStringLiteral("P7777"));
      start = std::chrono::steady_clock::now();
      window.Text3->setText(QStringLiteral("P77777"));
      keystrokeSeconds = best(keystrokeSeconds, seconds(start));
      // Switched off again so that the next round's "Loading" is timed with the box unchecked,
      // like the first.
      window.Check1->setChecked(false);
    }
    state.SetIterationTime(loadSeconds);
    state.counters["walk_s"] = walkSeconds;
    state.counters["keystroke_s"] = keystrokeSeconds;
  }
}
BENCHMARK(BM_DecalBrowser)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

bool reportVerdict() {
  const double load = loadSeconds / walkSeconds;
  const double keystroke = keystrokeSeconds / walkSeconds;
  std::printf("\n%d parts, best of %d runs each, in seconds\n", kParts, kRounds);
  std::printf("%-36s %10.4f\n", "one walk of the components", walkSeconds);
  std::printf("%-36s %10.4f  ratio %.3f (target <= %.1f)\n", "\"Loading\"", loadSeconds, load,
              kLoadTarget);
  std::printf("%-36s %10.4f  ratio %.3f (target <= %.1f)\n", "one keystroke's live lookup",
              keystrokeSeconds, keystroke, kKeystrokeTarget);
  if (!listed) std::printf("\"Loading\" did not list every decal and count every part\n");
  // With a walk of 0.020 s, a load of 0.050 s is 2.5 and passes, while a lookup of 0.030 s is 1.5
  // and fails. If the benchmark did not run, both ratios are 0 / 0 and fail their comparisons.
  const bool ok = listed && load <= kLoadTarget && keystroke <= kKeystrokeTarget;
  std::printf("%s\n", ok ? "PASS" : "FAIL");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt reads the platform name while QApplication is being constructed, so this has to come first.
  // With offscreen the widgets work without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return reportVerdict() ? 0 : 1;
}
