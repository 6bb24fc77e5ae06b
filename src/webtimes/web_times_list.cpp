#include "webtimes/web_times_list.h"

#include <algorithm>
#include <utility>

#include "calendar/hdater.h"
#include "calendar/hebrew_numerals.h"
#include "platform/ascii.h"
#include "platform/date.h"
#include "platform/text.h"

namespace tov {
namespace {

int TwoDigits(std::string_view s) { return (s[0] - '0') * 10 + (s[1] - '0'); }

std::string ClockOrEmpty(const std::string& s) { return IsClockText(s) ? s : std::string(); }

// A spreadsheet opening the exported list would run a cell that begins with one
// of these as a formula; a portion's name never does.
std::string WithoutFormulaStart(std::string_view s) {
  while (!s.empty() && (s.front() == '=' || s.front() == '+' || s.front() == '-' ||
                        s.front() == '@'))
    s.remove_prefix(1);
  return std::string(s);
}

std::string TimeCell(const std::vector<std::string>& times, size_t i) {
  if (i >= times.size()) return {};
  if (i == 9) return To24HourText(times[i], HourShift::OneToThirteen);
  if (i >= 10) return To24HourText(times[i], HourShift::PlusTwelve);
  return ClockOrEmpty(times[i]);
}

struct UnreadTime {
  std::string Date;   // the day's date, dd/mm/yyyy
  size_t Column;
  std::string Text;   // as on the page; "" when the cell was empty or missing
};

// "זמן אחד", "3 זמנים".
std::string CountText(size_t n, const char* one, const char* many) {
  return n == 1 ? std::string(one) : std::to_string(n) + " " + many;
}

// The page's text in a sentence: printable characters only, and not too many.
std::string AsShown(std::string_view pageText) {
  std::u32string kept;
  for (char32_t c : Utf8ToU32(pageText)) {
    if (kept.size() == 20) break;
    kept += c < U' ' || c == U'\x7F' ? U' ' : c;
  }
  return U32ToUtf8(kept);
}

// `page` names the page in the sentence: "דף הזמנים", "דף השבתות".
std::string UnreadTimesNote(const char* page, const std::vector<UnreadTime>& unread) {
  const UnreadTime& first = unread.front();
  std::string note = std::string("לא ניתן היה לקרוא ב") + page + " את הזמן בעמודה \"" +
                     std::string(WebTimesColumns[first.Column].Caption) + "\" ביום " +
                     Isolated(first.Date) + " (" +
                     (first.Text.empty() ? std::string("התא ריק בדף") : "בדף: " + Isolated(AsShown(first.Text))) +
                     ")";
  if (unread.size() > 1) note += " ועוד " + CountText(unread.size() - 1, "זמן אחד", "זמנים");
  return note + "; " + (unread.size() > 1 ? "התאים נשארו ריקים." : "התא נשאר ריק.");
}

// `page` names the page, `values` what a row of it holds: ("דף הזמנים", "זמנים"),
// ("דף השבתות", "ערכים").
// A day a page gives more than once, with other values.
struct RepeatedDay {
  std::string Date;  // the day's date, dd/mm/yyyy
  bool ShownFirst;   // the row shown is the first of the day on the page
};

std::string RepeatedDaysNote(const std::string& page, const std::string& values,
                             const std::vector<RepeatedDay>& days) {
  const bool allFirst =
      std::all_of(days.begin(), days.end(), [](const RepeatedDay& d) { return d.ShownFirst; });
  // The row shown is the first of its day, unless a row of that Hebrew date
  // comes after a row that has only the civil date.
  const std::string which = allFirst ? " שבשורה הראשונה שלו." : " שבשורה הראשונה שלו לפי התאריך העברי.";
  if (days.size() == 1)
    return "ב" + page + " מופיע היום " + Isolated(days.front().Date) + " יותר מפעם אחת, וב" + values +
           " שונים; ברשימה מוצגים ה" + values + which;
  return "ב" + page + " מופיעים " + std::to_string(days.size()) + " ימים יותר מפעם אחת, וב" + values +
         " שונים, הראשון בהם " + Isolated(days.front().Date) + "; ברשימה מוצגים לכל יום ה" + values + which;
}

// A row whose two dates are not the same day.
struct DisagreeingDates {
  std::string Date;        // the day the row is shown on, dd/mm/yyyy
  std::string HebrewText;  // the row's Hebrew date, as FormatHebrewDate writes it
  std::string CivilText;   // the row's civil date, dd/mm/yyyy
  bool ByCivilDate;        // shown by its civil date: its Hebrew one is of no day of the year
};

// `page` names the page: "דף הזמנים", "דף השבתות".
std::string DisagreeingDatesNote(const std::string& page, const std::vector<DisagreeingDates>& rows) {
  const DisagreeingDates& first = rows.front();
  const std::string dates = "(" + first.HebrewText + " ו-" + Isolated(first.CivilText) + ")";
  if (rows.size() == 1)
    return "ב" + page + " יש שורה שהתאריך העברי והתאריך הלועזי שלה אינם אותו יום " + dates +
           "; ברשימה היא מוצגת ביום " + Isolated(first.Date) + ", לפי התאריך " +
           (first.ByCivilDate ? "הלועזי, כי התאריך העברי אינו מימי השנה." : "העברי.");
  return "ב" + page + " יש " + std::to_string(rows.size()) +
         " שורות שהתאריך העברי והתאריך הלועזי שלהן אינם אותו יום, הראשונה בהן " + dates + " מוצגת ביום " +
         Isolated(first.Date) + "; כל שורה כזו מוצגת לפי התאריך העברי שלה, ואם הוא אינו מימי השנה, לפי הלועזי.";
}

struct MissingSabbath {
  std::string Date;        // the day's date, dd/mm/yyyy
  std::string HebrewDate;  // FormatHebrewDate
};

std::string MissingSabbathsNote(const std::vector<MissingSabbath>& missing, size_t sabbaths) {
  const MissingSabbath& first = missing.front();
  const std::string named = "שבת " + Isolated(first.Date) + " (" + first.HebrewDate + ")";
  if (missing.size() == 1)
    return "בדף השבתות אין שורה ל" + named + ", ולכן הפרשה וזמני השבת שלה ריקים ברשימה.";
  return "בדף השבתות אין שורה ל-" + std::to_string(missing.size()) + " מתוך " +
         std::to_string(sabbaths) + " השבתות של השנה, הראשונה בהן " + named +
         "; הפרשה וזמני השבת שלהן ריקים ברשימה.";
}

// "\"a\", \"b\"": list columns by their captions.
std::string ColumnNames(const std::vector<size_t>& columns) {
  std::string names;
  for (size_t column : columns)
    names += (names.empty() ? "\"" : ", \"") + std::string(WebTimesColumns[column].Caption) + "\"";
  return names;
}

// `page` names the page; `columns` are list columns it has no caption for.
std::string MissingColumnsNote(const std::string& page, const std::vector<size_t>& columns) {
  const std::string names = ColumnNames(columns);
  if (columns.size() == 1)
    return "ב" + page + " אין עמודה של " + names + ", ולכן העמודה ריקה ברשימה.";
  return "ב" + page + " אין עמודות של " + names + ", ולכן העמודות האלה ריקות ברשימה.";
}

// What the page's captions left unsure; `page` names the page.
std::vector<std::string> CaptionFaultNotes(const std::string& page, const CaptionFaults& faults) {
  std::vector<std::string> notes;
  for (const CaptionFaults::Doubled& d : faults.DoubledColumns) {
    std::string texts;
    for (const std::string& text : d.Texts) texts += (texts.empty() ? "\"" : ", \"") + AsShown(text) + "\"";
    const std::string named = "ב" + page + " יש " + std::to_string(d.Texts.size()) + " עמודות של " +
                              ColumnNames({d.ListColumn}) + " (" + texts + ")";
    notes.push_back(d.Chosen.empty() ? named + ", ולא ברור איזו מהן היא; העמודה ריקה ברשימה."
                                     : named + "; ברשימה מוצגת זו שכותרתה \"" + AsShown(d.Chosen) + "\".");
  }
  for (const CaptionFaults::Spanning& spanning : faults.SpanningColumns)
    notes.push_back("ב" + page + " הכותרת \"" + AsShown(spanning.Text) +
                    "\" עומדת מעל כמה עמודות, ולא ברור איזו מהן היא " + ColumnNames({spanning.ListColumn}) +
                    "; העמודה ריקה ברשימה.");
  if (faults.Unfitting) {
    std::string note = "ב" + page +
                       " יש שורת כותרות שאינה מתאימה לשורות שתחתיה (יש בה עמודות שאין בשורות), ולכן הערכים נלקחו "
                       "לפי מקומם בשורה";
    if (!faults.WithheldColumns.empty())
      note += "; ערכים שלפי הכותרות מקומם אחר לא הוצגו, בעמודות " + ColumnNames(faults.WithheldColumns);
    notes.push_back(note + ".");
  }
  return notes;
}

// A row with another number of cells than the rows around it.
struct OddRow {
  std::string Date;  // the day's date, dd/mm/yyyy
  size_t Width, Usual;
};

std::string OddRowsNote(const std::string& page, const std::vector<OddRow>& rows) {
  const OddRow& first = rows.front();
  const std::string cells = std::to_string(first.Width) + " תאים ולא " + std::to_string(first.Usual) +
                            " כבשורות שסביבה";
  if (rows.size() == 1)
    return "ב" + page + " יש בשורה של היום " + Isolated(first.Date) + " " + cells +
           "; ייתכן שערכיה אינם בעמודות הנכונות.";
  return "ב" + page + " יש " + std::to_string(rows.size()) +
         " שורות שמספר התאים בהן שונה מזה של השורות שסביבן, הראשונה בהן של היום " + Isolated(first.Date) +
         " (" + cells + "); ייתכן שערכיהן אינם בעמודות הנכונות.";
}

// An end of the Sabbath earlier than what must come before it.
struct EarlyEnd {
  std::string Date;    // the day's date, dd/mm/yyyy
  std::string End;     // as on the page
  std::string Before;  // the candle lighting or the sunset it is earlier than
  bool Candles;        // Before is the row's candle lighting, not the day's sunset
};

std::string EarlyEndsNote(const std::vector<EarlyEnd>& ends) {
  const EarlyEnd& first = ends.front();
  const std::string what = first.Candles ? "מהדלקת הנרות שבאותה שורה (" + first.Before + ")"
                                         : "מהשקיעה של אותו יום בדף הזמנים (" + first.Before + ")";
  if (ends.size() == 1)
    return "בדף השבתות מוצאי השבת של היום " + Isolated(first.Date) + " (" + first.End + ") מוקדם " + what +
           ", ולכן הוא אינו מוצג.";
  return "בדף השבתות יש " + std::to_string(ends.size()) +
         " ימים שמוצאי השבת שלהם מוקדם מהדלקת הנרות או מהשקיעה, הראשון בהם " + Isolated(first.Date) + " (" +
         first.End + ", מוקדם " + what + "); מוצאי השבת שלהם אינו מוצג.";
}

// The minutes since midnight of "H:MM" or "HH:MM".
std::optional<int> MinutesOf(std::string_view clock) {
  const size_t colon = clock.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon > 2 || clock.size() != colon + 3) return std::nullopt;
  int hours = 0, minutes = 0;
  for (char c : clock.substr(0, colon)) {
    if (!IsAsciiDigit(c)) return std::nullopt;
    hours = hours * 10 + (c - '0');
  }
  for (char c : clock.substr(colon + 1)) {
    if (!IsAsciiDigit(c)) return std::nullopt;
    minutes = minutes * 10 + (c - '0');
  }
  return hours * 60 + minutes;
}

// The day of `days` with that civil date.
std::optional<size_t> DayOfCivilDate(const THDateArray& days, const CivilDate& date) {
  TDateTime serial = 0;
  if (days.empty() || !TryEncodeDate(date.Year, date.Month, date.Day, serial)) return std::nullopt;
  // The days are consecutive civil days: a date's day is its distance from the first.
  const double offset = serial - days.front().Date;
  if (offset < 0 || offset >= static_cast<double>(days.size())) return std::nullopt;
  return static_cast<size_t>(offset);
}

// Whether the day is of that Hebrew date; a date without a year is of the
// day's year, and a plain Adar of either Adar.
bool IsOfHebrewDate(const THDateRec& day, const HebrewDate& date) {
  if ((date.Year != 0 && date.Year != day.HYear) || day.HDay != date.Day) return false;
  return day.HMonth == date.Month || (date.PlainAdar && (day.HMonth == kAdar || day.HMonth == kAdarII));
}

// A plain Adar without a year in a leap year: either Adar, so no one day.
bool IsEitherAdar(const THDateArray& days, const HebrewDate& date) {
  return date.PlainAdar && !days.empty() && IsHebrewLeapYear(days.front().HYear);
}

// The day of `days` with that Hebrew date; none for a date that names two.
std::optional<size_t> DayOfHebrewDate(const THDateArray& days, const HebrewDate& date) {
  if (IsEitherAdar(days, date)) return std::nullopt;
  for (size_t i = 0; i < days.size(); ++i)
    if (IsOfHebrewDate(days[i], date)) return i;
  return std::nullopt;
}

// What a page gives a day.
template <typename Row>
struct RowOfDay {
  const Row* Of = nullptr;     // the day's first row; nullptr for a day without one
  bool Repeated = false;       // the day has another row, with other values
  bool ShownFirst = true;      // no row of the day stands before the one shown
  bool DatesDisagree = false;  // the row's Hebrew and civil dates are not the same day
  bool ByCivilDate = false;    // the row is the day's by its civil date
  std::optional<HebrewDate> Hebrew;
  std::optional<CivilDate> Civil;
};

// A row is the day of its Hebrew date, or of its civil date when the Hebrew one
// is missing, of no day of the year or of either Adar; the first row of a day
// is shown, rows by their Hebrew date before rows by their civil date.
// `dates(row)` gives a row's two dates, `same(a, b)` whether two rows give the
// same values.
template <typename Row, typename Dates, typename Same>
std::vector<RowOfDay<Row>> RowsOfDays(const THDateArray& days, const std::vector<Row>& rows, Dates dates,
                                      Same same) {
  std::vector<RowOfDay<Row>> ofDay(days.size());
  // Rows placed by their Hebrew date first: a row of another year whose civil
  // date falls in this one does not take a day its own row gives.
  for (bool byHebrewPass : {true, false})
    for (const Row& row : rows) {
      const auto [hebrew, civil] = dates(row);
      const std::optional<size_t> byHebrew = hebrew ? DayOfHebrewDate(days, *hebrew) : std::nullopt;
      if (byHebrew.has_value() != byHebrewPass) continue;
      const std::optional<size_t> byCivil = civil ? DayOfCivilDate(days, *civil) : std::nullopt;
      const std::optional<size_t> day = byHebrew ? byHebrew : byCivil;
      if (!day) continue;
      RowOfDay<Row>& d = ofDay[*day];
      if (d.Of == nullptr) {
        d.Of = &row;
        d.DatesDisagree = hebrew && civil && (byHebrew ? byHebrew != byCivil : !IsOfHebrewDate(days[*day], *hebrew));
        d.ByCivilDate = !byHebrew;
        d.Hebrew = hebrew;
        d.Civil = civil;
      } else if (!same(*d.Of, row)) {
        d.Repeated = true;
        if (&row < d.Of) d.ShownFirst = false;  // rows are in page order
      }
    }
  return ofDay;
}

// The rows that name either Adar of the leap year and have no civil date of
// it: they are no day's.
template <typename Row, typename Dates>
size_t RowsOfEitherAdar(const THDateArray& days, const std::vector<Row>& rows, Dates dates) {
  return static_cast<size_t>(std::count_if(rows.begin(), rows.end(), [&](const Row& row) {
    const auto [hebrew, civil] = dates(row);
    return hebrew && IsEitherAdar(days, *hebrew) && !(civil && DayOfCivilDate(days, *civil));
  }));
}

// `page` names the page; `rows` of it name either Adar and no civil date.
std::string EitherAdarNote(const std::string& page, size_t rows) {
  const bool one = rows == 1;
  return "ב" + page + " יש " + (one ? std::string("שורה שהתאריך בה") : std::to_string(rows) + " שורות שהתאריך בהן") +
         " הוא \"אדר\" בלי \"א׳\" או \"ב׳\" ובלי תאריך לועזי; בשנה מעוברת לא ברור לאיזה יום " +
         (one ? "היא שייכת, ולכן היא אינה" : "הן שייכות, ולכן הן אינן") + " ברשימה.";
}

// Days that a Sabbath-page row is of though they are neither a Sabbath nor a festival.
std::string OffDaysNote(const std::vector<std::string>& days) {
  if (days.size() == 1)
    return "בדף השבתות יש שורה ליום " + Isolated(days.front()) +
           ", שאינו שבת ואינו חג; ייתכן שהתאריך שלה שגוי.";
  return "בדף השבתות יש " + std::to_string(days.size()) + " שורות לימים שאינם שבת ואינם חג, הראשונה ליום " +
         Isolated(days.front()) + "; ייתכן שהתאריכים שלהן שגויים.";
}

std::string CivilDateText(const CivilDate& d) {
  TDateTime serial = 0;
  return TryEncodeDate(d.Year, d.Month, d.Day, serial) ? FormatDDMMYYYY(serial) : std::string();
}

template <typename Row>
DisagreeingDates DisagreeingDatesOf(const RowOfDay<Row>& d, const std::string& shownOn, const THDateRec& day) {
  const HebrewDate& h = *d.Hebrew;
  return {shownOn,
          FormatHebrewDate(static_cast<uint8_t>(h.Day), static_cast<uint8_t>(h.Month),
                           static_cast<uint16_t>(h.Year != 0 ? h.Year : day.HYear)),
          CivilDateText(*d.Civil), d.ByCivilDate};
}

bool Contains(const std::vector<size_t>& columns, size_t column) {
  return std::find(columns.begin(), columns.end(), column) != columns.end();
}

// Whether the page leaves the list column empty for a reason told on its own.
template <typename Page>
bool ToldEmpty(const Page& page, size_t column) {
  return Contains(page.MissingColumns, column) || page.Faults.LeavesEmpty(column);
}

}  // namespace

