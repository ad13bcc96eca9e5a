// The almanac: expanding the rows at build time (target under 3 s), one day's
// lookup (under 100 µs), a search over one year (under 20 ms), and the whole
// range printed by kelvara-cli as a process of its own.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "almanac/almanac.h"
#include "almanac/auspicious_days.h"
#include "process_run.h"
#include "refdata_builder.h"
#include "reference_schema.h"

namespace kelvara {
namespace {

namespace fs = std::filesystem;

const ReferenceStore& Store() {
  static const ReferenceStore store = ReferenceStore::BesideExecutable();
  return store;
}

// TarselBirth.dll from data/, its 73,049 almanac days expanded from the rule
// tables and the calendar (Tgcode.dll, which the expansion reads, is built
// once before).
void BM_BuildTarselBirthWithTheAlmanac(benchmark::State& state) {
  std::string pattern =
      (fs::temp_directory_path() / "kelvara-bench-XXXXXX").string();
  const fs::path out = mkdtemp(pattern.data());
  const fs::path data = fs::path(KELVARA_SOURCE_DIR) / "data";
  const refdata_build::FileDef* tarsel_birth = nullptr;
  for (const refdata_build::FileDef& file : refdata_build::ReferenceSchema()) {
    if (file.name == "Tgcode.dll") {
      refdata_build::BuildReferenceFile(file, data, out);
    }
    if (file.name == "TarselBirth.dll") tarsel_birth = &file;
  }
  for (auto _ : state) {
    refdata_build::BuildReferenceFile(*tarsel_birth, data, out);
  }
  state.counters["MiB"] =
      static_cast<double>(fs::file_size(out / "TarselBirth.dll")) / 1048576.0;
  fs::remove_all(out);
}
BENCHMARK(BM_BuildTarselBirthWithTheAlmanac)->Unit(benchmark::kMillisecond);

// One day's row, as the today panel and the almanac window read it; the day
// changes from one lookup to the next.
void BM_LookUpAlmanacDay(benchmark::State& state) {
  DateTime day = EncodeDate(1950, 1, 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(LookUpAlmanacDay(Store(), day));
    day = day < kLastAlmanacDay ? day + 37 : kFirstAlmanacDay;
  }
}
BENCHMARK(BM_LookUpAlmanacDay)->Unit(benchmark::kMicrosecond);

// The days of a year good for a wedding.
void BM_FindAuspiciousDaysOneYear(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindAuspiciousDays(
        Store(), "嫁娶", "", EncodeDate(2026, 1, 1), EncodeDate(2026, 12, 31)));
  }
}
BENCHMARK(BM_FindAuspiciousDaysOneYear)->Unit(benchmark::kMillisecond);

// Every row of the range in one lookup.
void BM_LookUpAlmanacDaysWholeRange(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        LookUpAlmanacDays(Store(), kFirstAlmanacDay, kLastAlmanacDay));
  }
}
BENCHMARK(BM_LookUpAlmanacDaysWholeRange)->Unit(benchmark::kMillisecond);

// `kelvara-cli almanac 1901-01-01 2100-12-31` from exec to exit, its 25 MB
// of lines written to /dev/null, with the process's CPU time and peak memory.
void BM_CliWholeRange(benchmark::State& state) {
  const std::string program = KELVARA_BIN_DIR "/kelvara-cli";
  double cpu_seconds = 0;
  long peak_kib = 0;
  for (auto _ : state) {
    const bench::ProcessRun run = bench::RunProcess(
        program, {"almanac", "1901-01-01", "2100-12-31"}, {}, /*quiet=*/true);
    if (!run.succeeded) {
      state.SkipWithError("kelvara-cli almanac failed");
      break;
    }
    state.SetIterationTime(run.wall_seconds);
    cpu_seconds += run.cpu_seconds;
    peak_kib = std::max(peak_kib, run.peak_kib);
  }
  state.counters["cpu_ms"] = benchmark::Counter(
      cpu_seconds * 1000.0, benchmark::Counter::kAvgIterations);
  state.counters["peak_MiB"] = static_cast<double>(peak_kib) / 1024.0;
}
BENCHMARK(BM_CliWholeRange)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvara
