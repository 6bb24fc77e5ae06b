#include "calendar/hebrew_year.h"

#include <initializer_list>
#include <string_view>

#include "calendar/hdater.h"
#include "calendar/hebrew_numerals.h"
#include "calendar/parshiot.h"

namespace tov {
namespace {

using enum DayKind;

// A holiday text and the kinds of the day that carries it.
struct DayText {
  std::string_view text;
  DayKinds kinds;
};
// Days with one fixed text.
struct FixedText {
  int month, day;
  DayText holiday;
};
constexpr FixedText kFixedHolidays[] = {
    {kElul, 29, {"ערב דר\"ה", {FestivalEve}}},
    {kTishrei, 1, {"א דר\"ה", {Festival}}},
    {kTishrei, 2, {"ב דר\"ה", {Festival, FestivalEnd}}},
    {kTishrei, 9, {"ערב יו\"כ", {FestivalEve}}},
    {kTishrei, 10, {"יום הכיפורים", {Festival, FestivalEnd}}},
    {kTishrei, 14, {"ערב סוכות", {FestivalEve}}},
    {kTishrei, 15, {"חג הסוכות", {Festival, FestivalEnd}}},
    {kTishrei, 16, {"א דחוה\"מ סוכות", {CholHaMoed}}},
    {kTishrei, 17, {"ב דחוה\"מ סוכות", {CholHaMoed}}},
    {kTishrei, 18, {"ג דחוה\"מ סוכות", {CholHaMoed}}},
    {kTishrei, 19, {"ד דחוה\"מ סוכות", {CholHaMoed}}},
    {kTishrei, 20, {"ה דחוה\"מ סוכות", {CholHaMoed}}},
    {kTishrei, 21, {"הושענה רבא", {CholHaMoed, FestivalEve}}},
    {kTishrei, 22, {"שמיני עצרת\\שמחת תורה", {Festival, FestivalEnd}}},
    {kShevat, 15, {"ט\"ו בשבט", {}}},
    {kSivan, 5, {"ערב שבועות", {FestivalEve}}},
    {kSivan, 6, {"חג השבועות", {Festival, FestivalEnd}}},
};

// Fasts that move to Sunday when their day is a Saturday; the moved fast
// adds " נדחה".
constexpr FixedText kPostponedFasts[] = {
    {kTishrei, 3, {"צום גדליה", {Fast}}},
    {kTevet, 10, {"צום עשרה בטבת", {Fast}}},
    {kTammuz, 17, {"צום יז בתמוז", {Fast}}},
    {kAv, 9, {"צום תשעה באב", {Fast, NinthOfAv}}},
};

constexpr std::string_view kChanukah[] = {
    "נר ראשון של חנוכה", "נר שני של חנוכה",  "נר שלישי של חנוכה", "נר רביעי של חנוכה",
    "נר חמישי של חנוכה", "נר שישי של חנוכה", "נר שביעי של חנוכה", "נר שמיני של חנוכה",
};

constexpr DayText kSearchForChametz = {"בדיקת חמץ", {}};
// 14 Nisan .. 21 Nisan.
constexpr DayText kPesach[] = {
    {"ערב פסח", {FestivalEve}},
    {"חג הפסח", {Festival, FestivalEnd}},
    {"א דחוה\"מ פסח", {CholHaMoed}},
    {"ב דחוה\"מ פסח", {CholHaMoed}},
    {"ג דחוה\"מ פסח", {CholHaMoed}},
    {"ד דחוה\"מ פסח", {CholHaMoed}},
    {"ערב דשביעי של פסח - ה דחוה\"מ פסח", {CholHaMoed, FestivalEve}},
    {"שביעי של פסח", {Festival, FestivalEnd}},
};

DayKinds FixedKinds(int month, int day) {
  for (const FixedText& f : kFixedHolidays)
    if (f.month == month && f.day == day) return f.holiday.kinds;
  return {};
}

// Writes the texts of the days; every Holiday text is written with the kinds
// of day it stands for.
class YearTexts {
public:
  explicit YearTexts(THDateArray& days) : days_(days) {}

  void NewMonthDays() {
    for (size_t i = 0; i < days_.size(); ++i) {
      THDateRec& r = days_[i];
      if (r.HDay == 1 && r.RoshChodesh.empty()) SetNewMonth(i, "ראש חודש");
      if (r.HDay == 30) {
        // The next month's first day keeps this second-day text.
        SetNewMonth(i + 1, "ב דראש חודש");
        SetNewMonth(i, "א דראש חודש");
      }
      if (r.HMonth == kTishrei && r.HDay == 1) SetNewMonth(i, "");
    }
  }

  void DayTexts() {
    for (size_t i = 0; i < days_.size(); ++i) VisitDay(i);
  }

