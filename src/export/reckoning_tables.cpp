#include "export/reckoning_tables.h"

#include "export/day_predicates.h"
#include "export/derived_times.h"
#include "export/table_columns.h"
#include "export/table_rules.h"
#include "zmanim/timeops.h"

namespace tov {
namespace {

using I = TDayInfo;
constexpr PlaceRole kSelected = PlaceRole::Selected;
constexpr PlaceRole kSheet = PlaceRole::Sheet;

YearTable Table(const char* sheetWord, std::vector<TableColumn> timeBlock) {
  return YearTable{sheetWord, Columns({LeadingDateColumns(), timeBlock, TrailingTextColumns()})};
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

}  // namespace

const YearTable& RegularTable() {
  static const YearTable table = Table(
      "רגיל", Columns({{
                          Time("עלות השחר א", 80, 80, Field(&I::Alot1975)),
                          Time("עלות השחר ב", 80, 80, Field(&I::Alot16013)),
                          Time("משיכיר", 60, 60, Field(&I::Misheyakir)),
                          Time("משיכיר לחומרא", 85, 85, Field(&I::MisheyakirStrict)),
                          Time("הנץ מההר", 60, 60, Field(&I::Netz)),
                          Time("הנץ הנראה", 60, 60, Field(&I::NetzVisible)),
                          Time("ק\"ש מג\"א", 60, 60, Field(&I::ShemaMga)),
                          Time("ק\"ש מג\"א לחומרא", 60, 100, Rule(TimeRule::ShemaMgaStrict, kSheet)),
                          Time("ק\"ש גר\"א", 60, 65, Field(&I::ShemaGra)),
                          Time("תפילה מג\"א", 70, 70, Field(&I::TefilaMga)),
                          Time("תפילה גר\"א", 70, 70, Field(&I::TefilaGra)),
                          Time("מוסף גר\"א", 60, 60, Field(&I::MusafGra)),
                          Time("מוסף מג\"א", 60, 60, Field(&I::MusafMga)),
                          Time("חצות היום", 60, 60, Field(&I::Chatzot)),
                          Time("מנחה גדולה", 70, 70, Field(&I::MinchaGedola)),
                          Time("מנחה קטנה גר\"א", 95, 95, Field(&I::MinchaKetanaGra)),
                          Time("מנחה קטנה מג\"א", 95, 95, Field(&I::MinchaKetanaMga)),
                          Time("פלג המנחה", 85, 70, Field(&I::Plag)),
                          Time("פלג המנחה לחומרא", 85, 108, Field(&I::PlagStrict)),
                          Time("שקיעה כאילו במישור", 110, 110, SeaLevelSunset()),
                          Time("שקיעה", 60, 90, Field(&I::Shkia)),
                          Time("שקיעה מאוחרת", 60, 110, Rule(TimeRule::LateSunset, kSheet)),
                          Time("שקיעה חזו\"א", 60, 90, Field(&I::ShkiaTrue)),
                          Time("צאה\"כ 4.6", 60, 60, Field(&I::Tzeit46)),
                          Time("צאה\"כ 4.9", 60, 60, Field(&I::Tzeit49)),
                          Time("צאה\"כ 7.083", 60, 80, Field(&I::Tzeit70833)),
                          Time("צאה\"כ 8.5", 70, 80, Field(&I::Tzeit85)),
                          Time("צאה\"כ 9", 70, 80, Field(&I::Tzeit9)),
                          Time("צאה\"כ חזו\"א", 60, 80, Rule(TimeRule::TzeitChazonIsh, kSelected)),
                          Time("הד\"נ", 60, 60, CandleLighting()),
                          Time("מוצ\"ש", 60, 60, When(IsHolidayEndDay, Rounded(&I::ShabbatEnd))),
                          Time("מוצ\"ש חזו\"א", 75, 75, When(IsHolidayEndDay, Rule(TimeRule::TzeitChazonIsh, kSelected))),
                          Time("ר\"ת 72 שוות", 60, 80, Field(&I::RabbenuTam72)),
                          Time("ר\"ת 72 במעלות", 60, 85, Rule(TimeRule::RabbenuTamDegrees, kSelected)),
                          Time("ר\"ת 90", 80, 60, Field(&I::RabbenuTam90)),
                          TimeSec("שעה זמנית גר\"א", 95, 95, Field(&I::HourGra)),
                          TimeSec("שעה זמנית מג\"א", 95, 95, Field(&I::HourMga)),
                          Time("יציאת הצום", 80, 80, FastEndUsual()),
                          Time("יציאת הצום לחומרא", 105, 105, FastEndStringent()),
                      },
                       NightWatches(true)}));
  return table;
}

const YearTable& OrHaChaimTable() {
  static const YearTable table = Table(
      "אור החיים",
      Columns({{
                   Time("עלות השחר ספרדים", 80, 110, Field(&I::AlotSephardi)),
                   Time("עלות השחר ספרדים ב", 80, 120, Field(&I::Alot72Zmani)),
                   Time("משיכיר ספרדים", 85, 95, Rounded(Derived(MisheyakirSefaradim))),
                   Time("משיכיר הגרע\"י", 85, 95, Field(&I::MisheyakirZmaniPlus6)),
                   Time("הנץ מההר", 60, 60, Field(&I::Netz)),
                   Time("הנץ הנראה", 60, 60, Field(&I::NetzVisible)),
                   Time("ק\"ש גר\"א ספרדי", 60, 95, Derived(KSGraSefaradi)),
                   Time("ק\"ש מג\"א ספרדי", 60, 95, Derived(KSMgaSefaradi)),
                   Time("תפילה מג\"א ספרדים", 70, 115, Rounded(&I::TefilaMgaSephardi)),
                   Time("תפילה גר\"א", 70, 115, Rounded(&I::TefilaGra)),
                   Time("מוסף גר\"א", 60, 60, Field(&I::MusafGra)),
                   Time("מוסף מג\"א", 60, 60, Field(&I::MusafMga)),
                   Time("חצות היום", 60, 60, Field(&I::Chatzot)),
                   Time("מנחה גדולה", 70, 70, Field(&I::MinchaGedola)),
                   Time("מנחה קטנה גר\"א", 95, 95, Field(&I::MinchaKetanaGra)),
                   Time("מנחה קטנה מג\"א", 95, 95, Field(&I::MinchaKetanaMga)),
                   Time("פלג המנחה", 85, 108, Field(&I::PlagSephardi)),
                   Time("פלג המנחה לחומרא", 85, 108, Field(&I::PlagStrict)),
                   Time("שקיעה כאילו במישור", 110, 110, SeaLevelSunset()),
                   Time("שקיעה", 60, 90, Field(&I::Shkia)),
                   Time("צאה\"כ 13.5 מישורי", 60, 105, Field(&I::Tzeit135SeaLevel)),
                   Time("צאה\"כ 13.5 בגובה", 60, 105, Field(&I::Tzeit135)),
                   // Sunset less 20 minutes, whatever the place's candle minutes.
                   Time("הד\"נ 20 דק", 60, 96, CandleTimeCut(SunsetLess20)),
                   Time("הד\"נ", 60, 60, CandleTimeCut(Field(&I::CandleLighting))),
                   Time("מוצ\"ש 30 מישורי", 75, 95, When(IsHolidayEndDay, Rounded(&I::ShabbatEnd30SeaLevel))),
                   Time("מוצ\"ש 30 בגובה", 75, 95, When(IsHolidayEndDay, Rounded(&I::ShabbatEnd30))),
                   Time("ר\"ת 72 זמניות", 60, 85, Rounded(&I::RabbenuTam72Zmani)),
                   Time("ר\"ת 72 שוות", 60, 85, Rounded(&I::RabbenuTam72)),
                   TimeSec("שעה זמנית גר\"א", 95, 95, Field(&I::HourGra)),
                   TimeSec("שעה זמנית מג\"א", 95, 95, Field(&I::HourMga)),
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
      "חב\"ד", Columns({{
                          Time("עלות השחר א", 80, 95, Field(&I::Alot1975)),
                          Time("עלות השחר ב", 80, 95, Field(&I::Alot16013)),
                          Time("עלות השחר חב\"ד", 80, 95, Field(&I::AlotChabad)),
                          Time("עה\"ש 120 במעלות", 80, 105, Field(&I::Alot120Deg)),
                          Time("משיכיר", 85, 85, Rounded(&I::Misheyakir)),
                          Time("משיכיר חב\"ד", 85, 85, Rounded(&I::MisheyakirChabad)),
                          Time("משיכיר 52 במעלות", 105, 105, Rounded(&I::Misheyakir118)),
                          Time("הנץ מההר", 60, 60, Field(&I::Netz)),
                          Time("הנץ הנראה", 60, 60, Field(&I::NetzVisible)),
                          Time("הנץ האמיתי", 80, 95, Field(&I::NetzTrue)),
                          Time("ק\"ש מג\"א ב", 60, 95, Derived(KSMgaB)),
                          Time("ק\"ש חב\"ד", 60, 85, Field(&I::ShemaChabad)),
                          Time("ק\"ש גר\"א", 60, 85, Field(&I::ShemaGra)),
                          Time("תפילה מג\"א ב", 70, 75, Derived(STMgaB)),
                          Time("תפילה חב\"ד", 70, 75, Field(&I::TefilaChabad)),
                          Time("תפילה גר\"א", 70, 75, Field(&I::TefilaGra)),
                          Time("מוסף גר\"א", 60, 60, Field(&I::MusafGra)),
                          Time("חצות היום", 60, 60, Field(&I::Chatzot)),
                          Time("מנחה גדולה", 70, 70, Field(&I::MinchaGedola)),
                          Time("מנחה גדולה חב\"ד", 95, 105, Field(&I::MinchaGedolaChabad)),
                          Time("מנחה קטנה גר\"א", 95, 95, Field(&I::MinchaKetanaGra)),
                          Time("מנחה קטנה חב\"ד", 95, 95, Field(&I::MinchaKetanaChabad)),
                          Time("פלג המנחה", 85, 108, Field(&I::Plag)),
                          Time("פלג המנחה חב\"ד", 85, 108, Field(&I::PlagChabad)),
                          Time("שקיעה כאילו במישור", 110, 110, SeaLevelSunset()),
                          Time("שקיעה", 60, 90, Field(&I::Shkia)),
                          Time("שקיעה מאוחרת", 60, 110, Rule(TimeRule::LateSunset, kSheet)),
                          Time("שקיעה אמיתי", 60, 90, Field(&I::ShkiaTrue)),
                          Time("צאה\"כ חב\"ד", 60, 70, Rounded(&I::TzeitChabad)),
                          Time("צאה\"כ 5.83", 60, 70, Rounded(&I::Tzeit583)),
                          Time("צאה\"כ 6.3", 60, 70, Rounded(&I::Tzeit63)),
                          Time("צאה\"כ 6.83", 60, 70, Rounded(&I::Tzeit683)),
                          Time("צאה\"כ 7.083", 60, 70, Rounded(&I::Tzeit70833)),
                          Time("הד\"נ", 60, 60, CandleLighting()),
                          Time("מוצ\"ש", 60, 60, When(IsHolidayEndDay, Rounded(&I::ShabbatEnd))),
                          Time("רבינו תם 72 מישורי", 60, 105, Rounded(&I::RabbenuTam72SeaLevel)),
                          Time("רבינו תם 72 מהגובה", 60, 115, Rounded(&I::RabbenuTam72)),
                          TimeSec("שעה זמנית חב\"ד", 95, 95, Field(&I::HourChabad)),
                          Time("יציאת הצום", 80, 80, FastEndUsual()),
                          Time("יציאת הצום לחומרא", 105, 105, FastEndStringent()),
                      },
                       NightWatches(false)}));
  return table;
}

const YearTable& MaaseNissimTable() {
  static const YearTable table = Table(
      "מעשה ניסים",
      Columns({{
                   Time("עה\"ש 72 זמני", 80, 95, Field(&I::Alot72Zmani)),
                   Time("משיכיר ספרדים", 85, 95, Rounded(Derived(MisheyakirSefaradim))),
                   Time("הנץ מההר", 60, 60, Field(&I::Netz)),
                   Time("הנץ הנראה", 60, 60, Field(&I::NetzVisible)),
                   Time("ק\"ש גר\"א ספרדי", 60, 95, Derived(KSGraSefaradi)),
                   Time("ק\"ש מג\"א ספרדי", 60, 95, Derived(KSMgaSefaradi)),
                   Time("תפילה מג\"א ספרדים", 70, 115, Rounded(&I::TefilaMgaSephardi)),
                   Time("מוסף גר\"א", 60, 60, Field(&I::MusafGra)),
                   Time("מוסף מג\"א", 60, 60, Field(&I::MusafMga)),
                   Time("חצות היום", 60, 60, Field(&I::Chatzot)),
                   Time("מנחה גדולה", 70, 70, Field(&I::MinchaGedola)),
                   Time("מנחה קטנה גר\"א", 95, 95, Field(&I::MinchaKetanaGra)),
                   Time("פלג המנחה", 85, 70, Field(&I::Plag)),
                   Time("שקיעה כאילו במישור", 110, 110, SeaLevelSunset()),
                   Time("שקיעה", 60, 90, Field(&I::Shkia)),
                   Time("הד\"נ", 60, 60, CandleLighting()),
                   Time("ר\"ת 72 שוות", 60, 80, Field(&I::RabbenuTam72)),
                   Time("ר\"ת 72 במעלות", 60, 85, Rule(TimeRule::RabbenuTamDegrees, kSelected)),
                   TimeSec("שעה זמנית גר\"א", 95, 95, Field(&I::HourGra)),
                   TimeSec("שעה זמנית מג\"א", 95, 95, Field(&I::HourMga)),
                   Time("יציאת הצום", 80, 80, FastEndUsual()),
                   Time("יציאת הצום ספרדים", 80, 105, FastEndSephardi()),
                   Time("יציאת הצום לחומרא", 105, 105, FastEndStringent()),
               },
               NightWatches(true)}));
  return table;
}

const YearTable& KisseRachamimTable() {
  static const YearTable table = Table(
      "כסא רחמים",
      Columns({{
                   Time("עה\"ש 90 קבוע", 80, 95, Field(&I::Alot90)),
                   Time("משיכיר 52 קבוע", 85, 85, Field(&I::Misheyakir52)),
                   Time("הנץ מההר", 60, 60, Field(&I::Netz)),
                   Time("הנץ הנראה", 60, 60, Field(&I::NetzVisible)),
                   Time("ק\"ש מג\"א ב", 60, 65, Derived(KSMgaB)),
                   Time("ק\"ש גר\"א", 60, 65, Field(&I::ShemaGra)),
                   Time("תפילה גר\"א", 70, 65, Field(&I::TefilaGra)),
                   Time("מוסף גר\"א", 60, 60, Field(&I::MusafGra)),
                   Time("חצות היום", 60, 60, Field(&I::Chatzot)),
                   Time("מנחה גדולה", 70, 70, Field(&I::MinchaGedola)),
                   Time("מנחה קטנה מג\"א", 95, 95, Field(&I::MinchaKetanaMga)),
                   Time("פלג המנחה", 85, 70, Field(&I::Plag)),
                   Time("שקיעה כאילו במישור", 110, 110, SeaLevelSunset()),
                   Time("שקיעה", 60, 90, Field(&I::Shkia)),
                   Time("צאה\"כ 4.6", 60, 60, Field(&I::Tzeit46)),
                   Time("צאה\"כ 8.5", 70, 80, Field(&I::Tzeit85)),
                   // Sunset less 20 minutes, whatever the place's candle minutes and the margin.
                   Time("הד\"נ", 60, 60, When(IsCandleLightingDay, SunsetLess20)),
                   Time("מוצ\"ש", 60, 60, When(IsHolidayEndDay, Rounded(&I::ShabbatEnd))),
                   Time("ר\"ת 72 שוות", 60, 80, Field(&I::RabbenuTam72)),
                   TimeSec("שעה זמנית גר\"א", 95, 95, Field(&I::HourGra)),
                   TimeSec("שעה זמנית מג\"א", 95, 95, Field(&I::HourMga)),
                   Time("יציאת הצום", 80, 80, FastEndUsual()),
                   Time("יציאת הצום לחומרא", 105, 105, FastEndStringent()),
               },
               NightWatches(true)}));
  return table;
}

const YearTable& HalachaLeMaaseTable() {
  static const YearTable table = Table(
      "הלכה למעשה",
      Columns({{
                   Time("עלות השחר א", 80, 80, Field(&I::Alot1975)),
                   Time("עלות השחר ב", 80, 80, Field(&I::Alot16013)),
                   Time("משיכיר", 60, 60, Field(&I::Misheyakir)),
                   Time("הנץ מההר", 60, 60, Field(&I::Netz)),
                   Time("הנץ הנראה", 60, 60, Field(&I::NetzVisible)),
                   Time("ק\"ש מג\"א", 60, 60, Field(&I::ShemaMga)),
                   Time("ק\"ש מג\"א ב", 60, 65, Derived(KSMgaB)),
                   Time("ק\"ש גר\"א", 60, 65, Field(&I::ShemaGra)),
                   Time("תפילה מג\"א", 70, 70, Field(&I::TefilaMga)),
                   Time("תפילה מג\"א ב", 70, 75, Derived(STMgaB)),
                   Time("תפילה גר\"א", 70, 70, Field(&I::TefilaGra)),
                   Time("מוסף גר\"א", 60, 60, Field(&I::MusafGra)),
                   Time("מוסף מג\"א", 60, 60, Field(&I::MusafMga)),
                   Time("חצות היום", 60, 60, Field(&I::Chatzot)),
                   Time("מנחה גדולה", 70, 70, Field(&I::MinchaGedola)),
                   Time("מנחה קטנה גר\"א", 95, 95, Field(&I::MinchaKetanaGra)),
                   Time("פלג המנחה", 85, 70, Field(&I::Plag)),
                   Time("שקיעה כאילו במישור", 110, 110, SeaLevelSunset()),
                   Time("שקיעה", 60, 90, Field(&I::Shkia)),
                   Time("צאה\"כ 13.5 מישורי", 60, 105, Field(&I::Tzeit135SeaLevel)),
                   Time("צאה\"כ 16.875", 60, 85, Field(&I::TzeitGeonim)),
                   Time("צאה\"כ 4.6", 60, 60, Field(&I::Tzeit46)),
                   Time("צאה\"כ 8.5", 70, 80, Field(&I::Tzeit85)),
                   Time("צאה\"כ חזו\"א", 60, 80, Rule(TimeRule::TzeitChazonIsh, kSelected)),
                   Time("הד\"נ", 60, 60, CandleLighting()),
                   // Three ends of the Sabbath or festival.
                   Time("מוצ\"ש", 60, 60, When(IsHolidayEndDay, Rounded(&I::ShabbatEnd))),
                   Time("מוצ\"ש חזו\"א", 75, 75, When(IsHolidayEndDay, Rule(TimeRule::TzeitChazonIsh, kSelected))),
                   Time("מוצ\"ש 30 מישורי", 75, 95, When(IsHolidayEndDay, Rounded(&I::ShabbatEnd30SeaLevel))),
                   Time("ר\"ת 72 במעלות", 60, 85, Rule(TimeRule::RabbenuTamDegrees, kSelected)),
                   TimeSec("שעה זמנית גר\"א", 95, 95, Field(&I::HourGra)),
                   TimeSec("שעה זמנית מג\"א", 95, 95, Field(&I::HourMga)),
                   Time("יציאת הצום", 80, 80, FastEndUsual()),
                   Time("יציאת הצום לחומרא", 105, 105, FastEndStringent()),
               },
               NightWatches(true)}));
  return table;
}

const YearTable& SludinTable() {
  static const YearTable table = Table(
      "סלודין", Columns({{
                          Time("עלות השחר א", 80, 80, Field(&I::Alot1975)),
                          Time("עלות השחר ב", 80, 80, Field(&I::Alot16013)),
                          Time("משיכיר", 60, 60, Field(&I::Misheyakir)),
                          Time("משיכיר לחומרא", 85, 85, Field(&I::MisheyakirStrict)),
                          Time("הנץ מההר", 60, 60, Field(&I::Netz)),
                          Time("הנץ הנראה", 60, 60, Field(&I::NetzVisible)),
                          Time("ק\"ש מג\"א", 60, 60, Field(&I::ShemaMga)),
                          Time("ק\"ש מג\"א ב", 60, 65, Derived(KSMgaB)),
                          Time("ק\"ש גר\"א", 60, 65, Field(&I::ShemaGra)),
                          Time("ק\"ש גר\"א ספרדי", 60, 95, Derived(KSGraSefaradi)),
                          Time("תפילה מג\"א", 70, 70, Field(&I::TefilaMga)),
                          Time("תפילה מג\"א ב", 70, 75, Derived(STMgaB)),
                          Time("תפילה גר\"א", 70, 70, Field(&I::TefilaGra)),
                          Time("מוסף גר\"א", 60, 60, Field(&I::MusafGra)),
                          Time("חצות היום", 60, 60, Field(&I::Chatzot)),
                          Time("מנחה גדולה", 70, 70, Field(&I::MinchaGedola)),
                          Time("מנחה קטנה גר\"א", 95, 95, Field(&I::MinchaKetanaGra)),
                          Time("פלג המנחה", 85, 70, Field(&I::Plag)),
                          Time("פלג המנחה לחומרא", 85, 108, Field(&I::PlagStrict)),
                          Time("שקיעה כאילו במישור", 110, 110, SeaLevelSunset()),
                          Time("שקיעה", 60, 90, Field(&I::Shkia)),
                          Time("צאה\"כ 4.6", 60, 60, Field(&I::Tzeit46)),
                          Time("צאה\"כ 4.9", 60, 60, Field(&I::Tzeit49)),
                          Time("הד\"נ", 60, 60, CandleLighting()),
                          Time("מוצ\"ש", 60, 60, When(IsHolidayEndDay, Rounded(&I::ShabbatEnd))),
                          Time("ר\"ת 72 שוות", 60, 80, Field(&I::RabbenuTam72)),
                          Time("ר\"ת 72 במישור", 60, 80, Field(&I::RabbenuTam72SeaLevel)),
                          TimeSec("שעה זמנית גר\"א", 95, 95, Field(&I::HourGra)),
                          TimeSec("שעה זמנית מג\"א", 95, 95, Field(&I::HourMga)),
                          Time("יציאת הצום", 80, 80, FastEndUsual()),
                          Time("יציאת הצום לחומרא", 105, 105, FastEndStringent()),
                      },
                       NightWatches(true)}));
  return table;
}

const YearTable& KornavelTable() {
  static const YearTable table = Table(
      "הרב קורנבל",
      Columns({{
                   Time("עה\"ש 72 קבוע", 80, 95, Field(&I::Alot72)),
                   // The 9.5 degree misheyakir, under the title others give the place's own.
                   Time("משיכיר", 60, 60, Field(&I::Misheyakir95)),
                   Time("הנץ מההר", 60, 60, Field(&I::Netz)),
                   Time("הנץ הנראה", 60, 60, Field(&I::NetzVisible)),
                   Time("ק\"ש מג\"א ב", 60, 65, Derived(KSMgaB)),
                   Time("ק\"ש גר\"א", 60, 65, Field(&I::ShemaGra)),
                   Time("תפילה מג\"א ב", 70, 75, Derived(STMgaB)),
                   Time("תפילה גר\"א", 70, 70, Field(&I::TefilaGra)),
                   Time("מוסף גר\"א", 60, 60, Field(&I::MusafGra)),
                   Time("מוסף מג\"א", 60, 60, Field(&I::MusafMga)),
                   Time("חצות היום", 60, 60, Field(&I::Chatzot)),
                   Time("מנחה גדולה", 70, 70, Field(&I::MinchaGedola)),
                   Time("מנחה קטנה גר\"א", 95, 95, Field(&I::MinchaKetanaGra)),
                   Time("פלג המנחה", 85, 70, Field(&I::Plag)),
                   Time("פלג המנחה לחומרא", 85, 108, Field(&I::PlagStrict)),
                   Time("שקיעה כאילו במישור", 110, 110, SeaLevelSunset()),
                   Time("שקיעה", 60, 90, Field(&I::Shkia)),
                   Time("צאה\"כ 7.0833", 70, 85, Field(&I::Tzeit70833)),
                   Time("צאה\"כ גאונים", 70, 95, Field(&I::TzeitGeonim)),
                   Time("הד\"נ", 60, 60, CandleLighting()),
                   Time("מוצ\"ש", 60, 60, When(IsHolidayEndDay, Rounded(&I::ShabbatEnd))),
                   Time("ר\"ת 72 שוות", 60, 80, Field(&I::RabbenuTam72)),
                   Time("ר\"ת 72 מעלות", 60, 85, Rule(TimeRule::RabbenuTamDegrees, kSelected)),
                   TimeSec("שעה זמנית גר\"א", 95, 95, Field(&I::HourGra)),
                   TimeSec("שעה זמנית מג\"א", 95, 95, Field(&I::HourMga)),
                   Time("יציאת הצום", 80, 80, FastEndUsual()),
                   Time("יציאת הצום לחומרא", 105, 105, FastEndStringent()),
               },
               NightWatches(true)}));
  return table;
}

const YearTable& EuropeanTable() {
  static const YearTable table = Table(
      "אירופאי",
      Columns({{
                   Time("עלות השחר ב", 80, 80, Field(&I::Alot16013)),
                   Time("עה\"ש 72 קבוע", 80, 95, Field(&I::Alot72)),
                   Time("משיכיר 52 קבוע", 85, 85, Field(&I::Misheyakir52)),
                   // The 10.2 degree misheyakir, under the title others give the place's strict one.
                   Time("משיכיר לחומרא", 85, 85, Rounded(&I::MisheyakirChabad)),
                   Time("הנץ מההר", 60, 60, Field(&I::Netz)),
                   Time("הנץ הנראה", 60, 60, Field(&I::NetzVisible)),
                   Time("ק\"ש מג\"א ב", 60, 65, Derived(KSMgaB)),
                   Time("ק\"ש גר\"א", 60, 65, Field(&I::ShemaGra)),
                   Time("תפילה מג\"א ב", 70, 75, Derived(STMgaB)),
                   Time("תפילה גר\"א", 70, 70, Field(&I::TefilaGra)),
                   Time("מוסף גר\"א", 60, 60, Field(&I::MusafGra)),
                   Time("מוסף מג\"א", 60, 60, Field(&I::MusafMga)),
                   Time("חצות היום", 60, 60, Field(&I::Chatzot)),
                   Time("מנחה גדולה", 70, 70, Field(&I::MinchaGedola)),
                   Time("מנחה קטנה גר\"א", 95, 95, Field(&I::MinchaKetanaGra)),
                   Time("מנחה קטנה מג\"א", 95, 95, Field(&I::MinchaKetanaMga)),
                   Time("פלג המנחה", 85, 70, Field(&I::Plag)),
                   Time("פלג המנחה לחומרא", 85, 108, Field(&I::PlagStrict)),
                   Time("שקיעה כאילו במישור", 110, 110, SeaLevelSunset()),
                   Time("שקיעה", 60, 90, Field(&I::Shkia)),
                   Time("שקיעה חזו\"א", 60, 95, Field(&I::ShkiaTrue)),
                   Time("צאה\"כ 8.5", 70, 80, Field(&I::Tzeit85)),
                   Time("הד\"נ", 60, 60, CandleLighting()),
                   Time("מוצ\"ש", 60, 60, When(IsHolidayEndDay, Rounded(&I::ShabbatEnd))),
                   Time("מוצ\"ש חזו\"א", 75, 75, When(IsHolidayEndDay, Rule(TimeRule::TzeitChazonIsh, kSelected))),
                   Time("ר\"ת 72 שוות", 60, 80, Field(&I::RabbenuTam72)),
                   Time("ר\"ת 72 שוות במישור", 60, 115, Field(&I::RabbenuTam72SeaLevel)),
                   Time("ר\"ת 72 במעלות", 60, 85, Rule(TimeRule::RabbenuTamDegrees, kSelected)),
                   TimeSec("שעה זמנית גר\"א", 95, 95, Field(&I::HourGra)),
                   TimeSec("שעה זמנית מג\"א", 95, 95, Field(&I::HourMga)),
                   Time("יציאת הצום", 80, 80, FastEndUsual()),
                   Time("יציאת הצום לחומרא", 105, 105, FastEndStringent()),
               },
               NightWatches(true)}));
  return table;
}

}  // namespace tov
