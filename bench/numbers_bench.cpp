// The cost of the number and character readings. The telephone reading and
// the QQ pairing open one reference file each; the QQ and other-number
// readings are compiled in; the Zhuge report counts the strokes of three
// characters and reads one sign. Targets: each reading under 200 µs, the
// Zhuge report under 1 ms.

#include <benchmark/benchmark.h>

#include "app/report_document.h"
#include "numbers/digit_reading.h"
#include "numbers/number_81_reading.h"
#include "numbers/qq_pairing.h"
#include "numbers/zhuge.h"
#include "refdata/reference_store.h"

namespace kelvara {
namespace {

const ReferenceStore& Store() {
  static const ReferenceStore store = ReferenceStore::BesideExecutable();
  return store;
}

void BM_TelephoneReading(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ReadDigitString(Store(), DigitReadingKind::kTelephone, "13912345678"));
  }
}
BENCHMARK(BM_TelephoneReading)->Unit(benchmark::kMicrosecond);

void BM_QQNumberReading(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ReadDigitString(Store(), DigitReadingKind::kQQ, "1234567890"));
  }
}
BENCHMARK(BM_QQNumberReading)->Unit(benchmark::kMicrosecond);

// The longest number the other-number reading takes.
void BM_OtherNumberReading(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadDigitString(Store(), DigitReadingKind::kOther,
                                             "9223372036854775807"));
  }
}
BENCHMARK(BM_OtherNumberReading)->Unit(benchmark::kMicrosecond);

void BM_QQPairText(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(QQPairText(Store(), "1234567890", "987654321"));
  }
}
BENCHMARK(BM_QQPairText)->Unit(benchmark::kMicrosecond);

void BM_ZhugeText(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ZhugeText(Store(), "鑫", "龍", "天", ZhugeField::kText));
  }
}
BENCHMARK(BM_ZhugeText)->Unit(benchmark::kMicrosecond);

// Characters of many strokes: most of the stroke lists are scanned.
void BM_ZhugeReport(benchmark::State& state) {
  ReportDocument document;
  for (auto _ : state) {
    ZhugeReport(Store(), "鑫龍馨", document);
    benchmark::DoNotOptimize(document.lines().data());
  }
}
BENCHMARK(BM_ZhugeReport)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvara
