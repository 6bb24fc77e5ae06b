// Calendar throughput: civil -> Hebrew conversion and the Hebrew date text
// over every day of 1900..2200; the day records of the years of the tables.
// Each prints its wall and CPU time and the process's peak memory.
#include <benchmark/benchmark.h>

#include "bench_timing.h"
#include "calendar/hdater.h"
#include "calendar/hebrew_numerals.h"
#include "calendar/hebrew_year.h"

namespace tov {
namespace {

const int kFirstDay = FixedFromGregorian(1900, 1, 1);
const int kLastDay = FixedFromGregorian(2200, 12, 31);

// Time per item as a counter that prints like "42n" (ns) or "15u" (us), and the peak memory.
void ReportPerItem(benchmark::State& state, const char* name, int64_t itemsPerIteration) {
  state.counters["peak_MiB"] = static_cast<double>(PeakKiB()) / 1024.0;
  const int64_t items = itemsPerIteration * static_cast<int64_t>(state.iterations());
  state.SetItemsProcessed(items);
  state.counters[name] = benchmark::Counter(static_cast<double>(items),
                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Runs `use` on the Hebrew date of every civil day of the range.
template <typename Use>
void EveryDay(benchmark::State& state, Use use) {
  for (auto _ : state) {
    for (int n = kFirstDay; n <= kLastDay; ++n) {
      int y, m, d, hy, hm, hd;
      GregorianFromFixed(n, y, m, d);
      GregorianToHebrew(y, m, d, hy, hm, hd);
      use(hy, hm, hd);
    }
  }
  ReportPerItem(state, "time_per_day", kLastDay - kFirstDay + 1);
}

void BM_CivilToHebrewEveryDay(benchmark::State& state) {
  EveryDay(state, [](int hy, int hm, int hd) { benchmark::DoNotOptimize(hy + hm + hd); });
}
BENCHMARK(BM_CivilToHebrewEveryDay)->Unit(benchmark::kMillisecond);

void BM_HebrewDateTextEveryDay(benchmark::State& state) {
  EveryDay(state, [](int hy, int hm, int hd) {
    std::string text = FormatHebrewDate(static_cast<uint8_t>(hd), static_cast<uint8_t>(hm),
                                        static_cast<uint16_t>(hy));
    benchmark::DoNotOptimize(text.data());
  });
}
BENCHMARK(BM_HebrewDateTextEveryDay)->Unit(benchmark::kMillisecond);

// The hundred years of the built-in tables; time_per_year prints as "..u" (us).
void BM_BuildHebrewYear5786To5885(benchmark::State& state) {
  THDateArray days;
  for (auto _ : state) {
    for (int year = 5786; year <= 5885; ++year) {
      BuildHebrewYear(static_cast<uint16_t>(year), days);
      benchmark::DoNotOptimize(days.data());
    }
  }
  ReportPerItem(state, "time_per_year", 100);
}
BENCHMARK(BM_BuildHebrewYear5786To5885)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tov

BENCHMARK_MAIN();