const std::array<WebTimesColumn, kWebTimesColumnCount> WebTimesColumns = {{
    {"ריק", 1, false},  // 0
    {"תאריך", 80, true},  // 1
    {"Day", 0, true},  // 2
    {"Month", 0, true},  // 3
    {"Year", 0, true},  // 4
    {"פרטים", 350, false},  // 5
    {"יום בשבוע", 70, false},  // 6
    {"שנה", 0, false},  // 7
    {"חודש", 0, false},  // 8
    {"יום", 0, false},  // 9
    {"פרשה", 200, false},  // 10
    {"עלות השחר", 70, false},  // 11
    {"משיכיר", 60, false},  // 12
    {"זריחה מישורית", 90, false},  // 13
    {"זריחה נראית", 90, false},  // 14
    {"ק\"ש מגא", 60, false},  // 15
    {"ק\"ש גרא", 60, false},  // 16
    {"תפילה מגא", 70, false},  // 17
    {"תפילה גרא", 70, false},  // 18
    {"חצות", 0, false},  // 19
    {"מנחה גדולה", 80, false},  // 20
    {"מנחה קטנה", 70, false},  // 21
    {"פלג המנחה", 70, false},  // 22
    {"שקיעה מישורית", 100, false},  // 23
    {"שקיעה נראית", 90, false},  // 24
    {"צאה\"כ", 0, false},  // 25
    {"צאה\"כ ר\"ת", 70, false},  // 26
    {"הד\"נ", 0, false},  // 27
    {"מוצ\"ש", 0, false},  // 28
    {"יומי בבלי", 120, false},  // 29
    {"יומי ירושלמי", 120, false},  // 30
    {"רמב\"ם יומי", 200, false},  // 31
}};

