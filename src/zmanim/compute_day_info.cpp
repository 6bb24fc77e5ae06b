#include "zmanim/compute_day_info.h"

#include <cstdio>

#include "zmanim/places.h"
#include "zmanim/rules.h"
#include "zmanim/sun.h"
#include "zmanim/timeops.h"

// Which sun each seasonal hour measures:
//   HourGra     Netz (-0.833 + horizon offset) .. sea-level sunset (-0.833, no dip)
//   HourMga     rise(-19.75) .. set(-19.75)
//   HourChabad  NetzTrue (-1.583 + horizon offset) .. set(-1.583); stored only
//   hE          Netz .. Shkia (with the dip): Rabbenu Tam by seasonal minutes
//   h85         Netz .. Tzeit85: AlotSephardi
//   hT          AlotSephardi .. RabbenuTam72Zmani: TefilaMgaSephardi
//   hS          Alot72 .. Tzeit135 (times of day): PlagSephardi
// The rules in rules.cpp measure their own spans, without offsets or dip.

namespace tov {
namespace {

constexpr double kSunrise = -0.833;      // upper limb on the horizon, with refraction
constexpr double kTrueSunrise = -1.583;  // 0.75 below it
constexpr double kMinute = 1.0 / 1440.0;

std::string DateText(TDateTime day) {
  int y, m, d;
  DecodeDate(day, y, m, d);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d, m, y);
  return buf;
}

}  // namespace

