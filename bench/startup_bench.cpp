// Whole-process start-up of the window program: from exec to the main window
// shown and the event loop idle (the program leaves at once when
// KELVARA_QUIT_WHEN_IDLE is set), with the peak memory of the process.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "process_run.h"

namespace {

void BM_StartUpToIdleWindow(benchmark::State& state) {
  const std::string program = KELVARA_BIN_DIR "/kelvara";
  long peak_kib = 0;
  for (auto _ : state) {
    // QT_QPA_PLATFORM only when the caller has not chosen one.
    std::vector<std::pair<std::string, std::string>> environment = {
        {"KELVARA_QUIT_WHEN_IDLE", "1"}};
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
      environment.emplace_back("QT_QPA_PLATFORM", "offscreen");
    }
    const kelvara::bench::ProcessRun run =
        kelvara::bench::RunProcess(program, {}, environment);
    if (!run.succeeded) {
      state.SkipWithError("the program did not start and quit cleanly");
      break;
    }
    state.SetIterationTime(run.wall_seconds);
    peak_kib = std::max(peak_kib, run.peak_kib);
  }
  state.counters["peak_MiB"] = static_cast<double>(peak_kib) / 1024.0;
}
BENCHMARK(BM_StartUpToIdleWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
