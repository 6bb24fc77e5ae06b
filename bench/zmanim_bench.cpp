// The day-times engine: every built-in place for every day of the Hebrew
// year 5786, beside its floor, the bare sun maths it stands on: the sun's
// position of each place-day and the 32 sun times at an altitude that the
// engine's record asks for, with nothing else.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench_timing.h"
#include "calendar/hdater.h"
#include "zmanim/compute_day_info.h"
#include "zmanim/places.h"
#include "zmanim/rules.h"
#include "zmanim/sun_altitudes.h"

namespace tov {
namespace {

// The altitudes of the record's sun times, morning and evening, as the engine asks for them.
constexpr double kRises[] = {kSunriseAltitude,   kSunriseAltitude,   kTrueSunriseAltitude,   kAlot1975Altitude,
                             kAlot16013Altitude, kAlot120Altitude,   kAlotChabadAltitude,    -10.5,
                             -11.5,              kMisheyakirChabadAltitude, kMisheyakir95Altitude, kMisheyakir118Altitude,
                             kAlot1975Altitude};
constexpr double kSets[] = {kSunriseAltitude,       kTrueSunriseAltitude, kSunriseAltitude,   kAlot1975Altitude,
                            kTzeit85Altitude,       kTzeit9Altitude,      kTzeit49Altitude,   kTzeit46Altitude,
                            kTzeitChabadAltitude,   kTzeit70833Altitude,  kTzeit645Altitude,  kTzeitGeonimAltitude,
                            kTzeit63Altitude,       kTzeit683Altitude,    kTzeit583Altitude,  kLateSunsetAltitude,
                            kTzeitChazonIshAltitude, kRabbenuTamAltitude, kAlot16013Altitude};

struct Year {
  std::vector<TPlaceRec> places;
  int first, last;
};

void Engine(const Year& y) {
  for (const TPlaceRec& place : y.places)
    for (int day = y.first; day < y.last; ++day) {
      TDayInfo info = ComputeDayInfo(place, day);
      benchmark::DoNotOptimize(info);
    }
}

void SunMaths(const Year& y) {
  for (const TPlaceRec& place : y.places)
    for (int day = y.first; day < y.last; ++day) {
      const TDaySun sun = DaySunOf(place, day);
      double sum = 0;
      for (double a : kRises) sum += sun.Rise(a);
      for (double a : kSets) sum += sun.Set(a);
      benchmark::DoNotOptimize(sum);
    }
}

}  // namespace
}  // namespace tov

int main() {
  using namespace tov;
  Year year;
  year.places = DefaultPlaces();
  year.first = SerialFromFixed(HebrewNewYearFixed(5786));  // 23 Sep 2025
  year.last = SerialFromFixed(HebrewNewYearFixed(5787));   // 12 Sep 2026, excluded
  const long placeDays = static_cast<long>(year.places.size()) * (year.last - year.first);
  std::printf("day times of %zu places x %d days of 5786 (%ld place-days), medians of 7:\n", year.places.size(),
              year.last - year.first, placeDays);
  CompareWithFloor("the engine's records", [&] { Engine(year); }, "the bare sun maths", [&] { SunMaths(year); }, 7);
}
