#include "export/column_catalogue.h"

#include <array>

#include "learning/text_replace.h"

namespace tov {
namespace {

using Src = CatalogueSource;
using Cell = CatalogueCell;
using Cond = CatalogueCondition;
using Hint = CatalogueHint;

// Both dawns of KSMgaB carry the margin already.
TDateTime KSMgaBOf(const TDayInfo& info, uint8_t) { return KSMgaB(info); }

constexpr CatalogueEntry kCatalogue[kColumnCount] = {
    {.index = column::kDate, .title = "תאריך", .source = Src::Leading, .cell = Cell::Date},
    {.index = column::kHebrewDateFull, .title = "תאריך עברי מלא", .source = Src::Leading,
     .cell = Cell::Text},
    {.index = column::kCivilDay, .title = "Day", .source = Src::Leading, .hebrewTitle = "יום בחודש הלועזי",
     .cell = Cell::Number},
    {.index = column::kCivilMonth, .title = "Month", .source = Src::Leading, .hebrewTitle = "מספר החודש הלועזי",
     .cell = Cell::Number},
    {.index = column::kCivilMonthNameEnglish, .title = "Month Name", .source = Src::Leading,
     .hebrewTitle = "שם החודש הלועזי באנגלית", .cell = Cell::Text},
    {.index = column::kCivilMonthNameHebrew, .title = "שם חודש לועזי", .source = Src::Leading,
     .cell = Cell::Text},
    {.index = column::kCivilYear, .title = "Year", .source = Src::Leading, .hebrewTitle = "שנה לועזית",
     .cell = Cell::Number},
    {.index = column::kDetails, .title = "פרטים", .source = Src::Leading, .cell = Cell::Text},
    {.index = column::kHebrewYear, .title = "שנה", .source = Src::Leading, .cell = Cell::Text},
    {.index = column::kHebrewMonth, .title = "חודש", .source = Src::Leading, .cell = Cell::Text},
    {.index = column::kHebrewDay, .title = "יום", .source = Src::Leading, .cell = Cell::Text},
    {.index = column::kHebrewMonthEnglish, .title = "Hebrew Month", .source = Src::Leading,
     .hebrewTitle = "שם החודש העברי באנגלית", .cell = Cell::Text},
    {.index = column::kWeekday, .title = "יום בשבוע", .source = Src::Leading, .cell = Cell::Text},
    {.index = column::kAlot1975, .title = "עלות השחר א", .source = Src::Field, .field = &TDayInfo::Alot1975,
     .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kAlot16013, .title = "עלות השחר ב", .source = Src::Field, .field = &TDayInfo::Alot16013,
     .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kAlotChabad, .title = "עלות השחר חב\"ד", .source = Src::Field,
     .field = &TDayInfo::AlotChabad, .cell = Cell::Time, .hint = Hint::Standard, .gershayimCaption = true},
    {.index = column::kAlotSephardi, .title = "עלות השחר ספרדים", .source = Src::Field,
     .field = &TDayInfo::AlotSephardi, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kAlot72, .title = "עה\"ש 72 קבוע", .source = Src::Field, .field = &TDayInfo::Alot72,
     .cell = Cell::Time, .hint = Hint::Standard, .gershayimCaption = true},
    {.index = column::kAlot72Zmani, .title = "עה\"ש 72 זמני", .source = Src::Field,
     .field = &TDayInfo::Alot72Zmani, .cell = Cell::Time, .hint = Hint::Standard, .gershayimCaption = true},
    {.index = column::kAlot90, .title = "עה\"ש 90 קבוע", .source = Src::Field, .field = &TDayInfo::Alot90,
     .cell = Cell::Time, .hint = Hint::Standard, .gershayimCaption = true},
    {.index = column::kAlot90Zmani, .title = "עה\"ש 90 זמני", .source = Src::Field,
     .field = &TDayInfo::Alot90Zmani, .cell = Cell::Time, .hint = Hint::Standard, .gershayimCaption = true},
    {.index = column::kAlot120Deg, .title = "עה\"ש 120 במעלות", .source = Src::Field,
     .field = &TDayInfo::Alot120Deg, .cell = Cell::Time, .hint = Hint::Standard,
     .caption = "עלה״ש 120 במעלות: "},
    {.index = column::kAlot120Zmani, .title = "עה\"ש 120 זמניות", .source = Src::Field,
     .field = &TDayInfo::Alot120Zmani, .cell = Cell::Time, .hint = Hint::Standard,
     .caption = "עלה״ש 120 זמניות: "},
    {.index = column::kMisheyakir, .title = "משיכיר", .source = Src::Field, .field = &TDayInfo::Misheyakir,
     .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kMisheyakirStrict, .title = "משיכיר לחומרא", .source = Src::Field,
     .field = &TDayInfo::MisheyakirStrict, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kMisheyakirSefaradim, .title = "משיכיר ספרדים", .source = Src::Derived,
     .derived = MisheyakirSefaradim, .rounded = true, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kMisheyakirZmaniPlus6, .title = "משיכיר הגרע\"י", .source = Src::Field,
     .field = &TDayInfo::MisheyakirZmaniPlus6, .cell = Cell::Time, .hint = Hint::Standard,
     .gershayimCaption = true},
    {.index = column::kMisheyakir52, .title = "משיכיר 52 קבועות", .source = Src::Field,
     .field = &TDayInfo::Misheyakir52, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kMisheyakir118, .title = "משיכיר 52 במעלות", .source = Src::Field,
     .field = &TDayInfo::Misheyakir118, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kMisheyakir95, .title = "משיכיר קורנבל", .source = Src::Field,
     .field = &TDayInfo::Misheyakir95, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kMisheyakirChabad, .title = "משיכיר חב\"ד", .source = Src::Field,
     .field = &TDayInfo::MisheyakirChabad, .rounded = true, .cell = Cell::Time, .hint = Hint::Standard,
     .gershayimCaption = true},
    // Seen from the mountain the sun rises first: the sunrise of the place's
    // elevation; the visible sunrise is over the local horizon.
    {.index = column::kNetzFromMountain, .title = "הנץ מההר", .source = Src::Field, .field = &TDayInfo::Netz,
     .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kNetzSeen, .title = "הנץ הנראה", .source = Src::Field, .field = &TDayInfo::NetzVisible,
     .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kShemaMga, .title = "ק\"ש מג\"א", .source = Src::Field, .field = &TDayInfo::ShemaMga,
     .cell = Cell::Time, .hint = Hint::Standard, .gershayimCaption = true},
    {.index = column::kShemaMgaStrict, .title = "ק\"ש מג\"א חומרא", .source = Src::Rule,
     .rule = TimeRule::ShemaMgaStrict, .cell = Cell::Time, .hint = Hint::Standard,
     .caption = "ק״ש מג״א לחומרא: "},
    {.index = column::kKSMgaB, .title = "ק\"ש מג\"א ב", .source = Src::Derived, .derived = KSMgaBOf,
     .cell = Cell::Time, .hint = Hint::Standard, .gershayimCaption = true},
    {.index = column::kShemaGra, .title = "ק\"ש גר\"א", .source = Src::Field, .field = &TDayInfo::ShemaGra,
     .cell = Cell::Time, .hint = Hint::Standard, .gershayimCaption = true},
    {.index = column::kKSGraSefaradi, .title = "ק\"ש גר\"א ספרדי", .source = Src::Derived,
     .derived = KSGraSefaradi, .cell = Cell::Time, .hint = Hint::Standard, .gershayimCaption = true},
    {.index = column::kKSMgaSefaradi, .title = "ק\"ש מג\"א ספרדי", .source = Src::Derived,
     .derived = KSMgaSefaradi, .cell = Cell::Time, .hint = Hint::Standard, .gershayimCaption = true},
    {.index = column::kShemaChabad, .title = "ק\"ש חב\"ד", .source = Src::Field,
     .field = &TDayInfo::ShemaChabad, .rounded = true, .cell = Cell::Time, .hint = Hint::Standard,
     .gershayimCaption = true},
    {.index = column::kTefilaMga, .title = "תפילה מג\"א", .source = Src::Field, .field = &TDayInfo::TefilaMga,
     .cell = Cell::Time, .hint = Hint::Standard, .gershayimCaption = true},
    {.index = column::kSTMgaB, .title = "תפילה מג\"א ב", .source = Src::Derived, .derived = STMgaB,
     .cell = Cell::Time, .hint = Hint::Standard, .gershayimCaption = true},
    {.index = column::kTefilaMgaSephardi, .title = "תפילה מג\"א ספרדים", .source = Src::Field,
     .field = &TDayInfo::TefilaMgaSephardi, .rounded = true, .cell = Cell::Time, .hint = Hint::Standard,
     .gershayimCaption = true},
    {.index = column::kTefilaGra, .title = "תפילה גר\"א", .source = Src::Field, .field = &TDayInfo::TefilaGra,
     .cell = Cell::Time, .hint = Hint::Standard, .gershayimCaption = true},
    {.index = column::kTefilaChabad, .title = "תפילה חב\"ד", .source = Src::Field,
     .field = &TDayInfo::TefilaChabad, .rounded = true, .cell = Cell::Time, .hint = Hint::Standard,
     .gershayimCaption = true},
    {.index = column::kMusafGra, .title = "מוסף גר\"א", .source = Src::Field, .field = &TDayInfo::MusafGra,
     .cell = Cell::Time, .hint = Hint::Shabbat, .gershayimCaption = true},
    {.index = column::kMusafMga, .title = "מוסף מג\"א", .source = Src::Field, .field = &TDayInfo::MusafMga,
     .cell = Cell::Time, .hint = Hint::Shabbat, .gershayimCaption = true},
    {.index = column::kChatzot, .title = "חצות היום", .source = Src::Field, .field = &TDayInfo::Chatzot,
     .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kMinchaGedola, .title = "מנחה גדולה", .source = Src::Field,
     .field = &TDayInfo::MinchaGedola, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kMinchaGedolaChabad, .title = "מנחה גדולה חב\"ד", .source = Src::Field,
     .field = &TDayInfo::MinchaGedolaChabad, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kMinchaKetanaGra, .title = "מנחה קטנה גר\"א", .source = Src::Field,
     .field = &TDayInfo::MinchaKetanaGra, .cell = Cell::Time, .hint = Hint::Standard,
     .gershayimCaption = true},
    {.index = column::kMinchaKetanaMga, .title = "מנחה קטנה מג\"א", .source = Src::Field,
     .field = &TDayInfo::MinchaKetanaMga, .cell = Cell::Time, .hint = Hint::Standard,
     .gershayimCaption = true},
    {.index = column::kMinchaKetanaChabad, .title = "מנחה קטנה חב\"ד", .source = Src::Field,
     .field = &TDayInfo::MinchaKetanaChabad, .cell = Cell::Time, .hint = Hint::Standard,
     .gershayimCaption = true},
    {.index = column::kPlag, .title = "פלג המנחה", .source = Src::Field, .field = &TDayInfo::Plag,
     .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kPlagStrict, .title = "פלג המנחה לחומרא", .source = Src::Field,
     .field = &TDayInfo::PlagStrict, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kPlagSephardi, .title = "פלג המנחה ספרדי", .source = Src::Field,
     .field = &TDayInfo::PlagSephardi, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kPlagChabad, .title = "פלג המנחה חב\"ד", .source = Src::Field,
     .field = &TDayInfo::PlagChabad, .cell = Cell::Time, .hint = Hint::Standard, .gershayimCaption = true},
    {.index = column::kShkiaSeaLevel, .title = "שקיעה כאילו במישור", .source = Src::Field,
     .field = &TDayInfo::ShkiaSeaLevel, .cell = Cell::Time, .condition = Cond::NonZero,
     .hint = Hint::Standard},
    {.index = column::kShkia, .title = "שקיעה", .source = Src::Field, .field = &TDayInfo::Shkia,
     .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kLateSunset, .title = "שקיעה מאוחרת", .source = Src::Rule,
     .rule = TimeRule::LateSunset, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kShkiaTrue, .title = "שקיעה חזו\"א", .source = Src::Field,
     .field = &TDayInfo::ShkiaTrue, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kTzeit135SeaLevel, .title = "צאה\"כ 13.5 מישורי", .source = Src::Field,
     .field = &TDayInfo::Tzeit135SeaLevel, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kTzeit135, .title = "צאה\"כ 13.5 בגובה", .source = Src::Field,
     .field = &TDayInfo::Tzeit135, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kTzeit46, .title = "צאה\"כ 4.6", .source = Src::Field, .field = &TDayInfo::Tzeit46,
     .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kTzeit49, .title = "צאה\"כ 4.9", .source = Src::Field, .field = &TDayInfo::Tzeit49,
     .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kTzeitChabad, .title = "צאה\"כ חב\"ד", .source = Src::Field,
     .field = &TDayInfo::TzeitChabad, .rounded = true, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kTzeit45SeaLevel, .title = "צאה\"כ 45 מישורי", .source = Src::Field,
     .field = &TDayInfo::Tzeit45SeaLevel, .rounded = true, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kTzeit45, .title = "צאה\"כ 45 בגובה", .source = Src::Field, .field = &TDayInfo::Tzeit45,
     .rounded = true, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kTzeit645, .title = "צאה\"כ 6.45", .source = Src::Field, .field = &TDayInfo::Tzeit645,
     .rounded = true, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kTzeit70833, .title = "צאה\"כ 7.0833", .source = Src::Field,
     .field = &TDayInfo::Tzeit70833, .rounded = true, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kTzeit85, .title = "צאה\"כ 8.5", .source = Src::Field, .field = &TDayInfo::Tzeit85,
     .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kTzeit9, .title = "צאה\"כ 9", .source = Src::Field, .field = &TDayInfo::Tzeit9,
     .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kTzeitChazonIsh, .title = "צאה\"כ חזו\"א", .source = Src::Rule,
     .rule = TimeRule::TzeitChazonIsh, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kTzeitGeonim, .title = "צאה\"כ גאונים 16.875", .source = Src::Field,
     .field = &TDayInfo::TzeitGeonim, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kCandleLighting, .title = "הד\"נ", .source = Src::Field,
     .field = &TDayInfo::CandleLighting, .cell = Cell::Time, .condition = Cond::CandleDay},
    {.index = column::kShabbatEnd, .title = "מוצ\"ש", .source = Src::Field, .field = &TDayInfo::ShabbatEnd,
     .rounded = true, .cell = Cell::Time, .condition = Cond::HolidayEnd,
     .hint = Hint::SabbathEndSampleEveryDay, .caption = "מוצאי שבת: "},
    {.index = column::kShabbatEndChazonIsh, .title = "מוצ\"ש חזו\"א", .source = Src::Rule,
     .rule = TimeRule::TzeitChazonIsh, .cell = Cell::Time, .condition = Cond::HolidayEnd,
     .hint = Hint::SabbathEnd},
    {.index = column::kShabbatEnd30SeaLevel, .title = "מוצ\"ש 30 מישורי", .source = Src::Field,
     .field = &TDayInfo::ShabbatEnd30SeaLevel, .rounded = true, .cell = Cell::Time,
     .condition = Cond::HolidayEnd, .hint = Hint::SabbathEnd},
    {.index = column::kShabbatEnd30, .title = "מוצ\"ש 30 בגובה", .source = Src::Field,
     .field = &TDayInfo::ShabbatEnd30, .rounded = true, .cell = Cell::Time, .condition = Cond::HolidayEnd,
     .hint = Hint::SabbathEnd},
    {.index = column::kRabbenuTam72Sephardi, .title = "ר\"ת 72 ספרדים", .source = Src::Field,
     .field = &TDayInfo::RabbenuTam72Zmani, .rounded = true, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kRabbenuTam72, .title = "ר\"ת 72 שוות", .source = Src::Field,
     .field = &TDayInfo::RabbenuTam72, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kRabbenuTam72SeaLevel, .title = "ר\"ת 72 שוות מישורי", .source = Src::Field,
     .field = &TDayInfo::RabbenuTam72SeaLevel, .rounded = true, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kRabbenuTamDegrees, .title = "ר\"ת 72 במעלות", .source = Src::Rule,
     .rule = TimeRule::RabbenuTamDegrees, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kRabbenuTam72Zmani, .title = "ר\"ת 72 זמניות", .source = Src::Field,
     .field = &TDayInfo::RabbenuTam72Zmani, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kRabbenuTam90, .title = "ר\"ת 90", .source = Src::Field,
     .field = &TDayInfo::RabbenuTam90, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kRabbenuTam90SeaLevel, .title = "ר\"ת 90 מישורי", .source = Src::Field,
     .field = &TDayInfo::RabbenuTam90SeaLevel, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kRabbenuTam90Zmani, .title = "ר\"ת 90 זמניות", .source = Src::Field,
     .field = &TDayInfo::RabbenuTam90Zmani, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kHourGra, .title = "שעה זמנית גר\"א", .source = Src::Field, .field = &TDayInfo::HourGra,
     .cell = Cell::TimeSec, .hint = Hint::Standard},
    {.index = column::kHourMga, .title = "שעה זמנית מג\"א", .source = Src::Field, .field = &TDayInfo::HourMga,
     .cell = Cell::TimeSec, .hint = Hint::Standard},
    {.index = column::kHourChabad, .title = "שעה זמנית חב\"ד", .source = Src::Field,
     .field = &TDayInfo::HourChabad, .cell = Cell::TimeSec, .hint = Hint::Standard},
    {.index = column::kFastEnd, .title = "יציאת הצום", .source = Src::FastEndUsual,
     .cell = Cell::Time, .condition = Cond::FastDay},
    {.index = column::kFastEndSephardi, .title = "יציאת הצום ספרדים", .source = Src::Field,
     .field = &TDayInfo::FastEndSephardi, .cell = Cell::Time, .condition = Cond::FastDay},
    {.index = column::kFastEndStringent, .title = "יציאת הצום לחומרא",
     .source = Src::FastEndStringent, .cell = Cell::Time, .condition = Cond::FastDay},
    {.index = column::kChatzotLayla, .title = "חצות הלילה", .source = Src::Field,
     .field = &TDayInfo::ChatzotLayla, .cell = Cell::Time, .hint = Hint::Standard},
    {.index = column::kWatch1EndGra, .title = "סוף משמר א גר\"א", .source = Src::Field,
     .field = &TDayInfo::Watch1EndGra, .cell = Cell::Time, .hint = Hint::Watches},
    {.index = column::kWatch2MidGra, .title = "אמצע משמר ב גרא", .source = Src::Field,
     .field = &TDayInfo::Watch2MidGra, .cell = Cell::Time, .hint = Hint::Watches,
     .caption = "אמצע משמר ב גר\"א: "},
    {.index = column::kWatch2EndGra, .title = "סוף משמר ב גר\"א", .source = Src::Field,
     .field = &TDayInfo::Watch2EndGra, .cell = Cell::Time, .hint = Hint::Watches},
    {.index = column::kWatch3EndGra, .title = "סוף משמר ג גר\"א", .source = Src::Field,
     .field = &TDayInfo::Watch3EndGra, .cell = Cell::Time, .hint = Hint::Watches},
    {.index = column::kWatch1EndMga, .title = "סוף משמר א מג\"א", .source = Src::Field,
     .field = &TDayInfo::Watch1EndMga, .cell = Cell::Time, .hint = Hint::Watches},
    {.index = column::kWatch2MidMga, .title = "אמצע משמר ב מג\"א", .source = Src::Field,
     .field = &TDayInfo::Watch2MidMga, .cell = Cell::Time, .hint = Hint::Watches},
    {.index = column::kWatch2EndMga, .title = "סוף משמר ב מג\"א", .source = Src::Field,
     .field = &TDayInfo::Watch2EndMga, .cell = Cell::Time, .hint = Hint::Watches},
    {.index = column::kWatch3EndMga, .title = "סוף משמר ג מג\"א", .source = Src::Field,
     .field = &TDayInfo::Watch3EndMga, .cell = Cell::Time, .hint = Hint::Watches},
    {.index = column::kWatch1EndMalbim, .title = "סוף משמר א מלבי\"ם", .source = Src::Field,
     .field = &TDayInfo::Watch1EndMalbim, .cell = Cell::Time, .hint = Hint::Watches,
     .gershayimCaption = true},
    {.index = column::kWatchMidMalbim, .title = "אמצע משמר מלבי\"ם", .source = Src::Field,
     .field = &TDayInfo::WatchMidMalbim, .cell = Cell::Time, .hint = Hint::Watches,
     .caption = "אמצע משמר ב מלבי״ם: "},
    {.index = column::kWatch2EndMalbim, .title = "סוף משמר ב מלבי\"ם", .source = Src::Field,
     .field = &TDayInfo::Watch2EndMalbim, .cell = Cell::Time, .hint = Hint::Watches,
     .gershayimCaption = true},
    {.index = column::kWatch3EndMalbim, .title = "סוף משמר ג מלבים", .source = Src::Field,
     .field = &TDayInfo::Watch3EndMalbim, .cell = Cell::Time, .hint = Hint::Watches,
     .caption = "סוף משמר ג מלבי״ם: "},
    {.index = column::kTachanun, .title = "תחנון", .source = Src::Trailing, .cell = Cell::Text},
    {.index = column::kTzidkatcha, .title = "צדקתך", .source = Src::Trailing, .cell = Cell::Text},
    {.index = column::kParasha, .title = "פרשה", .source = Src::Trailing, .cell = Cell::Text},
    {.index = column::kSpecialParasha, .title = "פרשה מיוחדת", .source = Src::Trailing,
     .cell = Cell::Text},
    {.index = column::kHaftaraAshkenazi, .title = "הפטרה לאשכנזים", .source = Src::Trailing,
     .cell = Cell::Text},
    {.index = column::kHaftaraAshkenaziSource, .title = "מקור הפטרה לאשכנזים",
     .source = Src::Trailing, .cell = Cell::Text},
    {.index = column::kHaftaraSephardi, .title = "הפטרה לספרדים", .source = Src::Trailing,
     .cell = Cell::Text},
    {.index = column::kHaftaraSephardiSource, .title = "מקור ההפטרה לספרדים",
     .source = Src::Trailing, .cell = Cell::Text},
    {.index = column::kHaftaraTeimani, .title = "הפטרה לתימנים", .source = Src::Trailing,
     .cell = Cell::Text},
    {.index = column::kHaftaraTeimaniSource, .title = "מקור ההפטרה לתימנים",
     .source = Src::Trailing, .cell = Cell::Text},
    {.index = column::kNachYomi, .title = "נ\"ך יומי", .source = Src::Trailing, .cell = Cell::Text},
    {.index = column::kTanachYomi, .title = "תנ\"ך סדר יומי", .source = Src::Trailing,
     .cell = Cell::Text},
    {.index = column::kBavliYomi, .title = "בבלי יומי", .source = Src::Trailing,
     .cell = Cell::Text},
    {.index = column::kBavliWeekly, .title = "בבלי שבועי", .source = Src::Trailing,
     .cell = Cell::Text},
    {.index = column::kYerushalmiYomi, .title = "ירושלמי יומי", .source = Src::Trailing,
     .cell = Cell::Text},
    {.index = column::kYerushalmiOz, .title = "ירושלמי עוז והדר", .source = Src::Trailing,
     .cell = Cell::Text},
    {.index = column::kMishnaYomit, .title = "משנה יומית", .source = Src::Trailing,
     .cell = Cell::Text},
    {.index = column::kMishnaPerek, .title = "משנה פרק יומי", .source = Src::Trailing,
     .cell = Cell::Text},
    {.index = column::kRambamOneChapter, .title = "רמב\"ם יומי", .source = Src::Trailing,
     .cell = Cell::Text},
    {.index = column::kRambamThreeChapters, .title = "רמב\"ם שלושה פרקים", .source = Src::Trailing,
     .cell = Cell::Text},
    {.index = column::kHalachaYomit, .title = "הלכה יומית", .source = Src::Trailing,
     .cell = Cell::Text},
    {.index = column::kOmerShort, .title = "עומר קצר", .source = Src::Trailing, .cell = Cell::Text},
    {.index = column::kOmerFull, .title = "עומר מלא", .source = Src::Trailing, .cell = Cell::Text},
    {.index = column::kMolad, .title = "מולד", .source = Src::Trailing, .cell = Cell::Text},
    {.index = column::kClock, .title = "שעון", .source = Src::Trailing, .cell = Cell::Text},
    {.index = column::kClockChangeDate, .title = "תאריך שעון", .source = Src::Trailing,
     .cell = Cell::Text},
};

// Every row stands at its own index.
constexpr bool RowsAtTheirIndices() {
  for (int i = 0; i < kColumnCount; ++i)
    if (kCatalogue[i].index != i) return false;
  return true;
}
static_assert(RowsAtTheirIndices());

}  // namespace

std::span<const CatalogueEntry> ColumnCatalogue() { return kCatalogue; }

std::string HintCaption(const CatalogueEntry& e) {
  if (e.caption) return e.caption;
  std::string t = e.title;
  if (e.gershayimCaption) ReplaceAll(t, "\"", "\u05F4");
  return t + ": ";
}

namespace {

// The catalogue indices in the order of the check-box list: catalogue order,
// with the Chabad early mincha and the Rabbenu Tam of 72 seasonal minutes
// moved to the end.
constexpr std::array<int, kColumnCount> kListOrder = [] {
  std::array<int, kColumnCount> order{};
  int p = 0;
  for (int i = 0; i < kColumnCount; ++i)
    if (i != column::kMinchaGedolaChabad && i != column::kRabbenuTam72Zmani) order[p++] = i;
  order[p++] = column::kRabbenuTam72Zmani;
  order[p++] = column::kMinchaGedolaChabad;
  return order;
}();

constexpr std::array<int, kColumnCount> kListPositions = [] {
  std::array<int, kColumnCount> positions{};
  for (int p = 0; p < kColumnCount; ++p) positions[kListOrder[p]] = p;
  return positions;
}();
static_assert(kListOrder[130] == 83 && kListOrder[131] == 49 && kListPositions[50] == 49);

}  // namespace

int ListPositionOfColumn(int i) { return kListPositions.at(i); }

int ColumnOfListPosition(int p) { return kListOrder.at(p); }

TColumnSet ChoicesToColumnSet(const TColumnChoices& choices) {
  TColumnSet s{};
  for (int i = 0; i < kColumnCount; ++i) s[i] = choices[ListPositionOfColumn(i)];
  return s;
}

TColumnChoices ColumnSetToChoices(const TColumnSet& set) {
  TColumnChoices c{};
  for (int i = 0; i < kColumnCount; ++i) c[ListPositionOfColumn(i)] = set[i];
  return c;
}

}  // namespace tov