std::vector<std::string> WebTimesYearItems() {
  std::vector<std::string> items;
  for (int y = kFirstWebTimesYear; y <= kLastWebTimesYear; ++y) items.push_back(StudyCycleNumeral(y));
  return items;
}

std::string KeepHebrewText(std::string_view s) {
  std::u32string kept;
  for (char32_t c : Utf8ToU32(s))
    if (c == U' ' || c == U'"' || c == U'\'' || c == U':' || (c >= U'\u05D0' && c <= U'\u05EA'))
      kept += c;
  return U32ToUtf8(kept);
}

bool IsClockText(std::string_view s) {
  if (s.size() != 5 || s[2] != ':') return false;
  if (!IsAsciiDigit(s[0]) || !IsAsciiDigit(s[1]) || !IsAsciiDigit(s[3]) || !IsAsciiDigit(s[4])) return false;
  return TwoDigits(s) <= 23 && TwoDigits(s.substr(3)) <= 59;
}

std::string To24HourText(std::string_view s, HourShift shift) {
  if (!IsClockText(s)) return {};
  int hour = TwoDigits(s);
  if (shift == HourShift::PlusTwelve) hour += 12;
  else if (hour == 1) hour = 13;
  if (hour > 23) return {};
  return std::to_string(hour) + ":" + std::string(s.substr(3, 2));
}

