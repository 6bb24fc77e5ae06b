#include "export/reckoning_tables.h"

#include "export/day_predicates.h"
#include "export/derived_times.h"
#include "export/reckonings.h"
#include "export/table_columns.h"
#include "export/table_rules.h"
#include "zmanim/timeops.h"

namespace tov {
namespace {

using I = TDayInfo;
constexpr PlaceRole kSelected = PlaceRole::Selected;
constexpr PlaceRole kSheet = PlaceRole::Sheet;

// A reckoning's table, named as its item in the menu of the tables names it.
YearTable Table(Reckoning reckoning, const char* sheetWord, std::vector<TableColumn> timeBlock) {
  return YearTable{sheetWord, Columns({LeadingDateColumns(), timeBlock, TrailingTextColumns()}), PlaceRole::Selected,
                   RowOf(reckoning).TableItem.Caption};
}

// The night watches that close every table; the Chabad table has the GRA's only.
std::vector<TableColumn> NightWatches(bool withMgaAndMalbim) {
  std::vector<TableColumn> c = {
      Time("חצות הלילה", 70, 70, Field(&I::ChatzotLayla)),
      Time("סוף משמר א גר\"א", 90, 95, Field(&I::Watch1EndGra)),
      Time("אמצע משמר ב גרא", 110, 110, Field(&I::Watch2MidGra)),
      Time("סוף משמר ב גר\"א", 90, 95, Field(&I::Watch2EndGra)),
      Time("סוף משמר ג גר\"א", 90, 95, Field(&I::Watch3EndGra)),
  };
  if (withMgaAndMalbim) {
    c.insert(c.end(), {
                          Time("סוף משמר א מג\"א", 90, 100, Field(&I::Watch1EndMga)),
                          Time("אמצע משמר ב מג\"א", 90, 110, Field(&I::Watch2MidMga)),
                          Time("סוף משמר ב מג\"א", 90, 100, Field(&I::Watch2EndMga)),
                          Time("סוף משמר ג מג\"א", 90, 100, Field(&I::Watch3EndMga)),
                          Time("סוף משמר א מלבי\"ם", 90, 110, Field(&I::Watch1EndMalbim)),
                          Time("אמצע משמר מלבי\"ם", 90, 110, Field(&I::WatchMidMalbim)),
                          Time("סוף משמר ב מלבי\"ם", 90, 110, Field(&I::Watch2EndMalbim)),
                          Time("סוף משמר ג מלבים", 90, 110, Field(&I::Watch3EndMalbim)),
                      });
  }
  return c;
}

// Early candle lighting: sunset less 20 minutes, date kept.
CellValue SunsetLess20(const TableRow& row) { return AddMinutes(row.Info().Shkia, -20); }

// A candle-lighting time as its "HH:MM" text reads back: the seconds dropped.
ValueFn CandleTimeCut(ValueFn time) {
  return When(IsCandleLightingDay, [time = std::move(time)](const TableRow& row) -> CellValue {
    return CutToMinute(std::get<double>(time(row)));
  });
}


// Columns several tables share, with one title, widths and value.
TableColumn Sunset() { return Time("שקיעה", 60, 90, Field(&I::Shkia)); }
TableColumn SeaLevelSunsetColumn() { return Time("שקיעה כאילו במישור", 110, 110, SeaLevelSunset()); }
TableColumn MinchaGedola() { return Time("מנחה גדולה", 70, 70, Field(&I::MinchaGedola)); }
TableColumn MusafGra() { return Time("מוסף גר\"א", 60, 60, Field(&I::MusafGra)); }
TableColumn Midday() { return Time("חצות היום", 60, 60, Field(&I::Chatzot)); }
TableColumn Sunrise() { return Time("הנץ מההר", 60, 60, Field(&I::Netz)); }
TableColumn VisibleSunrise() { return Time("הנץ הנראה", 60, 60, Field(&I::NetzVisible)); }
TableColumn HourMga() { return TimeSec("שעה זמנית מג\"א", 95, 95, Field(&I::HourMga)); }
TableColumn HourGra() { return TimeSec("שעה זמנית גר\"א", 95, 95, Field(&I::HourGra)); }
TableColumn MinchaKetanaGra() { return Time("מנחה קטנה גר\"א", 95, 95, Field(&I::MinchaKetanaGra)); }
TableColumn FastEnd() { return Time("יציאת הצום", 80, 80, FastEndUsual()); }
TableColumn FastEndStringentColumn() { return Time("יציאת הצום לחומרא", 105, 105, FastEndStringent()); }
TableColumn Plag() { return Time("פלג המנחה", 85, 70, Field(&I::Plag)); }
TableColumn SabbathEnd() { return Time("מוצ\"ש", 60, 60, When(IsHolidayEndDay, Rounded(&I::ShabbatEnd))); }
TableColumn Candles() { return Time("הד\"נ", 60, 60, CandleLighting()); }
TableColumn RabbenuTam72() { return Time("ר\"ת 72 שוות", 60, 80, Field(&I::RabbenuTam72)); }
TableColumn ShemaGra() { return Time("ק\"ש גר\"א", 60, 65, Field(&I::ShemaGra)); }
TableColumn MusafMga() { return Time("מוסף מג\"א", 60, 60, Field(&I::MusafMga)); }
TableColumn PrayerMgaB() { return Time("תפילה מג\"א ב", 70, 75, Derived(STMgaB)); }
TableColumn PrayerGra() { return Time("תפילה גר\"א", 70, 70, Field(&I::TefilaGra)); }
TableColumn ShemaMgaB() { return Time("ק\"ש מג\"א ב", 60, 65, Derived(KSMgaB)); }
TableColumn PlagStrict() { return Time("פלג המנחה לחומרא", 85, 108, Field(&I::PlagStrict)); }
TableColumn RabbenuTamByDegrees() { return Time("ר\"ת 72 במעלות", 60, 85, Rule(TimeRule::RabbenuTamDegrees, kSelected)); }
TableColumn Nightfall85() { return Time("צאה\"כ 8.5", 70, 80, Field(&I::Tzeit85)); }
TableColumn Nightfall46() { return Time("צאה\"כ 4.6", 60, 60, Field(&I::Tzeit46)); }
TableColumn DawnB() { return Time("עלות השחר ב", 80, 80, Field(&I::Alot16013)); }
TableColumn MinchaKetanaMga() { return Time("מנחה קטנה מג\"א", 95, 95, Field(&I::MinchaKetanaMga)); }
TableColumn PrayerMga() { return Time("תפילה מג\"א", 70, 70, Field(&I::TefilaMga)); }
TableColumn ShemaMga() { return Time("ק\"ש מג\"א", 60, 60, Field(&I::ShemaMga)); }
TableColumn ShemaGraSephardi() { return Time("ק\"ש גר\"א ספרדי", 60, 95, Derived(KSGraSefaradi)); }
TableColumn DawnA() { return Time("עלות השחר א", 80, 80, Field(&I::Alot1975)); }
TableColumn Misheyakir() { return Time("משיכיר", 60, 60, Field(&I::Misheyakir)); }
TableColumn SabbathEndChazonIsh() { return Time("מוצ\"ש חזו\"א", 75, 75, When(IsHolidayEndDay, Rule(TimeRule::TzeitChazonIsh, kSelected))); }

}  // namespace

const YearTable& RegularTable() {
  static const YearTable table = Table(
      Reckoning::Regular, "רגיל", Columns({{
                          DawnA(),
                          DawnB(),
                          Misheyakir(),
                          Time("משיכיר לחומרא", 85, 85, Field(&I::MisheyakirStrict)),
                          Sunrise(),
                          VisibleSunrise(),
                          ShemaMga(),
                          Time("ק\"ש מג\"א לחומרא", 60, 100, Rule(TimeRule::ShemaMgaStrict, kSheet)),
                          ShemaGra(),
                          PrayerMga(),
                          PrayerGra(),
                          MusafGra(),
                          MusafMga(),
                          Midday(),
                          MinchaGedola(),
                          MinchaKetanaGra(),
                          MinchaKetanaMga(),
                          Plag(),
                          PlagStrict(),
                          SeaLevelSunsetColumn(),
                          Sunset(),
                          Time("שקיעה מאוחרת", 60, 110, Rule(TimeRule::LateSunset, kSheet)),
                          Time("שקיעה חזו\"א", 60, 90, Field(&I::ShkiaTrue)),
                          Nightfall46(),
                          Time("צאה\"כ 4.9", 60, 60, Field(&I::Tzeit49)),
                          Time("צאה\"כ 7.083", 60, 80, Field(&I::Tzeit70833)),
                          Nightfall85(),
                          Time("צאה\"כ 9", 70, 80, Field(&I::Tzeit9)),
                          Time("צאה\"כ חזו\"א", 60, 80, Rule(TimeRule::TzeitChazonIsh, kSelected)),
                          Candles(),
                          SabbathEnd(),
                          SabbathEndChazonIsh(),
                          RabbenuTam72(),
                          RabbenuTamByDegrees(),
                          Time("ר\"ת 90", 80, 60, Field(&I::RabbenuTam90)),
                          HourGra(),
                          HourMga(),
                          FastEnd(),
                          FastEndStringentColumn(),
                      },
                       NightWatches(true)}));
  return table;
}

const YearTable& OrHaChaimTable() {
  static const YearTable table = Table(
      Reckoning::OrHaChaim, "אור החיים",
      Columns({{
                   Time("עלות השחר ספרדים", 80, 110, Field(&I::AlotSephardi)),
                   Time("עלות השחר ספרדים ב", 80, 120, Field(&I::Alot72Zmani)),
                   Time("משיכיר ספרדים", 85, 95, Rounded(Derived(MisheyakirSefaradim))),
                   Time("משיכיר הגרע\"י", 85, 95, Field(&I::MisheyakirZmaniPlus6)),
                   Sunrise(),
                   VisibleSunrise(),
                   ShemaGraSephardi(),
                   Time("ק\"ש מג\"א ספרדי", 60, 95, Derived(KSMgaSefaradi)),
                   Time("תפילה מג\"א ספרדים", 70, 115, Rounded(&I::TefilaMgaSephardi)),
                   Time("תפילה גר\"א", 70, 115, Rounded(&I::TefilaGra)),
                   MusafGra(),
                   MusafMga(),
                   Midday(),
                   MinchaGedola(),
                   MinchaKetanaGra(),
                   MinchaKetanaMga(),
                   Time("פלג המנחה", 85, 108, Field(&I::PlagSephardi)),
                   PlagStrict(),
                   SeaLevelSunsetColumn(),
                   Sunset(),
                   Time("צאה\"כ 13.5 מישורי", 60, 105, Field(&I::Tzeit135SeaLevel)),
                   Time("צאה\"כ 13.5 בגובה", 60, 105, Field(&I::Tzeit135)),
                   // Sunset less 20 minutes, whatever the place's candle minutes.
                   Time("הד\"נ 20 דק", 60, 96, CandleTimeCut(SunsetLess20)),
                   Time("הד\"נ", 60, 60, CandleTimeCut(Field(&I::CandleLighting))),
                   Time("מוצ\"ש 30 מישורי", 75, 95, When(IsHolidayEndDay, Rounded(&I::ShabbatEnd30SeaLevel))),
                   Time("מוצ\"ש 30 בגובה", 75, 95, When(IsHolidayEndDay, Rounded(&I::ShabbatEnd30))),
                   Time("ר\"ת 72 זמניות", 60, 85, Rounded(&I::RabbenuTam72Zmani)),
                   Time("ר\"ת 72 שוות", 60, 85, Rounded(&I::RabbenuTam72)),
                   HourGra(),
                   HourMga(),
                   // Sunset + 21 minutes as computed, and sunset + 23.5 minutes: no
                   // margin, no rule of its own for the fast of Av.
                   Time("יציאת הצום", 80, 105, FastEndSephardi()),
                   Time("יציאת הצום לחומרא", 105, 105,
                        When(IsFastDay, [](const TableRow& row) -> CellValue {
                          return AddMinutesToTime(10, row.Info().Tzeit135);
                        })),
               },
               NightWatches(true)}));
  return table;
}

const YearTable& ChabadTable() {
  static const YearTable table = Table(
      Reckoning::Chabad, "חב\"ד", Columns({{
                          Time("עלות השחר א", 80, 95, Field(&I::Alot1975)),
                          Time("עלות השחר ב", 80, 95, Field(&I::Alot16013)),
                          Time("עלות השחר חב\"ד", 80, 95, Field(&I::AlotChabad)),
                          Time("עה\"ש 120 במעלות", 80, 105, Field(&I::Alot120Deg)),
                          Time("משיכיר", 85, 85, Rounded(&I::Misheyakir)),
                          Time("משיכיר חב\"ד", 85, 85, Rounded(&I::MisheyakirChabad)),
                          Time("משיכיר 52 במעלות", 105, 105, Rounded(&I::Misheyakir118)),
                          Sunrise(),
                          VisibleSunrise(),
                          Time("הנץ האמיתי", 80, 95, Field(&I::NetzTrue)),
                          Time("ק\"ש מג\"א ב", 60, 95, Derived(KSMgaB)),
                          Time("ק\"ש חב\"ד", 60, 85, Field(&I::ShemaChabad)),
                          Time("ק\"ש גר\"א", 60, 85, Field(&I::ShemaGra)),
                          PrayerMgaB(),
                          Time("תפילה חב\"ד", 70, 75, Field(&I::TefilaChabad)),
                          Time("תפילה גר\"א", 70, 75, Field(&I::TefilaGra)),
                          MusafGra(),
                          Midday(),
                          MinchaGedola(),
                          Time("מנחה גדולה חב\"ד", 95, 105, Field(&I::MinchaGedolaChabad)),
                          MinchaKetanaGra(),
                          Time("מנחה קטנה חב\"ד", 95, 95, Field(&I::MinchaKetanaChabad)),
                          Time("פלג המנחה", 85, 108, Field(&I::Plag)),
                          Time("פלג המנחה חב\"ד", 85, 108, Field(&I::PlagChabad)),
                          SeaLevelSunsetColumn(),
                          Sunset(),
                          Time("שקיעה מאוחרת", 60, 110, Rule(TimeRule::LateSunset, kSheet)),
                          Time("שקיעה אמיתי", 60, 90, Field(&I::ShkiaTrue)),
                          Time("צאה\"כ חב\"ד", 60, 70, Rounded(&I::TzeitChabad)),
                          Time("צאה\"כ 5.83", 60, 70, Rounded(&I::Tzeit583)),
                          Time("צאה\"כ 6.3", 60, 70, Rounded(&I::Tzeit63)),
                          Time("צאה\"כ 6.83", 60, 70, Rounded(&I::Tzeit683)),
                          Time("צאה\"כ 7.083", 60, 70, Rounded(&I::Tzeit70833)),
                          Candles(),
                          SabbathEnd(),
                          Time("רבינו תם 72 מישורי", 60, 105, Rounded(&I::RabbenuTam72SeaLevel)),
                          Time("רבינו תם 72 מהגובה", 60, 115, Rounded(&I::RabbenuTam72)),
                          TimeSec("שעה זמנית חב\"ד", 95, 95, Field(&I::HourChabad)),
                          FastEnd(),
                          FastEndStringentColumn(),
                      },
                       NightWatches(false)}));
  return table;
}

const YearTable& MaaseNissimTable() {
  static const YearTable table = Table(
      Reckoning::MaaseNissim, "מעשה ניסים",
      Columns({{
                   Time("עה\"ש 72 זמני", 80, 95, Field(&I::Alot72Zmani)),
                   Time("משיכיר ספרדים", 85, 95, Rounded(Derived(MisheyakirSefaradim))),
                   Sunrise(),
                   VisibleSunrise(),
                   ShemaGraSephardi(),
                   Time("ק\"ש מג\"א ספרדי", 60, 95, Derived(KSMgaSefaradi)),
                   Time("תפילה מג\"א ספרדים", 70, 115, Rounded(&I::TefilaMgaSephardi)),
                   MusafGra(),
                   MusafMga(),
                   Midday(),
                   MinchaGedola(),
                   MinchaKetanaGra(),
                   Plag(),
                   SeaLevelSunsetColumn(),
                   Sunset(),
                   Candles(),
                   RabbenuTam72(),
                   RabbenuTamByDegrees(),
                   HourGra(),
                   HourMga(),
                   FastEnd(),
                   Time("יציאת הצום ספרדים", 80, 105, FastEndSephardi()),
                   FastEndStringentColumn(),
               },
               NightWatches(true)}));
  return table;
}

const YearTable& KisseRachamimTable() {
  static const YearTable table = Table(
      Reckoning::KisseRachamim, "כסא רחמים",
      Columns({{
                   Time("עה\"ש 90 קבוע", 80, 95, Field(&I::Alot90)),
                   Time("משיכיר 52 קבוע", 85, 85, Field(&I::Misheyakir52)),
                   Sunrise(),
                   VisibleSunrise(),
                   ShemaMgaB(),
                   ShemaGra(),
                   Time("תפילה גר\"א", 70, 65, Field(&I::TefilaGra)),
                   MusafGra(),
                   Midday(),
                   MinchaGedola(),
                   MinchaKetanaMga(),
                   Plag(),
                   SeaLevelSunsetColumn(),
                   Sunset(),
                   Nightfall46(),
                   Nightfall85(),
                   // Sunset less 20 minutes, whatever the place's candle minutes and the margin.
                   Time("הד\"נ", 60, 60, When(IsCandleLightingDay, SunsetLess20)),
                   SabbathEnd(),
                   RabbenuTam72(),
                   HourGra(),
                   HourMga(),
                   FastEnd(),
                   FastEndStringentColumn(),
               },
               NightWatches(true)}));
  return table;
}

const YearTable& HalachaLeMaaseTable() {
  static const YearTable table = Table(
      Reckoning::HalachaLeMaase, "הלכה למעשה",
      Columns({{
                   DawnA(),
                   DawnB(),
                   Misheyakir(),
                   Sunrise(),
                   VisibleSunrise(),
                   ShemaMga(),
                   ShemaMgaB(),
                   ShemaGra(),
                   PrayerMga(),
                   PrayerMgaB(),
                   PrayerGra(),
                   MusafGra(),
                   MusafMga(),
                   Midday(),
                   MinchaGedola(),
                   MinchaKetanaGra(),
                   Plag(),
                   SeaLevelSunsetColumn(),
                   Sunset(),
                   Time("צאה\"כ 13.5 מישורי", 60, 105, Field(&I::Tzeit135SeaLevel)),
                   Time("צאה\"כ 16.875", 60, 85, Field(&I::TzeitGeonim)),
                   Nightfall46(),
                   Nightfall85(),
                   Time("צאה\"כ חזו\"א", 60, 80, Rule(TimeRule::TzeitChazonIsh, kSelected)),
                   Candles(),
                   // Three ends of the Sabbath or festival.
                   SabbathEnd(),
                   SabbathEndChazonIsh(),
                   Time("מוצ\"ש 30 מישורי", 75, 95, When(IsHolidayEndDay, Rounded(&I::ShabbatEnd30SeaLevel))),
                   RabbenuTamByDegrees(),
                   HourGra(),
                   HourMga(),
                   FastEnd(),
                   FastEndStringentColumn(),
               },
               NightWatches(true)}));
  return table;
}

const YearTable& SludinTable() {
  static const YearTable table = Table(
      Reckoning::Sludin, "סלודין", Columns({{
                          DawnA(),
                          DawnB(),
                          Misheyakir(),
                          Time("משיכיר לחומרא", 85, 85, Field(&I::MisheyakirStrict)),
                          Sunrise(),
                          VisibleSunrise(),
                          ShemaMga(),
                          ShemaMgaB(),
                          ShemaGra(),
                          ShemaGraSephardi(),
                          PrayerMga(),
                          PrayerMgaB(),
                          PrayerGra(),
                          MusafGra(),
                          Midday(),
                          MinchaGedola(),
                          MinchaKetanaGra(),
                          Plag(),
                          PlagStrict(),
                          SeaLevelSunsetColumn(),
                          Sunset(),
                          Nightfall46(),
                          Time("צאה\"כ 4.9", 60, 60, Field(&I::Tzeit49)),
                          Candles(),
                          SabbathEnd(),
                          RabbenuTam72(),
                          Time("ר\"ת 72 במישור", 60, 80, Field(&I::RabbenuTam72SeaLevel)),
                          HourGra(),
                          HourMga(),
                          FastEnd(),
                          FastEndStringentColumn(),
                      },
                       NightWatches(true)}));
  return table;
}

const YearTable& KornavelTable() {
  static const YearTable table = Table(
      Reckoning::Kornavel, "הרב קורנבל",
      Columns({{
                   Time("עה\"ש 72 קבוע", 80, 95, Field(&I::Alot72)),
                   // The 9.5 degree misheyakir, under the title others give the place's own.
                   Time("משיכיר", 60, 60, Field(&I::Misheyakir95)),
                   Sunrise(),
                   VisibleSunrise(),
                   ShemaMgaB(),
                   ShemaGra(),
                   PrayerMgaB(),
                   PrayerGra(),
                   MusafGra(),
                   MusafMga(),
                   Midday(),
                   MinchaGedola(),
                   MinchaKetanaGra(),
                   Plag(),
                   PlagStrict(),
                   SeaLevelSunsetColumn(),
                   Sunset(),
                   Time("צאה\"כ 7.0833", 70, 85, Field(&I::Tzeit70833)),
                   Time("צאה\"כ גאונים", 70, 95, Field(&I::TzeitGeonim)),
                   Candles(),
                   SabbathEnd(),
                   RabbenuTam72(),
                   Time("ר\"ת 72 מעלות", 60, 85, Rule(TimeRule::RabbenuTamDegrees, kSelected)),
                   HourGra(),
                   HourMga(),
                   FastEnd(),
                   FastEndStringentColumn(),
               },
               NightWatches(true)}));
  return table;
}

const YearTable& EuropeanTable() {
  static const YearTable table = Table(
      Reckoning::European, "אירופאי",
      Columns({{
                   DawnB(),
                   Time("עה\"ש 72 קבוע", 80, 95, Field(&I::Alot72)),
                   Time("משיכיר 52 קבוע", 85, 85, Field(&I::Misheyakir52)),
                   // The 10.2 degree misheyakir, under the title others give the place's strict one.
                   Time("משיכיר לחומרא", 85, 85, Rounded(&I::MisheyakirChabad)),
                   Sunrise(),
                   VisibleSunrise(),
                   ShemaMgaB(),
                   ShemaGra(),
                   PrayerMgaB(),
                   PrayerGra(),
                   MusafGra(),
                   MusafMga(),
                   Midday(),
                   MinchaGedola(),
                   MinchaKetanaGra(),
                   MinchaKetanaMga(),
                   Plag(),
                   PlagStrict(),
                   SeaLevelSunsetColumn(),
                   Sunset(),
                   Time("שקיעה חזו\"א", 60, 95, Field(&I::ShkiaTrue)),
                   Nightfall85(),
                   Candles(),
                   SabbathEnd(),
                   SabbathEndChazonIsh(),
                   RabbenuTam72(),
                   Time("ר\"ת 72 שוות במישור", 60, 115, Field(&I::RabbenuTam72SeaLevel)),
                   RabbenuTamByDegrees(),
                   HourGra(),
                   HourMga(),
                   FastEnd(),
                   FastEndStringentColumn(),
               },
               NightWatches(true)}));
  return table;
}

}  // namespace tov