  // After the texts, which set the kinds the evenings read.
  void Evenings() {
    if (days_.empty()) return;
    for (size_t i = 0; i + 1 < days_.size(); ++i)
      days_[i].Evening = EveningOf(FactsOf(days_[i]), FactsOf(days_[i + 1]));
    const TDayFacts newYear{FixedKinds(kTishrei, 1), DayOfWeek(days_.back().Date + 1)};
    days_.back().Evening = EveningOf(FactsOf(days_.back()), newYear);
  }

private:
  void VisitDay(size_t i) {
    THDateRec& r = days_[i];
    const bool saturday = r.DayOfWeek == kSaturday;
    const int m = r.HMonth, d = r.HDay;

    if (r.DayOfWeek == kSaturday) r.Parasha = SaturdayPortion(r);

    if (m == kCheshvan && d == 6 && i + 1 < days_.size()) {
      // The rain request starts on the evening before the next day.
      SetHoliday(i, "מליל " + days_[i + 1].DayName + " " + "שואלים בא\"י טל ומטר בברכת השנים", {});
    }
    for (const FixedText& f : kFixedHolidays) {
      if (f.month == m && f.day == d) SetHoliday(i, f.holiday);
    }
    for (const FixedText& f : kPostponedFasts) {
      if (f.month == m && f.day == d) {
        if (saturday) {
          SetHoliday(i + 1, std::string(f.holiday.text) + " נדחה", f.holiday.kinds);
        } else {
          SetHoliday(i, f.holiday);
        }
      }
    }
    if (m == kKislev && d == 25) {
      for (size_t k = 0; k < std::size(kChanukah); ++k) SetHoliday(i + k, kChanukah[k], {Chanukah});
    }
    if (d == 14 && r.HMonthStr == "אדר א") SetHoliday(i, "פורים קטן", {});
    if (d == 13 && (r.HMonthStr == "אדר" || r.HMonthStr == "אדר ב")) {
      // A fast on the Sabbath moves back to Thursday; Purim itself stays.
      if (saturday) {
        if (i >= 2) SetHoliday(i - 2, "תענית אסתר מוקדם", {Fast});
      } else {
        SetHoliday(i, "תענית אסתר", {Fast});
      }
      SetHoliday(i + 1, "פורים דפרזים", {Purim});
      SetHoliday(i + 2, "פורים דמוקפין", {ShushanPurim});
    }
    if (m == kNisan && d == 13) {
      // The search is made on the evening before the eve of Pesach; when that
      // eve is a Sabbath, on Thursday evening.
      SetHoliday(r.DayOfWeek == kFriday ? i - 1 : i, kSearchForChametz);
      for (size_t k = 0; k < std::size(kPesach); ++k) SetHoliday(i + 1 + k, kPesach[k]);
      // The count runs from 16 Nisan to 5 Sivan.
      for (int k = 1; k <= 49; ++k) Set(i + 2 + k, &THDateRec::Omer, HebrewYearLetters(k) + " " + "לעומר");
    }
  }

  static std::string SaturdayPortion(const THDateRec& r) {
    const int index = FindParashaIndex(r.Date);
    if (index == -1) return {};
    std::string portion = AParasha[index].Parasha;
    if (portion == "שבת חול המועד") {
      if (r.HMonth == kTishrei) portion = "חול המועד סוכות";
      if (r.HMonth == kNisan) portion = "חול המועד פסח";
    }
    return portion;
  }

  // The holiday text of a day replaces its kinds too.
  void SetHoliday(size_t i, std::string_view text, DayKinds kinds) {
    if (i >= days_.size()) return;
    THDateRec& r = days_[i];
    r.Holiday = text;
    r.Kinds = kinds;
  }
  void SetHoliday(size_t i, const DayText& t) { SetHoliday(i, t.text, t.kinds); }

  void SetNewMonth(size_t i, std::string_view text) {
    if (i >= days_.size()) return;
    days_[i].RoshChodesh = text;
  }

  // Writes a field of another day when it belongs to this year.
  void Set(size_t i, std::string THDateRec::*field, std::string_view text) {
    if (i < days_.size()) days_[i].*field = text;
  }

  THDateArray& days_;
};

}  // namespace

void BuildHebrewYear(uint16_t year, THDateArray& days) {
  days.clear();
  FillHebrewMonthLengths(year);
  // Read the shared table once: any later fill (another year) must not
  // change this build.
  const auto lengths = HebrewMonthLengths;
  const std::string yearStr = HebrewYearLetters(year);
  days.reserve(385);

  int fixed = HebrewNewYearFixed(year);
  for (int m = kTishrei; m <= kElul; ++m) {
    const auto month = static_cast<HebrewMonth>(m);
    const std::string monthStr = HebrewMonthName(year, month);
    for (int day = 1; day <= lengths[month]; ++day, ++fixed) {
      THDateRec r;
      r.HDay = day;
      r.HMonth = month;
      r.HYear = year;
      r.HYearStr = yearStr;
      r.HMonthStr = monthStr;
      r.HDayStr = HebrewDayLetters(day);
      GregorianFromFixed(fixed, r.GYear, r.GMonth, r.GDay);
      r.DayOfWeek = FixedWeekday(fixed);
      r.DayName = HebrewWeekdayName(r.DayOfWeek);
      r.Date = SerialFromFixed(fixed);
      days.push_back(std::move(r));
    }
  }

  YearTexts texts(days);
  texts.NewMonthDays();
  texts.DayTexts();
  texts.Evenings();
}

THDateRec DayRecordOf(TDateTime date) {
  const int fixed = FixedFromSerial(SerialDay(date));
  int year, month, day;
  HebrewFromFixed(fixed, year, month, day);
  THDateArray days;
  BuildHebrewYear(static_cast<uint16_t>(year), days);
  return days.at(static_cast<size_t>(fixed - HebrewNewYearFixed(year)));
}

}  // namespace tov
