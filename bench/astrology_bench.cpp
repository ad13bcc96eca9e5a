// The cost of the constellation and pairing readings. The report makes six
// lookups in TarselFile.dll, each opening the file, running one statement
// and closing it again; a pairing is one such lookup (plus the decoding of
// the scrambled texts of the animal and blood-type kinds). Targets: the
// whole ConstellationReport under 2 ms, one pairing under 200 µs.

#include <benchmark/benchmark.h>

#include <string>

#include "app/birth_input.h"
#include "app/report_document.h"
#include "astrology/constellation_reading.h"
#include "astrology/fingerprint_reading.h"
#include "astrology/pairing_kinds.h"
#include "astrology/pairing_reading.h"
#include "base/datetime.h"
#include "refdata/reference_store.h"

namespace kelvara {
namespace {

const ReferenceStore& Store() {
  static const ReferenceStore store = ReferenceStore::BesideExecutable();
  return store;
}

void BM_ConstellationReport(benchmark::State& state) {
  BirthPanel panel;
  panel.surname = "王";
  panel.given_name = "小明";
  panel.month = "8";
  panel.day = "8";
  const BirthData birth = *ReadBirthData(panel, false).data;
  const DateTime today = EncodeDate(2024, 6, 1);
  ReportDocument document;
  for (auto _ : state) {
    ConstellationReport(Store(), birth, today, document);
    benchmark::DoNotOptimize(document.lines().data());
  }
}
BENCHMARK(BM_ConstellationReport)->Unit(benchmark::kMillisecond);

// One pairing of each kind: argument 0 constellation, 1 animal, 2 blood type.
void BM_Pairing(benchmark::State& state) {
  const PairingKindInfo& kind = PairingKinds()[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ReadPairing(Store(), kind, kind.entries[3], kind.entries[1]));
  }
  state.SetLabel(std::string(kind.table));
}
BENCHMARK(BM_Pairing)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_Fingerprint(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(FingerprintResultText(Store(), "ooxxo"));
  }
}
BENCHMARK(BM_Fingerprint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvara
