#include "export/derived_times.h"

#include <gtest/gtest.h>

#include "zmanim/day_info_record.h"

namespace tov {
namespace {

constexpr double kMs = 1.0 / 86400000.0;

TDateTime At(int h, int m, int s = 0, int ms = 0) { return EncodeTime(h, m, s, ms); }

TEST(DerivedTimes, FoldAndMinutes) {
  const TDateTime day = EncodeDate(2025, 12, 3);
  EXPECT_NEAR(FoldPastNoon(day + At(13, 5, 10)), day + At(1, 5, 10), kMs);
  EXPECT_EQ(FoldPastNoon(day + At(11, 59, 59, 999)), day + At(11, 59, 59, 999));
  EXPECT_NEAR(FoldPastNoon(day + At(12, 0)), day, kMs);
  EXPECT_NEAR(FoldPastNoon(At(23, 59, 1, 250)), At(11, 59, 1, 250), kMs);
  EXPECT_NEAR(MinutesBetween(At(10, 30), At(10, 0)), 30.0, 1e-9);
  EXPECT_NEAR(MinutesBetween(At(10, 0), At(10, 1, 30)), -1.5, 1e-9);
  EXPECT_NEAR(MinutesBetween(EncodeDate(2025, 1, 2), EncodeDate(2025, 1, 1) + At(23, 0)), 60, 1e-6);
}

// A day's record as DayInfoForPlace leaves it: the margin fields hold their
// time of day only, the others their date. `m` is the margin already applied.
TDayInfo Record(int day, int m) {
  TDayInfo i;
  i.Alot1975 = At(4, 0 + m);
  i.Alot16013 = At(4, 20 + m);
  i.Misheyakir = At(5, 0 + m);
  i.MisheyakirStrict = At(5, 6 + m);
  i.Netz = At(5, 40 + m);
  i.ShemaMga = At(8, 0) - m / 1440.0;
  i.TefilaMga = At(9, 0) - m / 1440.0;
  i.AlotSephardi = day + At(4, 30);
  return i;
}

// By hand from the record above; each row's comment says how.
TEST(DerivedTimes, ValuesAndMarginsByHand) {
  const int even = 45994, odd = 45995;
  struct Case {
    const char* name;
    int day, m;
    TDateTime ks_mga_b, misheyakir_s, ks_mga_s, ks_gra_s, st_mga_b;
  } cases[] = {
      // Half the dawns' 20 minutes; 6 minutes of misheyakir after the Sephardi
      // dawn; half of 30 minutes; 100 minutes / 2.05; a third of 20 minutes.
      {"margin 0, even day", even, 0, At(8, 10), At(4, 36), At(8, 15),
       At(8, 48) + (100 / 2.05 - 48) / 1440, At(9, 6, 40)},
      {"margin 0, odd day", odd, 0, At(8, 10), At(4, 36), At(8, 15),
       At(8, 48) + (100 / 2.05 - 48) / 1440, At(9, 6, 40)},
      // Alot1975 is 5 minutes later with the margin, AlotSephardi is not:
      // half of that comes off KSMgaSefaradi besides its two margins.
      {"margin 5", odd, 5, At(8, 5), At(4, 41), At(8, 15) - 12.5 / 1440,
       At(8, 38) + (100 / 2.05 - 48) / 1440, At(8, 56, 40)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TDayInfo info = Record(c.day, c.m);
    EXPECT_NEAR(KSMgaB(info), c.ks_mga_b, kMs);
    EXPECT_NEAR(MisheyakirSefaradim(info, c.m), c.misheyakir_s, kMs);
    EXPECT_NEAR(KSMgaSefaradi(info, c.m), c.ks_mga_s, kMs);
    EXPECT_NEAR(KSGraSefaradi(info, c.m), c.ks_gra_s, kMs);
    EXPECT_NEAR(STMgaB(info, c.m), c.st_mga_b, kMs);
  }
}

// With the same record, a margin of 5 makes KSMgaB 5 minutes earlier (through
// its base), STMgaB and the two Sephardi Shema times 10 (their base and their
// own), and the Sephardi misheyakir 5 minutes later.
TEST(DerivedTimes, MarginCountsOnceOrTwice) {
  TDayInfo base = Record(45995, 0);
  TDayInfo shifted = base;
  for (double* f : {&shifted.ShemaMga, &shifted.TefilaMga}) *f -= 5 / 1440.0;
  const double minute = 1 / 1440.0;
  EXPECT_NEAR(KSMgaB(shifted), KSMgaB(base) - 5 * minute, kMs);
  EXPECT_NEAR(STMgaB(shifted, 5), STMgaB(base, 0) - 10 * minute, kMs);
  EXPECT_NEAR(KSMgaSefaradi(shifted, 5), KSMgaSefaradi(base, 0) - 10 * minute, kMs);
  EXPECT_NEAR(KSGraSefaradi(shifted, 5), KSGraSefaradi(base, 0) - 10 * minute, kMs);
  EXPECT_NEAR(MisheyakirSefaradim(shifted, 5), MisheyakirSefaradim(base, 0) + 5 * minute, kMs);
}

}  // namespace
}  // namespace tov
