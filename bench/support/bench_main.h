#pragma once

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cmath>
#include <cstdio>

namespace partwright::bench {

// Runs the benchmarks the command line names, without windows, then prints VERDICT's judgement of
// the figures; the exit status is the verdict.
inline int runWithVerdict(int argc, char** argv, bool (*verdict)()) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return verdict() ? 0 : 1;
}

// One run's figures: the measured time is COMMAND's; the reference and the ratio are shown beside
// it.
inline void recordRun(benchmark::State& state, double command, double reference) {
  state.SetIterationTime(command);
  state.counters["reference_s"] = reference;
  state.counters["ratio"] = command / reference;
}

// The cost per part may grow from PREVIOUS_N parts to N parts by at most the factor n log n gives
// it, with 25% allowance for noise. Prints the step.
inline bool costGrowthAllowed(int previousN, double previousSeconds, int n, double seconds) {
  const double growth = (seconds / n) / (previousSeconds / previousN);
  const double allowed = std::log(static_cast<double>(n)) / std::log(previousN) * 1.25;
  std::printf("%10s cost per part x%.2f from %d (allowed x%.2f)\n", "", growth, previousN, allowed);
  return growth <= allowed;
}

}  // namespace partwright::bench