WebTimesList MergeWebTimes(const THDateArray& days, const WebTimesPages& pages) {
  const ParashaPage& annual = pages.Annual;
  const ShabbatPage& sabbathPage = pages.Shabbat;
  auto annualDates = [](const TParashaTimeRec& r) { return std::pair{r.Hebrew, CivilDateIn(r.DateCell)}; };
  auto sabbathDates = [](const ShabbatRow& r) { return std::pair{r.Hebrew, r.Civil}; };
  const auto sabbathOfDay = RowsOfDays(days, sabbathPage.Rows, sabbathDates,
                                       [](const ShabbatRow& a, const ShabbatRow& b) { return a.Rec == b.Rec; });
  const auto rowOfDay = RowsOfDays(days, annual.Rows, annualDates,
                                   [](const TParashaTimeRec& a, const TParashaTimeRec& b) { return a.Times == b.Times; });
  const bool sabbathPageRead = pages.ShabbatFailure.empty();

  WebTimesList out;
  std::vector<UnreadTime> unread, unreadSabbath;
  std::vector<RepeatedDay> repeatedDates, repeatedSabbathDates;
  std::vector<DisagreeingDates> disagreeingDates, disagreeingSabbathDates;
  std::vector<MissingSabbath> missingSabbaths;
  std::vector<OddRow> oddRows, oddSabbathRows;
  std::vector<EarlyEnd> earlyEnds;
  std::vector<std::string> offDays;
  std::optional<size_t> uncaptionedWidth, uncaptionedSabbathTimes;
  size_t sabbaths = 0;
  for (size_t i = 0; i < days.size(); ++i) {
    const TParashaTimeRec* web = rowOfDay[i].Of;
    if (web == nullptr) continue;
    const THDateRec& day = days[i];
    WebTimesRow& r = out.Rows.emplace_back();
    r[kDateColumn] = DateDigitsOnly(web->DateCell);
    // The notes name the day by its own date, which the page's may not be.
    const std::string shown = FormatDDMMYYYY(day.Date);
    r[2] = std::to_string(day.GDay);
    r[3] = std::to_string(day.GMonth);
    r[4] = std::to_string(day.GYear);
    r[5] = day.Holiday;
    r[6] = day.DayName;
    r[7] = day.HYearStr;
    r[8] = day.HMonthStr;
    r[9] = day.HDayStr;
    for (size_t t = 0; t < kTimeCount; ++t) {
      std::string& cell = r[kFirstTimeColumn + t];
      cell = TimeCell(web->Times, t);
      // A column the page lacks is told once, not cell by cell.
      if (cell.empty() && !ToldEmpty(annual, kFirstTimeColumn + t))
        unread.push_back({shown, kFirstTimeColumn + t,
                          t < web->Times.size() ? web->Times[t] : std::string()});
    }
    r[kBavliColumn] = KeepHebrewText(web->BavliCell);
    r[kBavliColumn + 1] = KeepHebrewText(web->YerushalmiCell);
    r[kBavliColumn + 2] = KeepHebrewText(web->RambamCell);
    if (rowOfDay[i].Repeated) repeatedDates.push_back({shown, rowOfDay[i].ShownFirst});
    if (rowOfDay[i].DatesDisagree) disagreeingDates.push_back(DisagreeingDatesOf(rowOfDay[i], shown, day));
    if (web->Width != web->UsualWidth) oddRows.push_back({shown, web->Width, web->UsualWidth});
    else if (!web->ByCaptions && web->Width != kUsualParashaCells && !uncaptionedWidth) uncaptionedWidth = web->Width;

    const bool saturday = day.DayOfWeek == kSaturday;
    sabbaths += saturday;
    const RowOfDay<ShabbatRow>& ofDay = sabbathOfDay[i];
    if (ofDay.Of == nullptr) {
      if (saturday && sabbathPageRead)
        missingSabbaths.push_back({shown, FormatHebrewDate(static_cast<uint8_t>(day.HDay),
                                                                     static_cast<uint8_t>(day.HMonth),
                                                                     static_cast<uint16_t>(day.HYear))});
      continue;
    }
    const ShabbatRow& sabbathRow = *ofDay.Of;
    if (!saturday && !day.Kinds.Has(DayKind::Festival)) offDays.push_back(shown);
    if (ofDay.Repeated) repeatedSabbathDates.push_back({shown, ofDay.ShownFirst});
    if (ofDay.DatesDisagree) disagreeingSabbathDates.push_back(DisagreeingDatesOf(ofDay, shown, day));
    if (sabbathRow.Width != sabbathRow.UsualWidth)
      oddSabbathRows.push_back({shown, sabbathRow.Width, sabbathRow.UsualWidth});
    else if (!sabbathRow.ByCaptions && sabbathRow.TimeCells > 2 && !uncaptionedSabbathTimes)
      uncaptionedSabbathTimes = sabbathRow.TimeCells;
    const TShabbatRec& sabbath = sabbathRow.Rec;
    r[kPortionColumn] = WithoutFormulaStart(sabbath.ShabbatName);
    for (const auto& [column, text] : {std::pair{kCandleColumn, &sabbath.CandleTime},
                                       std::pair{kEndColumn, &sabbath.EndTime}}) {
      r[column] = ClockOrEmpty(*text);
      // A Sabbath has both times; another day's row may leave one out.
      if (r[column].empty() && (saturday || !text->empty()) && !ToldEmpty(sabbathPage, column))
        unreadSabbath.push_back({shown, column, *text});
    }
    // The Sabbath ends after it began, and after its day's sunset.
    const std::optional<int> end = MinutesOf(r[kEndColumn]);
    if (!end) continue;
    const std::optional<int> candles = MinutesOf(r[kCandleColumn]);
    const std::optional<int> sunset = MinutesOf(r[kSunsetColumn]);
    if (candles && *end < *candles) earlyEnds.push_back({shown, r[kEndColumn], r[kCandleColumn], true});
    else if (sunset && *end < *sunset) earlyEnds.push_back({shown, r[kEndColumn], r[kSunsetColumn], false});
    else continue;
    r[kEndColumn].clear();
  }

  const std::string annualName = "דף הזמנים", sabbathName = "דף השבתות";
  if (!out.Rows.empty()) {
    if (!annual.MissingColumns.empty()) out.Notes.push_back(MissingColumnsNote(annualName, annual.MissingColumns));
    if (!sabbathPage.MissingColumns.empty() && sabbathPageRead)
      out.Notes.push_back(MissingColumnsNote(sabbathName, sabbathPage.MissingColumns));
    for (std::string& note : CaptionFaultNotes(annualName, annual.Faults)) out.Notes.push_back(std::move(note));
    if (sabbathPageRead)
      for (std::string& note : CaptionFaultNotes(sabbathName, sabbathPage.Faults)) out.Notes.push_back(std::move(note));
  }
  if (uncaptionedWidth)
    out.Notes.push_back("בדף הזמנים אין כותרות לעמודות, ובשורותיו " + std::to_string(*uncaptionedWidth) +
                        " תאים ולא " + std::to_string(kUsualParashaCells) +
                        "; הזמנים ולימודי היום נלקחו לפי מקומם בשורה, וייתכן שאינם בעמודות הנכונות.");
  if (uncaptionedSabbathTimes)
    out.Notes.push_back("בדף השבתות אין כותרות לעמודות, ובשורותיו " + std::to_string(*uncaptionedSabbathTimes) +
                        " זמנים ולא שניים; הדלקת הנרות נלקחה מהראשון ומוצאי השבת מהאחרון, וייתכן שאינם "
                        "הזמנים הנכונים.");
  if (!oddRows.empty()) out.Notes.push_back(OddRowsNote(annualName, oddRows));
  if (!oddSabbathRows.empty()) out.Notes.push_back(OddRowsNote(sabbathName, oddSabbathRows));
  if (!unread.empty()) out.Notes.push_back(UnreadTimesNote("דף הזמנים", unread));
  if (!unreadSabbath.empty()) out.Notes.push_back(UnreadTimesNote("דף השבתות", unreadSabbath));
  if (!earlyEnds.empty()) out.Notes.push_back(EarlyEndsNote(earlyEnds));
  if (!repeatedDates.empty()) out.Notes.push_back(RepeatedDaysNote(annualName, "זמנים", repeatedDates));
  if (!repeatedSabbathDates.empty())
    out.Notes.push_back(RepeatedDaysNote(sabbathName, "ערכים", repeatedSabbathDates));
  if (!disagreeingDates.empty()) out.Notes.push_back(DisagreeingDatesNote(annualName, disagreeingDates));
  if (!disagreeingSabbathDates.empty())
    out.Notes.push_back(DisagreeingDatesNote(sabbathName, disagreeingSabbathDates));
  if (const size_t rows = RowsOfEitherAdar(days, annual.Rows, annualDates); rows > 0 && !out.Rows.empty())
    out.Notes.push_back(EitherAdarNote(annualName, rows));
  if (const size_t rows = RowsOfEitherAdar(days, sabbathPage.Rows, sabbathDates); rows > 0 && !out.Rows.empty())
    out.Notes.push_back(EitherAdarNote(sabbathName, rows));
  if (!offDays.empty()) out.Notes.push_back(OffDaysNote(offDays));
  if (!out.Rows.empty() && out.Rows.size() < days.size())
    out.Notes.push_back("בדף הזמנים היו רק " + std::to_string(out.Rows.size()) + " מתוך " +
                        std::to_string(days.size()) + " ימי השנה; הימים החסרים אינם ברשימה.");
  if (!sabbathPageRead && !out.Rows.empty())
    out.Notes.push_back("דף השבתות לא נקרא, ולכן עמודות הפרשה, הדלקת הנרות ומוצאי השבת ריקות. " +
                        pages.ShabbatFailure);
  if (!missingSabbaths.empty()) out.Notes.push_back(MissingSabbathsNote(missingSabbaths, sabbaths));
  if (pages.DamagedCharacters > 0)
    out.Notes.push_back("בדפים שהתקבלו מהאתר היה טקסט פגום (" +
                        CountText(pages.DamagedCharacters, "תו אחד", "תווים") +
                        " שלא ניתן לקרוא), ובמקומו מופיע ברשימה \"?\" או כלום.");
  return out;
}

}  // namespace tov
