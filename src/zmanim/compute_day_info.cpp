#include "zmanim/compute_day_info.h"


#include "zmanim/rules.h"
#include "zmanim/sun.h"
#include "zmanim/sun_altitudes.h"
#include "zmanim/timeops.h"

// Which sun each seasonal hour measures:
//   HourGra     Netz (sunrise + horizon offset) .. sea-level sunset (no dip)
//   HourMga     rise(-19.75) .. set(-19.75)
//   HourChabad  NetzTrue (true sunrise + horizon offset) .. true sunset; stored only
//   hE          Netz .. Shkia (with the dip): Rabbenu Tam by seasonal minutes
//   h85         Netz .. Tzeit85: AlotSephardi
//   hT          AlotSephardi .. RabbenuTam72Zmani: TefilaMgaSephardi
//   hS          Alot72 .. Tzeit135 (times of day): PlagSephardi
// The rules in rules.cpp measure their own spans, without offsets or dip.

namespace tov {
namespace {

constexpr double kMinute = 1.0 / 1440.0;

// The sun of the day and the sunsets the other times are counted from.
struct DayBases {
  TDateTime Day = 0;  // the date's midnight
  TDaySun Sun;
  // Fractions of the day without date.
  double SeaLevelSunset = 0;   // no dip
  double ElevationSunset = 0;  // with the dip where the place counts it
  double TrueSunset = 0;
  // With the date.
  double SeaSet = 0;     // the end of the GRA day
  double MgaDayEnd = 0;  // set(-19.75)
  // The sun's transit, not cut: what counts from midday is not moved earlier
  // by the cut of Chatzot to its whole minute.
  double Midday = 0;
};

DayBases BasesOf(const TPlaceRec& place, TDateTime date) {
  DayBases b;
  b.Day = DateOf(date);
  b.Sun = DaySunOf(place, date);
  b.SeaLevelSunset = b.Sun.Set(kSunriseAltitude);
  b.TrueSunset = b.Sun.Set(kTrueSunriseAltitude);
  b.ElevationSunset = place.UseElevation
                          ? b.Sun.Set(kSunriseAltitude - HorizonDip(place.Elevation))
                          : b.SeaLevelSunset;
  b.SeaSet = b.Day + b.SeaLevelSunset;
  b.MgaDayEnd = b.Day + b.Sun.Set(kAlot1975Altitude);
  b.Midday = ExactMidday(b.Sun);
  return b;
}

void FillSunriseAndSunset(const DayBases& b, const TPlaceRec& place, TDayInfo& info) {
  const TDaySun& sun = b.Sun;
  info.Netz = b.Day + sun.Rise(kSunriseAltitude + place.HorizonOffset);
  info.NetzVisible = b.Day + sun.Rise(kSunriseAltitude + place.RidgeOffset);
  info.NetzTrue = b.Day + sun.Rise(kTrueSunriseAltitude + place.HorizonOffset);
  info.Shkia = b.Day + b.ElevationSunset;
  if (place.UseElevation) info.ShkiaSeaLevel = b.SeaLevelSunset;
  info.ShkiaTrue = b.Day + b.TrueSunset;
}

void FillDawnAndMisheyakirByDegrees(const DayBases& b, const TPlaceRec& place, TDayInfo& info) {
  auto rise = [&b](double altitude) { return b.Day + b.Sun.Rise(altitude); };
  info.Alot1975 = rise(kAlot1975Altitude);
  info.Alot16013 = rise(kAlot16013Altitude);
  info.Alot120Deg = rise(kAlot120Altitude);
  info.AlotChabad = rise(kAlotChabadAltitude);
  info.Misheyakir = rise(place.MisheyakirAngle);
  info.MisheyakirStrict = rise(place.StrictMisheyakirAngle);
  info.MisheyakirChabad = rise(kMisheyakirChabadAltitude);
  info.Misheyakir95 = rise(kMisheyakir95Altitude);
  info.Misheyakir118 = rise(kMisheyakir118Altitude);
}

void FillNightfallByDegrees(const DayBases& b, TDayInfo& info) {
  auto set = [&b](double altitude) { return b.Day + b.Sun.Set(altitude); };
  info.Tzeit85 = set(kTzeit85Altitude);
  info.Tzeit9 = set(kTzeit9Altitude);
  info.Tzeit49 = set(kTzeit49Altitude);
  info.Tzeit46 = set(kTzeit46Altitude);
  info.TzeitChabad = set(kTzeitChabadAltitude);
  info.Tzeit70833 = set(kTzeit70833Altitude);
  info.Tzeit645 = set(kTzeit645Altitude);
  info.TzeitGeonim = set(kTzeitGeonimAltitude);
  info.Tzeit63 = set(kTzeit63Altitude);
  info.Tzeit683 = set(kTzeit683Altitude);
  info.Tzeit583 = set(kTzeit583Altitude);
  info.ShabbatEnd = info.Tzeit85;
}

// Times a fixed count of minutes after a sunset. Those from the sunsets
// without date are times of day.
void FillFixedMinutesAfterSunset(const DayBases& b, TDayInfo& info) {
  info.Tzeit135SeaLevel = AddMinutes(b.SeaLevelSunset, 13.5);
  info.Tzeit135 = AddMinutes(b.ElevationSunset, 13.5);
  info.ShabbatEnd30SeaLevel = AddMinutes(b.SeaLevelSunset, 30);
  info.ShabbatEnd30 = AddMinutes(b.ElevationSunset, 30);
  info.Tzeit45SeaLevel = AddMinutes(b.SeaLevelSunset, 45);
  info.Tzeit45 = AddMinutes(b.ElevationSunset, 45);
  info.RabbenuTam90 = AddMinutes(info.Shkia, 90);
  info.RabbenuTam72 = AddMinutes(info.Shkia, 72);
  info.RabbenuTam90SeaLevel = AddMinutes(b.SeaLevelSunset, 90);
  info.RabbenuTam72SeaLevel = AddMinutes(b.SeaLevelSunset, 72);
  info.FastEndSephardi = AddMinutes(info.Shkia, 21);
}

// The GRA hour runs to the sea-level sunset even where sunset counts the
// elevation, so Plag and the Shema do not move with the dip.
void FillSeasonalHours(const DayBases& b, TDayInfo& info) {
  info.HourGra = SeasonalHour(info.Netz, b.SeaSet);
  info.HourMga = SeasonalHour(info.Alot1975, b.MgaDayEnd);
  info.HourChabad = SeasonalHour(info.NetzTrue, info.ShkiaTrue);
}

void FillMorningLimits(const DayBases& b, TDayInfo& info) {
  info.ShemaGra = SeasonalTime(info.Netz, b.SeaSet, 3);
  info.TefilaGra = SeasonalTime(info.Netz, b.SeaSet, 4);
  info.ShemaMga = SeasonalTime(info.Alot1975, b.MgaDayEnd, 3);
  info.TefilaMga = SeasonalTime(info.Alot1975, b.MgaDayEnd, 4);
  // The Chabad day counts GRA hours from the true sunrise.
  info.ShemaChabad = info.NetzTrue + 3 * info.HourGra;
  info.TefilaChabad = info.NetzTrue + 4 * info.HourGra;
  info.MusafGra = MusafGra(b.Sun);
  info.MusafMga = MusafMga(b.Sun);
}

// Midday, mincha and plag. The two mincha ketana rules raise the day-length
// errors.
void FillAfternoon(const DayBases& b, const TPlaceRec& place, TDayInfo& info) {
  info.Chatzot = b.Day + SolarNoon(b.Sun.Pos, place.Longitude, b.Sun.Zone);
  // Half a seasonal hour after midday, but never less than 30 minutes.
  const double after30 = b.Midday + 30 * kMinute;
  const double afterHalfHour = b.Midday + info.HourGra / 2;
  info.MinchaGedola = after30 > afterHalfHour ? after30 : afterHalfHour;
  info.MinchaGedolaChabad = SeasonalTime(info.Alot1975, b.MgaDayEnd, 6.5);

  info.MinchaKetanaGra = MinchaKetanaGra(b.Sun);
  info.MinchaKetanaMga = MinchaKetanaMga(b.Sun);
  info.MinchaKetanaChabad = info.ShkiaTrue - 2.5 * info.HourGra;

  info.Plag = SeasonalTime(info.Netz, b.SeaSet, 10.75);
  info.PlagStrict = AddMinutesToTime(-7, PlagOn645Day(b.Sun));
  info.PlagChabad = info.ShkiaTrue - 1.25 * info.HourGra;
}

// Halfway from Shkia to the next morning's sunrise (without the horizon
// offset), in the next date's zone.
void FillMidnight(const DayBases& b, const TPlaceRec& place, TDateTime date, TDayInfo& info) {
  const TDateTime next = date + 1;
  const double riseNext = SunTimeAtAltitude(true, next, place.Latitude, place.Longitude,
                                            DayZone(place.TimeZone, next), kSunriseAltitude);
  info.ChatzotLayla = info.Shkia + ((b.Day + 1 + riseNext) - info.Shkia) / 2;
}

// The minutes are encoded as a time, so only 0..59 pass (ConvertError).
void FillCandleLighting(const TPlaceRec& place, TDayInfo& info) {
  info.CandleLighting = info.Shkia - EncodeTime(0, place.CandleMinutes, 0, 0);
}

// Dawns by fixed and seasonal minutes before Netz.
void FillDawnByMinutes(const DayBases& b, TDayInfo& info) {
  info.AlotSephardi = SeasonalTime(info.Netz, info.Tzeit85, -72.0 / 60);
  info.Alot72 = AddMinutes(info.Netz, -72);
  info.Alot90 = AddMinutes(info.Netz, -90);
  info.Alot90Zmani = SeasonalTime(info.Netz, b.SeaSet, -90.0 / 60);
  info.Misheyakir52 = AddMinutes(info.Netz, -52);
  info.Alot72Zmani = SeasonalTime(info.Netz, b.SeaSet, -72.0 / 60);
  info.Alot120Zmani = SeasonalTime(info.Netz, b.SeaSet, -120.0 / 60);
  info.MisheyakirZmaniPlus6 = AddMinutes(info.Alot72Zmani, 6);
}

// Rabbenu Tam by seasonal minutes of the day to Shkia, counted from the
// sea-level sunset, and the Sephardi times that hang on it and on the dawns.
void FillSephardiReckoning(const DayBases& b, TDayInfo& info) {
  const double hourToShkia = SeasonalHour(info.Netz, info.Shkia);
  info.RabbenuTam72Zmani = b.SeaSet + 72.0 / 60 * hourToShkia;
  info.RabbenuTam90Zmani = b.SeaSet + 90.0 / 60 * hourToShkia;
  info.TefilaMgaSephardi = SeasonalTime(info.AlotSephardi, info.RabbenuTam72Zmani, 4);
  const double hourSephardi =
      SeasonalHour(TimeFraction(info.Alot72), TimeFraction(info.Tzeit135));
  info.PlagSephardi = b.Day + TimeFraction(info.Tzeit135SeaLevel) - 1.25 * hourSephardi;
}

void FillNightWatches(const DayBases& b, TDayInfo& info) {
  // GRA: thirds of the night from Shkia to the next sunrise, taken as today's
  // Netz a day later.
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
  const double midnight = AddMinutes(b.Midday, 720);
  info.Watch1EndMalbim = AddMinutes(midnight, -120);
  info.WatchMidMalbim = midnight;
  info.Watch2EndMalbim = AddMinutes(midnight, 120);
  info.Watch3EndMalbim = AddMinutes(midnight, 360);
}

}  // namespace

TDayInfo ComputeDayInfo(const TPlaceRec& place, TDateTime date) {
  const DayBases b = BasesOf(place, date);
  TDayInfo info;
  info.DateText = FormatDDMMYYYY(b.Day);
  FillSunriseAndSunset(b, place, info);
  FillDawnAndMisheyakirByDegrees(b, place, info);
  FillNightfallByDegrees(b, info);
  FillFixedMinutesAfterSunset(b, info);
  FillSeasonalHours(b, info);
  FillMorningLimits(b, info);
  FillAfternoon(b, place, info);
  FillMidnight(b, place, date, info);
  FillCandleLighting(place, info);
  FillDawnByMinutes(b, info);
  FillSephardiReckoning(b, info);
  FillNightWatches(b, info);
  return info;
}

}  // namespace tov
