// Day times of every built-in place for every day of the Hebrew year 5786.
#include <benchmark/benchmark.h>

#include <vector>

#include "calendar/hdater.h"
#include "zmanim/compute_day_info.h"
#include "zmanim/places.h"

namespace tov {
namespace {

void BM_ComputeDayInfoYear5786(benchmark::State& state) {
  const std::vector<TPlaceRec> places = DefaultPlaces();
  const int first = SerialFromFixed(HebrewNewYearFixed(5786));  // 23 Sep 2025
  const int last = SerialFromFixed(HebrewNewYearFixed(5787));   // 12 Sep 2026, excluded
  const long long placeDays = static_cast<long long>(places.size()) * (last - first);
  for (auto _ : state) {
    for (const TPlaceRec& record : places) {
      const TPlaceRec place = ResolvePlace(places, record.Name);
      for (int day = first; day < last; ++day) {
        TDayInfo info = ComputeDayInfo(place, day);
        benchmark::DoNotOptimize(info);
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * placeDays);
  // Seconds per place-day, printed with its unit prefix (e.g. "2.9us").
  state.counters["time_per_place_day"] = benchmark::Counter(
      static_cast<double>(placeDays),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["place_days"] = static_cast<double>(placeDays);
}
BENCHMARK(BM_ComputeDayInfoYear5786)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tov

BENCHMARK_MAIN();
