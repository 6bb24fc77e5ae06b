// Day-table study cycles: the one-time generation of the nine tables (timed
// once, as at start-up, before the benchmarks), then every lookup for every
// day of the tables, each with its wall and CPU time and the peak memory.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "bench_timing.h"
#include "learning/bavli_daf.h"
#include "learning/bavli_weekly.h"
#include "learning/halacha_yomit.h"
#include "learning/mishna_perek.h"
#include "learning/mishna_yomit.h"
#include "learning/nach_yomi.h"
#include "learning/study_table.h"
#include "learning/tanach_yomi.h"
#include "learning/yerushalmi_daf.h"
#include "learning/yerushalmi_oz.h"

namespace tov {
namespace {

using Lookup = std::string (*)(TDateTime);

struct Member {
  const char* name;
  Lookup lookup;
};
constexpr Member kMembers[] = {
    {"GetYerushalmiDaf", GetYerushalmiDaf}, {"GetMishnaYomit", GetMishnaYomit},
    {"GetTanachYomi", GetTanachYomi},       {"GetNachYomi", GetNachYomi},
    {"GetYerushalmiOz", GetYerushalmiOz},   {"GetMishnaPerek", GetMishnaPerek},
    {"GetBavliDaf", GetBavliDaf},           {"GetBavliWeekly", GetBavliWeekly},
    {"GetHalachaYomit", GetHalachaYomit},
};

// The first lookup of each cycle generates its table.
void TimeGeneration() {
  double wall = 0, cpu = 0;
  for (const Member& m : kMembers) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuMilliseconds();
    benchmark::DoNotOptimize(m.lookup(kStudyFirstSerial));
    const double w = Milliseconds(start), c = CpuMilliseconds() - cpuStart;
    wall += w;
    cpu += c;
    std::printf("generation %-18s wall %8.3f ms  cpu %8.3f ms\n", m.name, w, c);
  }
  std::printf("generation %-18s wall %8.3f ms  cpu %8.3f ms  peak %.1f MiB\n", "all nine", wall, cpu,
              PeakKiB() / 1024.0);
}

// Time per lookup as a counter that prints like "42n" (ns), and the peak memory.
void ReportPerLookup(benchmark::State& state, int64_t lookupsPerIteration) {
  state.counters["peak_MiB"] = static_cast<double>(PeakKiB()) / 1024.0;
  const int64_t items = lookupsPerIteration * static_cast<int64_t>(state.iterations());
  state.SetItemsProcessed(items);
  state.counters["time_per_lookup"] = benchmark::Counter(
      static_cast<double>(items), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Lookup(benchmark::State& state, Lookup lookup) {
  std::string text;
  for (auto _ : state) {
    for (int serial = kStudyFirstSerial; serial <= kStudyLastSerial; ++serial) {
      text = lookup(serial);
      benchmark::DoNotOptimize(text.data());
    }
  }
  ReportPerLookup(state, kStudyDays);
}

void BM_AllNine(benchmark::State& state) {
  std::string text;
  for (auto _ : state) {
    for (int serial = kStudyFirstSerial; serial <= kStudyLastSerial; ++serial)
      for (const Member& m : kMembers) {
        text = m.lookup(serial);
        benchmark::DoNotOptimize(text.data());
      }
  }
  ReportPerLookup(state, static_cast<int64_t>(kStudyDays) * std::size(kMembers));
}

}  // namespace
}  // namespace tov

int main(int argc, char** argv) {
  tov::TimeGeneration();
  for (const tov::Member& m : tov::kMembers)
    benchmark::RegisterBenchmark(m.name, tov::BM_Lookup, m.lookup)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("AllNine", tov::BM_AllNine)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
