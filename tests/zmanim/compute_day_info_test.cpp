#include "zmanim/compute_day_info.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "zmanim/places.h"
#include "zmanim/rules.h"
#include "zmanim/sun.h"
#include "zmanim/timeops.h"

namespace tov {
namespace {

// Jerusalem as a new places file holds it.
TPlaceRec Jerusalem() { return DefaultPlaces()[0]; }

long long Hms(int h, int m, int s) { return h * 3600LL + m * 60 + s; }

// Seconds of a field after the day's midnight (past 24:00 for the next date).
long long SecondsOf(const TDayInfo& info, const TDayField& f, TDateTime day) {
  const double v = info.*f.Member;
  return std::llround((f.Kind == TDayFieldKind::DateTime ? v - day : v) * 86400.0);
}

TPlaceRec PlaceAt(std::string name, double lat, double lon, double elevation = 0) {
  TPlaceRec r;
  r.Name = std::move(name);
  r.Latitude = lat;
  r.Longitude = lon;
  r.Elevation = elevation;
  r.TimeZone = 2;
  r.CandleMinutes = 30;
  r.MisheyakirAngle = -11.5;
  r.StrictMisheyakirAngle = -10.5;
  r.UseElevation = true;
  return r;
}

TDayInfo Compute(const TPlaceRec& place, TDateTime date) { return ComputeDayInfo(place, date); }

// Jerusalem as a new places file holds it: the worked examples the day-time
// rules were given with, except MinchaGedola, by hand from the sun's transit.
TEST(DayTimesTest, JerusalemWorkedExamples) {
  struct Row {
    const char* field;
    long long jan1, jun21;  // zone 2 and zone 3
  };
  const Row rows[] = {
      {"Netz", Hms(6, 40, 24), Hms(5, 35, 24)},
      {"Shkia", Hms(16, 50, 19), Hms(19, 52, 4)},
      {"ShkiaSeaLevel", Hms(16, 45, 56), Hms(19, 47, 35)},
      {"HourGra", Hms(0, 50, 28), Hms(1, 11, 1)},
      {"HourMga", Hms(1, 6, 29), Hms(1, 29, 43)},
      {"ShemaMga", Hms(8, 23, 4), Hms(8, 11, 41)},
      {"ShemaGra", Hms(9, 11, 47), Hms(9, 8, 27)},
      {"TefilaGra", Hms(10, 2, 15), Hms(10, 19, 28)},
      {"Chatzot", Hms(11, 42, 0), Hms(12, 40, 0)},
      // By hand: the sun's transit (11:42:30.5 and 12:40:49.6, 720 - 4 * 35.235 - E
      // + 60 * zone minutes) plus the larger of 30 minutes and half HourGra.
      {"MinchaGedola", Hms(12, 12, 31), Hms(13, 16, 20)},
      {"MusafGra", Hms(12, 33, 5), Hms(13, 51, 57)},
      {"MinchaKetanaGra", Hms(14, 39, 30), Hms(16, 49, 46)},
      {"Plag", Hms(15, 42, 51), Hms(18, 18, 49)},
      {"PlagStrict", Hms(15, 58, 48), Hms(18, 36, 0)},
      {"CandleLighting", Hms(16, 10, 19), Hms(19, 12, 4)},
      {"Tzeit85", Hms(17, 25, 31), Hms(20, 29, 53)},
      {"ChatzotLayla", Hms(23, 44, 49), Hms(24, 43, 11)},
      {"AlotSephardi", Hms(5, 35, 53), Hms(4, 5, 57)},
      {"RabbenuTam72Zmani", Hms(17, 46, 56), Hms(21, 13, 15)},
      {"TefilaMgaSephardi", Hms(9, 39, 34), Hms(9, 48, 23)},
      {"PlagSephardi", Hms(15, 47, 0), Hms(18, 22, 57)},
      {"Watch1EndMga", Hms(20, 59, 0), Hms(24, 1, 0)},
  };
  const TDateTime jan1 = EncodeDate(2025, 1, 1), jun21 = EncodeDate(2025, 6, 21);
  const TDayInfo winter = Compute(Jerusalem(), jan1);
  const TDayInfo summer = Compute(Jerusalem(), jun21);
  EXPECT_EQ(winter.DateText, "01/01/2025");
  EXPECT_EQ(summer.DateText, "21/06/2025");
  for (const Row& r : rows) {
    SCOPED_TRACE(r.field);
    const TDayField* f = FindDayInfoField(r.field);
    ASSERT_NE(f, nullptr);
    EXPECT_NEAR(SecondsOf(winter, *f, jan1), r.jan1, 1);
    EXPECT_NEAR(SecondsOf(summer, *f, jun21), r.jun21, 1);
  }
}

// What every record holds, whatever the place and date: the kinds of the
// fields and the relations between them.
TEST(DayTimesTest, KindsAndInvariantsOverAYearOfPlaces) {
  const std::vector<TPlaceRec> places = DefaultPlaces();
  for (size_t p = 0; p < places.size(); p += 13) {
    for (TDateTime day = EncodeDate(2025, 9, 23); day < EncodeDate(2026, 9, 12); day += 17) {
      const TPlaceRec& place = places[p];
      SCOPED_TRACE(place.Name + " " + std::to_string(day));
      const TDayInfo info = Compute(place, day);
      for (const TDayField& f : DayInfoFields) {
        SCOPED_TRACE(f.Name);
        const double v = info.*f.Member;
        switch (f.Kind) {
          case TDayFieldKind::DateTime:
            EXPECT_GE(v, day);
            EXPECT_LT(v, day + 2);
            break;
          case TDayFieldKind::TimeOfDay:
            EXPECT_GT(v, 0);
            EXPECT_LT(v, 2);
            break;
          case TDayFieldKind::Duration:
            EXPECT_GT(v, 0.5 / 24);
            EXPECT_LT(v, 2.0 / 24);
            break;
        }
      }
      EXPECT_NEAR((info.Shkia - info.CandleLighting) * 1440, places[p].CandleMinutes, 1e-6);
      EXPECT_NEAR(info.Chatzot * 1440, std::round(info.Chatzot * 1440), 1e-6);
      EXPECT_EQ(info.Watch3EndGra, info.Netz + 1);
      EXPECT_EQ(info.ShabbatEnd, info.Tzeit85);
      EXPECT_EQ(info.PlagStrict, AddMinutesToTime(-7, PlagOn645Day(day, places[p].Latitude,
                                                                 places[p].Longitude,
                                                                 DayZone(2, day))));
      EXPECT_GE(info.MinchaGedola, info.Chatzot + 30.0 / 1440 - 1e-9);
      EXPECT_LT(info.Alot1975, info.Alot16013);
      EXPECT_LT(info.Netz, info.ShemaGra);
      EXPECT_LT(info.Plag, info.Shkia);
      EXPECT_LT(info.Shkia, info.ChatzotLayla);
      EXPECT_LT(info.ChatzotLayla, info.Netz + 1);
    }
  }
}

TEST(DayTimesTest, TimeOfDayOfTheDateIsIgnored) {
  const TDateTime day = EncodeDate(2025, 1, 1);
  const TDayInfo midnight = Compute(Jerusalem(), day);
  const TDayInfo evening = Compute(Jerusalem(), day + EncodeTime(18, 30, 0, 0));
  EXPECT_EQ(evening.DateText, midnight.DateText);
  for (const TDayField& f : DayInfoFields) {
    SCOPED_TRACE(f.Name);
    EXPECT_EQ(evening.*f.Member, midnight.*f.Member);
  }
}

TEST(DayTimesTest, PlaceWithoutElevation) {
  TPlaceRec low = Jerusalem();
  low.UseElevation = false;
  const TDateTime day = EncodeDate(2025, 6, 21);
  const TDayInfo high = Compute(Jerusalem(), day);
  const TDayInfo info = Compute(low, day);
  EXPECT_EQ(info.ShkiaSeaLevel, 0.0);
  EXPECT_EQ(info.Shkia, day + high.ShkiaSeaLevel);  // sunset at sea level
  EXPECT_EQ(info.Tzeit135, info.Tzeit135SeaLevel);
  EXPECT_EQ(info.ShabbatEnd30, info.ShabbatEnd30SeaLevel);
  EXPECT_EQ(info.Tzeit45, info.Tzeit45SeaLevel);
  EXPECT_NEAR(info.RabbenuTam72, day + info.RabbenuTam72SeaLevel, 1e-9);
  EXPECT_NEAR(info.RabbenuTam90, day + info.RabbenuTam90SeaLevel, 1e-9);
  // With no dip the day to Shkia is the GRA day.
  EXPECT_NEAR(info.RabbenuTam72Zmani, info.Shkia + 1.2 * info.HourGra, 1e-9);
  EXPECT_LT(info.RabbenuTam72Zmani, high.RabbenuTam72Zmani);
  // The GRA hour and what hangs on it do not move with the elevation.
  for (const char* name : {"HourGra", "ShemaGra", "Plag", "MinchaGedola", "Alot72Zmani"}) {
    SCOPED_TRACE(name);
    const TDayField* f = FindDayInfoField(name);
    EXPECT_EQ(info.*f->Member, high.*f->Member);
  }
}

TEST(DayTimesTest, PlaceWithZeroOffsets) {
  const TDateTime day = EncodeDate(2025, 3, 1);
  const TDayInfo info = Compute(PlaceAt("flat", 31.778, 35.235, 810), day);
  const TDaySun sun = DaySunAt(day, 31.778, 35.235, 2);
  EXPECT_EQ(info.Netz, info.NetzVisible);
  EXPECT_EQ(info.Netz, day + sun.Rise(-0.833));
  EXPECT_EQ(info.NetzTrue, day + sun.Rise(-1.583));
  // With no horizon offset the morning of the GRA day is the rules' sunrise.
  EXPECT_NEAR(info.MinchaKetanaGra, SeasonalTime(info.Netz, day + sun.Set(-0.833), 9.5), 1e-9);
}

TEST(DayTimesTest, HorizonOffsetMovesSunriseAndTheGraDay) {
  TPlaceRec flat = PlaceAt("flat", 31.778, 35.235, 810);
  TPlaceRec hidden = flat;
  hidden.Name = "hidden";
  hidden.HorizonOffset = 0.5;
  hidden.RidgeOffset = 2.5;
  const TDateTime day = EncodeDate(2025, 3, 1);
  const TDayInfo a = Compute(flat, day), b = Compute(hidden, day);
  EXPECT_GT(b.Netz, a.Netz);
  EXPECT_GT(b.NetzVisible, b.Netz);
  EXPECT_GT(b.NetzTrue, a.NetzTrue);
  EXPECT_GT(b.ShemaGra, a.ShemaGra);  // later start, same sea-level end
  EXPECT_EQ(b.Shkia, a.Shkia);
  EXPECT_EQ(b.MinchaKetanaGra, a.MinchaKetanaGra);  // measures its own day
  EXPECT_EQ(b.MusafGra, a.MusafGra);
  EXPECT_EQ(b.ShkiaTrue, a.ShkiaTrue);
}

TEST(DayTimesTest, SummerTimeStart) {
  // Summer time starts on Friday 27 March 2026: the whole Friday is on zone 3,
  // and Thursday's midnight runs to Friday's sunrise on zone 3.
  const TDateTime wed = EncodeDate(2026, 3, 25), thu = wed + 1, fri = wed + 2;
  const TDayInfo w = Compute(Jerusalem(), wed), t = Compute(Jerusalem(), thu),
                 f = Compute(Jerusalem(), fri);
  EXPECT_NEAR(((f.Chatzot - fri) - (t.Chatzot - thu)) * 1440, 60, 1);
  EXPECT_NEAR(((f.Netz - fri) - (t.Netz - thu)) * 1440, 60, 2);
  EXPECT_NEAR(((f.Shkia - fri) - (t.Shkia - thu)) * 1440, 60, 2);
  EXPECT_NEAR(((t.ChatzotLayla - thu) - (w.ChatzotLayla - wed)) * 1440, 30, 1.5);
  EXPECT_NEAR(((t.Shkia - thu) - (w.Shkia - wed)) * 1440, 0, 1.5);
}

TEST(DayTimesTest, SunNeverRisesInPolarNight) {
  const TPlaceRec north75 = PlaceAt("north75", 75, 20);
  try {
    ComputeDayInfo(north75, EncodeDate(2025, 12, 21));
    FAIL() << "no error";
  } catch (const DayLengthError& e) {
    EXPECT_STREQ(e.what(), "Sunset must be after Netz (GRA).");
  }
  EXPECT_NO_THROW(ComputeDayInfo(north75, EncodeDate(2025, 6, 21) - 60));
}

TEST(DayTimesTest, CandleMinutesOutsideTheHour) {
  TPlaceRec place = Jerusalem();
  for (int minutes : {60, -1}) {
    SCOPED_TRACE(minutes);
    place.CandleMinutes = minutes;
    try {
      Compute(place, EncodeDate(2025, 1, 3));
      ADD_FAILURE() << "no error";
    } catch (const ConvertError& e) {
      EXPECT_STREQ(e.what(), "Invalid argument to time encode");
    }
  }
  place.CandleMinutes = 59;
  const TDayInfo info = Compute(place, EncodeDate(2025, 1, 3));
  EXPECT_NEAR((info.Shkia - info.CandleLighting) * 1440, 59, 1e-6);
}

}  // namespace
}  // namespace tov
