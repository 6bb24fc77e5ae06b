#include <algorithm>
#include <cstdio>
#include <fstream>
#include <initializer_list>

#include "export/column_catalogue.h"

namespace tov {
namespace {

using Src = CatalogueSource;
using Cell = CatalogueCell;
using Cond = CatalogueCondition;
using Hint = CatalogueHint;

// index, title, source, name, rounded, table cell, cell condition, day-hint line,
// gershayim caption, own caption.
constexpr CatalogueEntry kCatalogue[kColumnCount] = {
    {0, "תאריך", Src::Leading, "", false, Cell::Date, Cond::Always, Hint::None, false, nullptr},
    {1, "תאריך עברי מלא", Src::Leading, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {2, "Day", Src::Leading, "", false, Cell::Number, Cond::Always, Hint::None, false, nullptr},
    {3, "Month", Src::Leading, "", false, Cell::Number, Cond::Always, Hint::None, false, nullptr},
    {4, "Month Name", Src::Leading, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {5, "שם חודש לועזי", Src::Leading, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {6, "Year", Src::Leading, "", false, Cell::Number, Cond::Always, Hint::None, false, nullptr},
    {7, "פרטים", Src::Leading, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {8, "שנה", Src::Leading, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {9, "חודש", Src::Leading, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {10, "יום", Src::Leading, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {11, "Hebrew Month", Src::Leading, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {12, "יום בשבוע", Src::Leading, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {13, "עלות השחר א", Src::Field, "Alot1975", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {14, "עלות השחר ב", Src::Field, "Alot16013", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {15, "עלות השחר חב\"ד", Src::Field, "AlotChabad", false, Cell::Time, Cond::Always, Hint::Standard, true, nullptr},
    {16, "עלות השחר ספרדים", Src::Field, "AlotSephardi", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {17, "עה\"ש 72 קבוע", Src::Field, "Alot72", false, Cell::Time, Cond::Always, Hint::Standard, true, nullptr},
    {18, "עה\"ש 72 זמני", Src::Field, "Alot72Zmani", false, Cell::Time, Cond::Always, Hint::Standard, true, nullptr},
    {19, "עה\"ש 90 קבוע", Src::Field, "Alot90", false, Cell::Time, Cond::Always, Hint::Standard, true, nullptr},
    {20, "עה\"ש 90 זמני", Src::Field, "Alot90Zmani", false, Cell::Time, Cond::Always, Hint::Standard, true, nullptr},
    {21, "עה\"ש 120 במעלות", Src::Field, "Alot120Deg", false, Cell::Time, Cond::Always, Hint::Standard, false, "עלה״ש 120 במעלות: "},
    {22, "עה\"ש 120 זמניות", Src::Field, "Alot120Zmani", false, Cell::Time, Cond::Always, Hint::Standard, false, "עלה״ש 120 זמניות: "},
    {23, "משיכיר", Src::Field, "Misheyakir", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {24, "משיכיר לחומרא", Src::Field, "MisheyakirStrict", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {25, "משיכיר ספרדים", Src::Derived, "MisheyakirSefaradim", true, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {26, "משיכיר הגרע\"י", Src::Field, "MisheyakirZmaniPlus6", false, Cell::Time, Cond::Always, Hint::Standard, true, nullptr},
    {27, "משיכיר 52 קבועות", Src::Field, "Misheyakir52", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {28, "משיכיר 52 במעלות", Src::Field, "Misheyakir118", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {29, "משיכיר קורנבל", Src::Field, "Misheyakir95", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {30, "משיכיר חב\"ד", Src::Field, "MisheyakirChabad", true, Cell::Time, Cond::Always, Hint::Standard, true, nullptr},
    {31, "הנץ מההר", Src::NetzPair, "NetzVisible", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {32, "הנץ הנראה", Src::NetzPair, "Netz", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {33, "ק\"ש מג\"א", Src::Field, "ShemaMga", false, Cell::Time, Cond::Always, Hint::Standard, true, nullptr},
    {34, "ק\"ש מג\"א חומרא", Src::Rule, "ShemaMgaStrict", false, Cell::Time, Cond::Always, Hint::Standard, false, "ק״ש מג״א לחומרא: "},
    {35, "ק\"ש מג\"א ב", Src::Derived, "KSMgaB", false, Cell::Time, Cond::Always, Hint::Standard, true, nullptr},
    {36, "ק\"ש גר\"א", Src::Field, "ShemaGra", false, Cell::Time, Cond::Always, Hint::Standard, true, nullptr},
    {37, "ק\"ש גר\"א ספרדי", Src::Derived, "KSGraSefaradi", false, Cell::Time, Cond::Always, Hint::Standard, true, nullptr},
    {38, "ק\"ש מג\"א ספרדי", Src::Derived, "KSMgaSefaradi", false, Cell::Time, Cond::Always, Hint::Standard, true, nullptr},
    {39, "ק\"ש חב\"ד", Src::Field, "ShemaChabad", true, Cell::Time, Cond::Always, Hint::Standard, true, nullptr},
    {40, "תפילה מג\"א", Src::Field, "TefilaMga", false, Cell::Time, Cond::Always, Hint::Standard, true, nullptr},
    {41, "תפילה מג\"א ב", Src::Derived, "STMgaB", false, Cell::Time, Cond::Always, Hint::Standard, true, nullptr},
    {42, "תפילה מג\"א ספרדים", Src::Field, "TefilaMgaSephardi", true, Cell::Time, Cond::Always, Hint::Standard, true, nullptr},
    {43, "תפילה גר\"א", Src::Field, "TefilaGra", false, Cell::Time, Cond::Always, Hint::Standard, true, nullptr},
    {44, "תפילה חב\"ד", Src::Field, "TefilaChabad", true, Cell::Time, Cond::Always, Hint::Standard, true, nullptr},
    {45, "מוסף גר\"א", Src::Field, "MusafGra", false, Cell::Time, Cond::Always, Hint::Shabbat, true, nullptr},
    {46, "מוסף מג\"א", Src::Field, "MusafMga", false, Cell::Time, Cond::Always, Hint::Shabbat, true, nullptr},
    {47, "חצות היום", Src::Field, "Chatzot", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {48, "מנחה גדולה", Src::Field, "MinchaGedola", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {49, "מנחה גדולה חב\"ד", Src::Field, "MinchaGedolaChabad", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {50, "מנחה קטנה גר\"א", Src::Field, "MinchaKetanaGra", false, Cell::Time, Cond::Always, Hint::Standard, true, nullptr},
    {51, "מנחה קטנה מג\"א", Src::Field, "MinchaKetanaMga", false, Cell::Time, Cond::Always, Hint::Standard, true, nullptr},
    {52, "מנחה קטנה חב\"ד", Src::Field, "MinchaKetanaChabad", false, Cell::Time, Cond::Always, Hint::Standard, true, nullptr},
    {53, "פלג המנחה", Src::Field, "Plag", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {54, "פלג המנחה לחומרא", Src::Field, "PlagStrict", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {55, "פלג המנחה ספרדי", Src::Field, "PlagSephardi", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {56, "פלג המנחה חב\"ד", Src::Field, "PlagChabad", false, Cell::Time, Cond::Always, Hint::Standard, true, nullptr},
    {57, "שקיעה כאילו במישור", Src::Field, "ShkiaSeaLevel", false, Cell::Time, Cond::NonZero, Hint::Standard, false, nullptr},
    {58, "שקיעה", Src::Field, "Shkia", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {59, "שקיעה מאוחרת", Src::Rule, "LateSunset", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {60, "שקיעה חזו\"א", Src::Field, "ShkiaTrue", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {61, "צאה\"כ 13.5 מישורי", Src::Field, "Tzeit135SeaLevel", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {62, "צאה\"כ 13.5 בגובה", Src::Field, "Tzeit135", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {63, "צאה\"כ 4.6", Src::Field, "Tzeit46", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {64, "צאה\"כ 4.9", Src::Field, "Tzeit49", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {65, "צאה\"כ חב\"ד", Src::Field, "TzeitChabad", true, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {66, "צאה\"כ 45 מישורי", Src::Field, "Tzeit45SeaLevel", true, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {67, "צאה\"כ 45 בגובה", Src::Field, "Tzeit45", true, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {68, "צאה\"כ 6.45", Src::Field, "Tzeit645", true, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {69, "צאה\"כ 7.0833", Src::Field, "Tzeit70833", true, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {70, "צאה\"כ 8.5", Src::Field, "Tzeit85", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {71, "צאה\"כ 9", Src::Field, "Tzeit9", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {72, "צאה\"כ חזו\"א", Src::Rule, "TzeitChazonIsh", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {73, "צאה\"כ גאונים 16.875", Src::Field, "TzeitGeonim", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {74, "הד\"נ", Src::Field, "CandleLighting", false, Cell::Time, Cond::CandleDay, Hint::None, false, nullptr},
    {75, "מוצ\"ש", Src::Field, "ShabbatEnd", true, Cell::Time, Cond::HolidayEnd, Hint::ShabbatSampleEveryDay, false, "מוצאי שבת: "},
    {76, "מוצ\"ש חזו\"א", Src::Rule, "TzeitChazonIsh", false, Cell::Time, Cond::HolidayEnd, Hint::Shabbat, false, nullptr},
    {77, "מוצ\"ש 30 מישורי", Src::Field, "ShabbatEnd30SeaLevel", true, Cell::Time, Cond::HolidayEnd, Hint::Shabbat, false, nullptr},
    {78, "מוצ\"ש 30 בגובה", Src::Field, "ShabbatEnd30", true, Cell::Time, Cond::HolidayEnd, Hint::Shabbat, false, nullptr},
    {79, "ר\"ת 72 ספרדים", Src::Field, "RabbenuTam72Zmani", true, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {80, "ר\"ת 72 שוות", Src::Field, "RabbenuTam72", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {81, "ר\"ת 72 שוות מישורי", Src::Field, "RabbenuTam72SeaLevel", true, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {82, "ר\"ת 72 במעלות", Src::Rule, "RabbenuTamDegrees", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {83, "ר\"ת 72 זמניות", Src::Field, "RabbenuTam72Zmani", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {84, "ר\"ת 90", Src::Field, "RabbenuTam90", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {85, "ר\"ת 90 מישורי", Src::Field, "RabbenuTam90SeaLevel", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {86, "ר\"ת 90 זמניות", Src::Field, "RabbenuTam90Zmani", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {87, "שעה זמנית גר\"א", Src::Field, "HourGra", false, Cell::TimeSec, Cond::Always, Hint::Standard, false, nullptr},
    {88, "שעה זמנית מג\"א", Src::Field, "HourMga", false, Cell::TimeSec, Cond::Always, Hint::Standard, false, nullptr},
    {89, "שעה זמנית חב\"ד", Src::Field, "HourChabad", false, Cell::TimeSec, Cond::Always, Hint::Standard, false, nullptr},
    {90, "יציאת הצום", Src::FastEndUsual, "", false, Cell::Time, Cond::FastDay, Hint::None, false, nullptr},
    {91, "יציאת הצום ספרדים", Src::Field, "FastEndSephardi", false, Cell::Time, Cond::FastDay, Hint::None, false, nullptr},
    {92, "יציאת הצום לחומרא", Src::FastEndStringent, "", false, Cell::Time, Cond::FastDay, Hint::None, false, nullptr},
    {93, "חצות הלילה", Src::Field, "ChatzotLayla", false, Cell::Time, Cond::Always, Hint::Standard, false, nullptr},
    {94, "סוף משמר א גר\"א", Src::Field, "Watch1EndGra", false, Cell::Time, Cond::Always, Hint::Watches, false, nullptr},
    {95, "אמצע משמר ב גרא", Src::Field, "Watch2MidGra", false, Cell::Time, Cond::Always, Hint::Watches, false, "אמצע משמר ב גר\"א: "},
    {96, "סוף משמר ב גר\"א", Src::Field, "Watch2EndGra", false, Cell::Time, Cond::Always, Hint::Watches, false, nullptr},
    {97, "סוף משמר ג גר\"א", Src::Field, "Watch3EndGra", false, Cell::Time, Cond::Always, Hint::Watches, false, nullptr},
    {98, "סוף משמר א מג\"א", Src::Field, "Watch1EndMga", false, Cell::Time, Cond::Always, Hint::Watches, false, nullptr},
    {99, "אמצע משמר ב מג\"א", Src::Field, "Watch2MidMga", false, Cell::Time, Cond::Always, Hint::Watches, false, nullptr},
    {100, "סוף משמר ב מג\"א", Src::Field, "Watch2EndMga", false, Cell::Time, Cond::Always, Hint::Watches, false, nullptr},
    {101, "סוף משמר ג מג\"א", Src::Field, "Watch3EndMga", false, Cell::Time, Cond::Always, Hint::Watches, false, nullptr},
    {102, "סוף משמר א מלבי\"ם", Src::Field, "Watch1EndMalbim", false, Cell::Time, Cond::Always, Hint::Watches, true, nullptr},
    {103, "אמצע משמר מלבי\"ם", Src::Field, "WatchMidMalbim", false, Cell::Time, Cond::Always, Hint::Watches, false, "אמצע משמר ב מלבי״ם: "},
    {104, "סוף משמר ב מלבי\"ם", Src::Field, "Watch2EndMalbim", false, Cell::Time, Cond::Always, Hint::Watches, true, nullptr},
    {105, "סוף משמר ג מלבים", Src::Field, "Watch3EndMalbim", false, Cell::Time, Cond::Always, Hint::Watches, false, "סוף משמר ג מלבי״ם: "},
    {106, "תחנון", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {107, "צדקתך", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {108, "פרשה", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {109, "פרשה מיוחדת", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {110, "הפטרה לאשכנזים", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {111, "מקור הפטרה לאשכנזים", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {112, "הפטרה לספרדים", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {113, "מקור ההפטרה לספרדים", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {114, "הפטרה לתימנים", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {115, "מקור ההפטרה לתימנים", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {116, "נ\"ך יומי", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {117, "תנ\"ך סדר יומי", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {118, "בבלי יומי", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {119, "בבלי שבועי", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {120, "ירושלמי יומי", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {121, "ירושלמי עוז והדר", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {122, "משנה יומית", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {123, "משנה פרק יומי", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {124, "רמב\"ם יומי", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {125, "רמב\"ם שלושה פרקים", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {126, "הלכה יומית", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {127, "עומר קצר", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {128, "עומר מלא", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {129, "מולד", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {130, "שעון", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
    {131, "תאריך שעון", Src::Trailing, "", false, Cell::Text, Cond::Always, Hint::None, false, nullptr},
};

static_assert(kCatalogue[131].index == 131);

}  // namespace

std::span<const CatalogueEntry> ColumnCatalogue() { return kCatalogue; }

std::string HintCaption(const CatalogueEntry& e) {
  if (e.caption) return e.caption;
  std::string t = e.title;
  if (e.gershayimCaption) {
    std::string out;
    for (char c : t) {
      if (c == '"') out += "\u05F4";
      else out += c;
    }
    t = out;
  }
  return t + ": ";
}

int ListPositionOfColumn(int i) {
  if (i <= 48) return i;
  if (i == 49) return 131;
  if (i <= 82) return i - 1;
  if (i == 83) return 130;
  return i - 2;
}

int ColumnOfListPosition(int p) {
  if (p <= 48) return p;
  if (p == 131) return 49;
  if (p == 130) return 83;
  if (p <= 81) return p + 1;
  return p + 2;
}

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