void ComputeDayInfo(std::string_view placeName, TDayInfo& info, TDateTime date) {
  info = TDayInfo{};
  TPlaceRec rec;
  if (!FindPlace(placeName, rec)) throw PlaceNotFoundError(placeName);

  const TDateTime d = DateOf(date);
  info.DateText = DateText(d);
  const TDaySun sun = DaySunAt(date, rec.Latitude, rec.Longitude, DayZone(rec.TimeZone, date));
  const double hoff = HorizonOffsetOf(placeName);

  // Sunrise and sunset bases, as fractions of the day.
  const double riseTrue = sun.Rise(kTrueSunrise + hoff);
  const double seaLevelSunset = sun.Set(kSunrise);
  const double setTrue = sun.Set(kTrueSunrise);
  double elevationSunset = seaLevelSunset;
  if (PlaceUsesElevation(placeName)) {
    elevationSunset = sun.Set(kSunrise - HorizonDip(rec.Elevation));
    info.ShkiaSeaLevel = seaLevelSunset;
  }

  info.Tzeit135SeaLevel = AddMinutes(seaLevelSunset, 13.5);
  info.Tzeit135 = AddMinutes(elevationSunset, 13.5);
  info.ShabbatEnd30SeaLevel = AddMinutes(seaLevelSunset, 30);
  info.ShabbatEnd30 = AddMinutes(elevationSunset, 30);
  info.Tzeit45SeaLevel = AddMinutes(seaLevelSunset, 45);
  info.Tzeit45 = AddMinutes(elevationSunset, 45);

  // Morning: sunrises, dawns and misheyakir by degrees.
  info.Netz = d + sun.Rise(kSunrise + hoff);
  info.NetzVisible = d + sun.Rise(kSunrise + RidgeOffsetOf(placeName));
  info.NetzTrue = d + riseTrue;
  info.Alot1975 = d + sun.Rise(-19.75);
  info.Alot16013 = d + sun.Rise(-16.013);
  info.Alot120Deg = d + sun.Rise(-25.9);
  info.AlotChabad = d + sun.Rise(-16.9);
  info.Misheyakir = d + sun.Rise(MisheyakirAngleOf(placeName));
  info.MisheyakirStrict = d + sun.Rise(StrictMisheyakirAngleOf(placeName));
  info.MisheyakirChabad = d + sun.Rise(-10.2);
  info.Misheyakir95 = d + sun.Rise(-9.5);
  info.Misheyakir118 = d + sun.Rise(-11.8);

  // Evening: sunsets and nightfall by degrees.
  const double set1975 = d + sun.Set(-19.75);  // closes the MGA day
  info.Shkia = d + elevationSunset;
  info.ShkiaTrue = d + setTrue;
  info.Tzeit85 = d + sun.Set(-8.5);
  info.Tzeit9 = d + sun.Set(-9.0);
  info.Tzeit49 = d + sun.Set(-4.9);
  info.Tzeit46 = d + sun.Set(-4.6);
  info.TzeitChabad = d + sun.Set(-6.0);
  info.Tzeit70833 = d + sun.Set(-7.0833);
  info.Tzeit645 = d + sun.Set(-6.45);
  info.TzeitGeonim = d + sun.Set(-4.45);
  info.Tzeit63 = d + sun.Set(-6.3);
  info.Tzeit683 = d + sun.Set(-6.83);
  info.Tzeit583 = d + sun.Set(-5.83);

  info.Chatzot = d + SolarNoon(sun.Pos, rec.Longitude, sun.Zone);

  // The GRA hour runs to the sea-level sunset even where sunset counts the
  // elevation, so Plag and the Shema do not move with the dip.
  const double seaSet = d + seaLevelSunset;
  info.HourGra = SeasonalHour(info.Netz, seaSet);
  info.HourMga = SeasonalHour(info.Alot1975, set1975);
  info.HourChabad = SeasonalHour(info.NetzTrue, d + setTrue);

  info.ShemaChabad = info.NetzTrue + 3 * info.HourGra;
  info.TefilaChabad = info.NetzTrue + 4 * info.HourGra;
  info.ShemaGra = SeasonalTime(info.Netz, seaSet, 3);
  info.TefilaGra = SeasonalTime(info.Netz, seaSet, 4);
  info.ShemaMga = SeasonalTime(info.Alot1975, set1975, 3);
  info.TefilaMga = SeasonalTime(info.Alot1975, set1975, 4);

  info.MinchaKetanaGra = MinchaKetanaGra(sun);  // may raise the day-length errors
  info.MinchaKetanaMga = MinchaKetanaMga(sun);
  info.MinchaKetanaChabad = info.ShkiaTrue - 2.5 * info.HourGra;

  info.MusafGra = MusafGra(sun);
  info.MusafMga = MusafMga(sun);

  info.MinchaGedolaChabad = SeasonalTime(info.Alot1975, set1975, 6.5);
  info.Plag = SeasonalTime(info.Netz, seaSet, 10.75);
  info.PlagStrict = AddMinutesToTime(-7, PlagOn645Day(sun));
  info.PlagChabad = info.ShkiaTrue - 1.25 * info.HourGra;

  // Half a seasonal hour after midday, but never less than 30 minutes.
  const double after30 = info.Chatzot + 30 * kMinute;
  const double afterHalfHour = info.Chatzot + info.HourGra / 2;
  info.MinchaGedola = after30 > afterHalfHour ? after30 : afterHalfHour;

  // Midnight: halfway to the next morning's sunrise, in the next date's zone.
  const TDateTime next = date + 1;
  const double riseNext =
      SunTimeAtAltitude(true, next, rec.Latitude, rec.Longitude, DayZone(rec.TimeZone, next),
                        kSunrise);
  info.ChatzotLayla = info.Shkia + ((d + 1 + riseNext) - info.Shkia) / 2;

  // The minutes are encoded as a time, so only 0..59 pass.
  info.CandleLighting = info.Shkia - EncodeTime(0, CandleMinutesOf(placeName), 0, 0);
  info.ShabbatEnd = info.Tzeit85;
  info.RabbenuTam90 = AddMinutes(info.Shkia, 90);
  info.RabbenuTam72 = AddMinutes(info.Shkia, 72);
  info.RabbenuTam90SeaLevel = AddMinutes(seaLevelSunset, 90);
  info.RabbenuTam72SeaLevel = AddMinutes(seaLevelSunset, 72);

  // Dawns by fixed and seasonal minutes before Netz.
  info.AlotSephardi = SeasonalTime(info.Netz, info.Tzeit85, -72.0 / 60);
  info.Alot72 = AddMinutes(info.Netz, -72);
  info.Alot90 = AddMinutes(info.Netz, -90);
  info.Alot90Zmani = SeasonalTime(info.Netz, seaSet, -90.0 / 60);
  info.Misheyakir52 = AddMinutes(info.Netz, -52);
  info.Alot72Zmani = SeasonalTime(info.Netz, seaSet, -72.0 / 60);
  info.Alot120Zmani = SeasonalTime(info.Netz, seaSet, -120.0 / 60);
  info.MisheyakirZmaniPlus6 = AddMinutes(info.Alot72Zmani, 6);

  // Rabbenu Tam by seasonal minutes of the day to Shkia, counted from the
  // sea-level sunset.
  const double hourToShkia = SeasonalHour(info.Netz, info.Shkia);
  info.RabbenuTam72Zmani = seaSet + 72.0 / 60 * hourToShkia;
  info.RabbenuTam90Zmani = seaSet + 90.0 / 60 * hourToShkia;
  info.TefilaMgaSephardi = SeasonalTime(info.AlotSephardi, info.RabbenuTam72Zmani, 4);
  info.FastEndSephardi = AddMinutes(info.Shkia, 21);
  const double hourSephardi =
      SeasonalHour(TimeFraction(info.Alot72), TimeFraction(info.Tzeit135));
  info.PlagSephardi = d + TimeFraction(info.Tzeit135SeaLevel) - 1.25 * hourSephardi;

  // Night watches. GRA: thirds of the night from Shkia to the next sunrise,
  // taken as today's Netz a day later.
  const double nightEnd = info.Netz < info.Shkia ? info.Netz + 1 : info.Netz;
  const double night = nightEnd - info.Shkia;
  info.Watch1EndGra = info.Shkia + night / 3;
  info.Watch2MidGra = info.Shkia + night / 2;
  info.Watch2EndGra = info.Shkia + 2 * (night / 3);
  info.Watch3EndGra = nightEnd;
  // MGA: four-hour watches from nightfall 13.5 minutes after sea-level sunset.
  const double nightfall = RoundToMinute(info.Tzeit135SeaLevel);
  info.Watch1EndMga = AddMinutes(nightfall, 240);
  info.Watch2MidMga = AddMinutes(nightfall, 360);
  info.Watch2EndMga = AddMinutes(nightfall, 480);
  info.Watch3EndMga = AddMinutes(nightfall, 720);
  // Malbim: from midday plus twelve hours.
  const double midnight = AddMinutes(info.Chatzot, 720);
  info.Watch1EndMalbim = AddMinutes(midnight, -120);
  info.WatchMidMalbim = midnight;
  info.Watch2EndMalbim = AddMinutes(midnight, 120);
  info.Watch3EndMalbim = AddMinutes(midnight, 360);
}

}  // namespace tov
