#include "documents/calendar_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <tuple>

#include "learning/bavli_daf.h"
#include "pdf_probe.h"
#include "platform/date.h"
#include "support/built_in_place.h"
#include "zmanim/places.h"
#include "zmanim/rules.h"
#include "zmanim/timeops.h"

namespace tov {
namespace {

using namespace probe;

const TCalendarPictures kPictures{TOV_ART_DIR "/TovanorA.JPG", TOV_ART_DIR "/Tovanor.JPG"};
// Jerusalem as the built-in places give it.
const TPlaceRec kPlace = BuiltInPlace("ירושלים");

// Tops of the seven day rows of a week page, Sunday first, as the layout gives
// them. Positions below are worked out by hand from the layout.
constexpr double kRowY[] = {70, 98, 125, 153, 180, 207, 234};

TEST(SwapClockForRtl, Cases) {
  struct Case {
    const char* text;
    const char* swapped;
  } cases[] = {
      {"נץ החמה: 05:42", "נץ החמה: 42:05"},
      {"05:42", "42:05"},
      {"08:15 עד 09:30", "08:15 עד 30:09"},
      {"12:5", "12:5"},
      {":30", ":30"},
      {"", ""},
      {"ab:cd", "ab:cd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SwapClockForRtl(c.text), c.swapped);
  }
}

// The Musaf line as the holiday texts used to tell it, on the text as the
// page shows it: kept as the reference the kinds must match day for day.
bool MusafFromText(const THDateRec& day) {
  auto has = [](const std::string& text, const char* part) { return text.find(part) != std::string::npos; };
  std::string h = day.Holiday;
  if (has(h, "שמחת תורה")) h = "שמיני עצרת";
  const bool festival = has(h, "חג") || has(h, "שמיני עצ") || has(h, "כיפורים") || h == "שביעי של פסח";
  return day.DayOfWeek == kSaturday || festival;
}

TEST(CalendarDayLines, MusafOnTheDaysTheTextsGave) {
  int musafs = 0;
  THDateArray days;
  for (int year = 5786; year <= 5885; ++year) {
    BuildHebrewYear(static_cast<uint16_t>(year), days);
    for (const THDateRec& d : days) {
      SCOPED_TRACE(std::to_string(d.HDay) + " " + d.HMonthStr + " " + std::to_string(year) + " " + d.Holiday);
      const std::vector<CalendarDayLine> lines = CalendarDayLines(d, TDayInfo{}, kPlace);
      const auto musaf = std::count_if(lines.begin(), lines.end(), [](const CalendarDayLine& l) { return l.Musaf; });
      ASSERT_EQ(musaf, MusafFromText(d) ? 1 : 0);
      musafs += d.DayOfWeek != kSaturday && musaf;
    }
  }
  EXPECT_GT(musafs, 300);  // the festival days, not the Sabbaths alone
}

// The safety margin moves the candles and the ends of the Sabbath and
// festivals, which come from the day's times, but not the end of a fast.
TEST(CalendarDayLines, AFastEndsWithoutTheMargin) {
  THDateArray days;
  BuildHebrewYear(5786, days);
  auto day = [&](int y, int m, int d) -> const THDateRec& {
    return *std::find_if(days.begin(), days.end(), [&](const THDateRec& r) { return r.Date == EncodeDate(y, m, d); });
  };
  auto line = [](const THDateRec& d, uint8_t margin, const std::string& label) {
    for (const CalendarDayLine& l : CalendarDayLines(d, DayInfoForPlace(margin, d.Date, kPlace), kPlace))
      if (l.Label == label) return FormatHHMM(l.Time);
    return std::string("none");
  };
  auto minutes = [](const std::string& hhmm) { return std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(3)); };
  const THDateRec& gedaliah = day(2025, 9, 25);
  const THDateRec& ninthOfAv = day(2026, 7, 23);
  const THDateRec& tevet = day(2025, 12, 30);
  for (uint8_t margin : {0, 5}) {
    SCOPED_TRACE(static_cast<int>(margin));
    EXPECT_EQ(line(gedaliah, margin, "צאת הצום"),
              FormatHHMM(AddMinutesToTime(-1, FastEndTime(kPlace, FastEndDepression::Usual, gedaliah.Date))));
    EXPECT_EQ(line(tevet, margin, "צאת הצום"),
              FormatHHMM(AddMinutesToTime(-1, FastEndTime(kPlace, FastEndDepression::Usual, tevet.Date))));
    EXPECT_EQ(line(ninthOfAv, margin, "צאת הצום"),
              FormatHHMM(RoundToMinute(FastEndTime(kPlace, FastEndDepression::Stringent, ninthOfAv.Date))));
  }
  EXPECT_EQ(minutes(line(day(2025, 9, 27), 5, "צאת השבת")) - minutes(line(day(2025, 9, 27), 0, "צאת השבת")), 5);
  EXPECT_EQ(minutes(line(day(2025, 9, 26), 0, "הדלקת נרות שבת")) - minutes(line(day(2025, 9, 26), 5, "הדלקת נרות שבת")),
            5);
}

// The calendar of 5786 for Jerusalem, written once for the tests below.
class Calendar5786 : public testing::Test {
protected:
  static void SetUpTestSuite() {
    folder_ = new TempFolder;
    model_ = new TYearModel;
    BuildYearModel(5786, *model_);
    DocumentTarget target;
    target.FileName = (*folder_ / "calendar.pdf").string();
    ASSERT_TRUE(WritePdfCalendar(*model_, kPlace, 0, kPictures, target));
    words_ = new std::vector<Word>(Words(*folder_ / "calendar.pdf"));
  }
  static void TearDownTestSuite() {
    delete words_;
    delete model_;
    delete folder_;
  }
  static fs::path File() { return *folder_ / "calendar.pdf"; }

  // The page and the row top of a civil date.
  struct Where {
    int page;
    double rowY;
    const THDateRec* day;
  };
  static Where Find(const TYearModel& model, int y, int m, int d) {
    for (size_t w = 0; w < model.YearWeeks.size(); ++w)
      for (const THDateRec& r : model.YearWeeks[w])
        if (r.GYear == y && r.GMonth == m && r.GDay == d)
          return {static_cast<int>(w) + 2, kRowY[r.DayOfWeek - 1], &r};
    ADD_FAILURE() << "no such day in the model";
    return {0, 0, nullptr};
  }
  static Where Find(int y, int m, int d) { return Find(*model_, y, m, d); }
  // The words of a line in the lighting and end cell (centred on x 135).
  static std::string Cell(const Where& at, double dy) {
    return LineAt(*words_, at.page, at.rowY + dy, 90, 180);
  }

  static TempFolder* folder_;
  static TYearModel* model_;
  static std::vector<Word>* words_;
};
TempFolder* Calendar5786::folder_ = nullptr;
TYearModel* Calendar5786::model_ = nullptr;
std::vector<Word>* Calendar5786::words_ = nullptr;

TEST_F(Calendar5786, ACoverAndAPagePerWeekOnA6Landscape) {
  EXPECT_EQ(model_->YearWeeks.size(), 51u);  // 21 Sep 2025 .. 12 Sep 2026
  EXPECT_EQ(PageCount(File()), 52);
  EXPECT_EQ(PageSize(File()), "419 x 297");

  EXPECT_EQ(LineAt(*words_, 1, 200), "הנש חול");
  EXPECT_EQ(LineAt(*words_, 1, 212), "ו\"פשת");
  EXPECT_EQ(LineAt(*words_, 1, 228), "םילשורי קפואל");
}

TEST_F(Calendar5786, EveryFontIsEmbedded) {
  const auto fonts = Fonts(File());
  ASSERT_FALSE(fonts.empty());
  for (const Font& f : fonts) EXPECT_TRUE(f.embedded) << f.name;
}

TEST_F(Calendar5786, TheBackgroundPictureIsStoredOnce) {
  const auto images = Images(File());
  ASSERT_EQ(images.size(), 52u);
  EXPECT_EQ(images[0].page, 1);
  EXPECT_EQ(images[0].width, 1697);
  for (size_t i = 1; i < images.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(images[i].page, static_cast<int>(i) + 1);
    EXPECT_EQ(images[i].width, 1024);
    EXPECT_EQ(images[i].object, images[1].object);
  }
  EXPECT_NE(images[0].object, images[1].object);
  EXPECT_LT(fs::file_size(File()), 600u * 1024);
}

// 1 Tishrei 5786 is Tuesday 23 September 2025.
TEST_F(Calendar5786, TheFirstWeekShowsItsDatesAndMonths) {
  const char* hebrew[] = {"חכ", "טכ", "א", "ב", "ג", "ד", "ה"};
  const double dayY[] = {70, 97, 124, 151, 178, 205, 232};
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(LineAt(*words_, 2, dayY[k], 340), hebrew[k]);
    const auto [h0, h1] = SpanAt(*words_, 2, dayY[k], 340);
    EXPECT_NEAR((h0 + h1) / 2, 391.5, 0.3);
    EXPECT_EQ(LineAt(*words_, 2, dayY[k], 0, 42), std::to_string(21 + k));
  }
  EXPECT_EQ(LineAt(*words_, 2, 23, 209.5), "ו\"פשת ירשת-לולא");
  EXPECT_NEAR(SpanAt(*words_, 2, 23, 209.5).second, 402, 0.3);
  EXPECT_EQ(LineAt(*words_, 2, 23, 0, 209.5), "2025 רבמטפס");
  EXPECT_NEAR(SpanAt(*words_, 2, 23, 0, 209.5).first, 11, 0.3);
}

TEST_F(Calendar5786, LightingEndAndFastBlocks) {
  auto info = [](const Where& at) { return DayInfoForPlace(0, at.day->Date, kPlace); };
  struct Case {
    const char* name;
    int y, m, d;
    const char* label;  // as drawn
    std::function<TDateTime(const Where&)> time;
  } cases[] = {
      {"Friday", 2025, 9, 26, "תבש תורנ תקלדה",
       [&](const Where& at) { return info(at).CandleLighting; }},
      {"Sabbath", 2025, 9, 27, "תבשה תאצ",
       [&](const Where& at) { return RoundToMinute(info(at).ShabbatEnd); }},
      {"eve of Sukkot", 2025, 10, 6, "ט\"וי תורנ תקלדה",
       [&](const Where& at) { return info(at).CandleLighting; }},
      {"Sukkot", 2025, 10, 7, "ט\"וי תאצ",
       [&](const Where& at) { return RoundToMinute(info(at).ShabbatEnd); }},
      {"second day of Rosh Hashana", 2025, 9, 24, "ט\"וי תאצ",
       [&](const Where& at) { return RoundToMinute(info(at).ShabbatEnd); }},
      {"fast of Gedaliah", 2025, 9, 25, "םוצה תאצ",
       [&](const Where& at) { return AddMinutesToTime(-1, FastEndTime(kPlace, FastEndDepression::Usual, at.day->Date)); }},
      {"Ninth of Av", 2026, 7, 23, "םוצה תאצ",
       [&](const Where& at) { return RoundToMinute(FastEndTime(kPlace, FastEndDepression::Stringent, at.day->Date)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Where at = Find(c.y, c.m, c.d);
    ASSERT_NE(at.day, nullptr);
    EXPECT_EQ(Cell(at, 5), c.label);
    EXPECT_EQ(Cell(at, 11), FormatHHMM(c.time(at)));
    EXPECT_EQ(Cell(at, 13), "");  // no second block
  }
  EXPECT_NE(Find(2026, 7, 23).day->Holiday.find("תשעה באב"), std::string::npos);
  // A plain weekday has no block, and Friday's candles are lit before sunset.
  EXPECT_EQ(Cell(Find(2025, 9, 29), 5), "");
  const std::string friday = Cell(Find(2025, 9, 26), 11);
  EXPECT_GE(friday, "17:40");
  EXPECT_LE(friday, "18:10");
}

TEST_F(Calendar5786, MusafLinesOnSabbathsAndFestivals) {
  for (auto [y, m, d] : {std::tuple{2025, 9, 27}, {2025, 10, 7}, {2025, 10, 14}}) {
    SCOPED_TRACE(d);
    const Where at = Find(y, m, d);
    const std::string musaf = FormatHHMM(DayInfoForPlace(0, at.day->Date, kPlace).MusafGra);
    EXPECT_EQ(LineAt(*words_, at.page, at.rowY + 19, 138, 281), musaf + " :הליחתכל ףסומ ז\"וס");
  }
  const Where weekday = Find(2025, 10, 8);
  EXPECT_EQ(LineAt(*words_, weekday.page, weekday.rowY + 19, 138, 281), "");
}

TEST_F(Calendar5786, HolidayTextsShortenedForThePage) {
  const Where atzeret = Find(2025, 10, 14);  // 22 Tishrei
  EXPECT_EQ(LineAt(*words_, atzeret.page, atzeret.rowY + 5, 138, 281), "תרצע ינימש");
  EXPECT_NE(atzeret.day->Holiday.find("שמחת תורה"), std::string::npos);  // kept in the model
  const Where rain = Find(2025, 10, 28);                                 // 6 Cheshvan
  EXPECT_NE(rain.day->Holiday.find("שואלים"), std::string::npos);
  EXPECT_EQ(LineAt(*words_, rain.page, rain.rowY + 5, 138, 281), "");
  for (const Word& w : *words_) {
    EXPECT_EQ(w.text.find("םילאוש"), std::string::npos) << "page " << w.page;
    EXPECT_NE(w.text, "הרות") << "page " << w.page;
  }
}

TEST_F(Calendar5786, OmerNewMonthPortionAndDaf) {
  const Where lag = Find(2026, 5, 5);  // 18 Iyar, the 33rd day
  const double omerY = lag.rowY - 1.5;     // a little above the day's first line
  EXPECT_EQ(LineAt(*words_, lag.page, omerY, 105, 180), "רמועל ג\"ל");
  EXPECT_NEAR(SpanAt(*words_, lag.page, omerY, 105, 180).first, 109, 0.3);

  const Where chanukah = Find(2025, 12, 20);  // Sabbath, new month of Tevet
  EXPECT_EQ(LineAt(*words_, chanukah.page, chanukah.rowY, 180, 281), "שדוח שארד א");
  EXPECT_EQ(LineAt(*words_, chanukah.page, chanukah.rowY + 11, 180, 281), "הכונח לש ישיש רנ");
  EXPECT_EQ(LineAt(*words_, chanukah.page, 235, 160, 240), "ץקמ");

  const std::string daf = GetBavliDaf(Find(2025, 9, 21).day->Date);
  EXPECT_EQ(LineAt(*words_, 2, 70 + 18, 105, 200), Mirrored(daf) + " :ימויה ףדה");
}

TEST_F(Calendar5786, TheMorningLimitsAndTheSunTimes) {
  const Where at = Find(2025, 12, 16);
  const TDayInfo i = DayInfoForPlace(0, at.day->Date, kPlace);
  EXPECT_EQ(LineAt(*words_, at.page, at.rowY, 280, 302), FormatHHMM(i.ShemaGra));
  EXPECT_EQ(LineAt(*words_, at.page, at.rowY + 6, 280, 302), FormatHHMM(i.ShemaMga));
  EXPECT_EQ(LineAt(*words_, at.page, at.rowY + 12, 280, 302), FormatHHMM(i.TefilaGra));
  EXPECT_EQ(LineAt(*words_, at.page, at.rowY + 18, 280, 302), FormatHHMM(i.TefilaMga));
  EXPECT_EQ(LineAt(*words_, at.page, at.rowY, 40, 104), FormatHHMM(i.Netz) + " :המחה ץנ");
  EXPECT_EQ(LineAt(*words_, at.page, at.rowY + 18, 40, 104), FormatHHMM(i.Shkia) + " :המחה תעיקש");
}

TEST_F(Calendar5786, TheFileNamesItsYearPlaceAndLanguage) {
  EXPECT_EQ(InfoField(File(), "Title"), "לוח שנה תשפ\"ו – ירושלים");
  EXPECT_EQ(InfoField(File(), "Subject"),
            "לוח שבועי לשנת תשפ\"ו: זמני היום, הדף היומי, פרשות השבוע והמועדים לאופק ירושלים");
  EXPECT_NE(Catalog(File()).find("/Lang (he)"), std::string::npos);
  EXPECT_EQ(PopplerComplaints(File()), "");
}

// Each glyph stands where it is drawn with its own letter. A viewer that
// applies the bidirectional rules to the glyphs reads every line as written,
// the clocks included; poppler's own reading order gets the Hebrew words in
// order, though it sets a colon beside a number on the number's side.
TEST_F(Calendar5786, TheLinesReadInTheirOwnOrder) {
  const Where sunday = Find(2025, 9, 21);  // page 2, the first row
  const TDayInfo i = DayInfoForPlace(0, sunday.day->Date, kPlace);
  auto read = [&](double dy, double x0, double x1) {
    return ReadLineAt(*words_, sunday.page, sunday.rowY + dy, x0, x1);
  };
  EXPECT_EQ(read(18, 40, 104), "שקיעת החמה: 18:41");
  EXPECT_EQ(FormatHHMM(i.Shkia), "18:41");
  EXPECT_EQ(read(0, 40, 104), "נץ החמה: " + FormatHHMM(i.Netz));
  EXPECT_EQ(read(6, 40, 104), "מנחה גדולה: " + FormatHHMM(i.MinchaGedola));
  EXPECT_EQ(read(12, 40, 104), "פלג המנחה: " + FormatHHMM(i.Plag));
  EXPECT_EQ(read(18, 105, 200), "הדף היומי: זבחים ז");
  EXPECT_EQ(ReadLineAt(*words_, 2, 23, 209.5), "אלול-תשרי תשפ\"ו");
  EXPECT_EQ(ReadLineAt(*words_, 2, 23, 0, 209.5), "ספטמבר 2025");
  const Where sabbath = Find(2025, 9, 27);
  const TDayInfo s = DayInfoForPlace(0, sabbath.day->Date, kPlace);
  EXPECT_EQ(ReadLineAt(*words_, sabbath.page, sabbath.rowY + 19, 138, 281),
            "סו\"ז מוסף לכתחילה: " + FormatHHMM(s.MusafGra));
  EXPECT_EQ(ReadLineAt(*words_, 1, 200), "לוח שנה");
  EXPECT_EQ(ReadLineAt(*words_, 1, 228), "לאופק ירושלים");

  EXPECT_EQ(PageLines(File(), 1), (std::vector<std::string>{"לוח שנה", "תשפ\"ו", "לאופק ירושלים"}));
  const std::vector<std::string> week = PageLines(File(), 2);
  for (const char* text : {"אלול-תשרי תשפ\"ו", "ספטמבר 2025", "ערב דר\"ה", "צום גדליה", "וילך",
                           "הדלקת נרות שבת", "צאת השבת", "שקיעת החמה", "הדף היומי"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(std::any_of(week.begin(), week.end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    }));
  }
}

// The white texts of a week page on the dark panels of its picture: in
// poppler's rendering of the page no pixel of paper or of the panel's gold
// edge lies in a white text's box. Cream paper and gold are redder than blue;
// the blue-green panel and white text on it are not.
bool IsPaper(const uint8_t* p) { return p[0] > p[2] + 10; }
bool IsPanel(const uint8_t* p) { return p[2] > p[0] + 20 && p[0] < 110; }

TEST_F(Calendar5786, WhiteTextsStandWithinTheDarkPanels) {
  // Everything below the month captions and outside the middle of the page
  // is white: the civil days and sun times on the left, the weekdays and
  // Hebrew days on the right.
  auto white = [](const Word& w) {
    return w.page >= 2 && w.yMin > 60 && (w.xMax < 110 || w.xMin > 347);
  };
  // The widest sun time of the year, and the page it is on.
  int widest = 2;
  double widestEnd = 0;
  for (const Word& w : *words_)
    if (white(w) && w.xMax < 110 && w.xMax > widestEnd) widestEnd = w.xMax, widest = w.page;
  EXPECT_GT(widestEnd, 99);  // a "שקיעת החמה" line, wider than the panel once was

  for (int page : {2, widest}) {
    SCOPED_TRACE(page);
    const Raster r = Render(File(), page, 150);
    int checked = 0;
    for (const Word& w : *words_) {
      if (w.page != page || !white(w)) continue;
      ++checked;
      int paper = 0;
      for (double y = w.yMin + 1; y < w.yMax - 1; y += 0.5 / r.scale)
        for (double x = w.xMin; x < w.xMax; x += 0.5 / r.scale) paper += IsPaper(r.At(x, y));
      EXPECT_EQ(paper, 0) << w.text << " at " << w.xMin << ".." << w.xMax << ", " << w.yMin;
    }
    EXPECT_GE(checked, 7 * 4 + 7 * 3);
  }

  // Every sun time of the year ends a clear point inside the panel, whose
  // edge is the same picture on every page.
  const Raster r = Render(File(), 2, 150);
  auto panelEnd = [&](double y) {
    double x = 130;
    while (x > 0 && !IsPanel(r.At(x, y))) x -= 0.5 / r.scale;
    return x;
  };
  for (const Word& w : *words_) {
    if (white(w) && w.xMin > 40 && w.xMax < 110) {
      ASSERT_LE(w.xMax + 1, panelEnd((w.yMin + w.yMax) / 2)) << w.text << " page " << w.page;
    }
  }
}

// The cover picture's light plate, edged with gold, carries the title, the
// year and the place, each centred on it.
TEST_F(Calendar5786, TheCoverLinesAreCentredOnThePlate) {
  const Raster r = Render(File(), 1, 150);
  auto light = [](const uint8_t* p) { return std::min({p[0], p[1], p[2]}) > 200; };
  const double y = 195;  // inside the plate, above the title
  double left = 79, right = 79;
  ASSERT_TRUE(light(r.At(left, y)));
  while (light(r.At(left, y))) left -= 0.5 / r.scale;
  while (light(r.At(right, y))) right += 0.5 / r.scale;
  EXPECT_GT(right - left, 120);
  for (double lineY : {200.0, 212.0, 228.0}) {
    SCOPED_TRACE(lineY);
    const auto [x0, x1] = SpanAt(*words_, 1, lineY);
    EXPECT_NEAR((x0 + x1) / 2, (left + right) / 2, 0.5);
    EXPECT_GT(x0, left + 5);
    EXPECT_LT(x1, right - 5);
  }
}

// On the first day of the Omer, a Friday, the count stands above the
// label of the candle lighting in the same cell, with a clear gap between
// the two that a print keeps.
TEST_F(Calendar5786, TheOmerCountStandsClearOfTheLabelUnderIt) {
  const Where friday = Find(2026, 4, 3);
  const double omerY = friday.rowY - 1.5, labelY = friday.rowY + 5;
  ASSERT_EQ(LineAt(*words_, friday.page, omerY, 105, 180), "רמועל 'א");
  ASSERT_EQ(LineAt(*words_, friday.page, labelY, 90, 180), "תבש תורנ תקלדה");
  const auto [o0, o1] = SpanAt(*words_, friday.page, omerY, 105, 180);
  const auto [l0, l1] = SpanAt(*words_, friday.page, labelY, 90, 180);
  const Raster r = Render(File(), friday.page, 300);
  // Rows of ink where the two lines overlap across, from the count's top to
  // the label's bottom; the longest run of clear rows between the first and
  // the last ink is the gap between them.
  double gap = 0, clear = 0;
  bool inked = false;
  for (double y = omerY; y < labelY + 8; y += 1 / r.scale) {
    bool ink = false;
    for (double x = std::max(o0, l0); x < std::min(o1, l1); x += 0.5 / r.scale) {
      const uint8_t* p = r.At(x, y);
      ink = ink || p[0] + p[1] + p[2] < 3 * 150;
    }
    if (ink && inked) gap = std::max(gap, clear);
    if (ink) inked = true, clear = 0;
    else clear += 1 / r.scale;
  }
  EXPECT_GE(gap, 2.0);
}

// A Friday fast draws two blocks; the second stands lower with its time
// under it. A Sabbath that is a festival eve draws one: its candles wait for
// its nightfall, and it has no end.
struct TwoBlockDay {
  int year, y, m, d;
  const char* first;
  const char* second;  // nullptr: one block only
};
constexpr TwoBlockDay kTwoBlockDays[] = {
    {5789, 2029, 5, 19, "ירחא תורנ תקלדה", nullptr},       // eve of Shavuot on a Sabbath
    {5795, 2034, 12, 22, "תבש תורנ תקלדה", "םוצה תאצ"},  // 10 Tevet on a Friday
    {5805, 2045, 4, 1, "ירחא תורנ תקלדה", nullptr},        // eve of Pesach on a Sabbath
};

// Twenty years hold every kind of week the layout meets, the three kinds of
// day with two blocks among them.
TEST_F(Calendar5786, NoWordsCollideOverTwentyYears) {
  for (int page = 1; page <= 52; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(Collisions(*words_, page), std::vector<std::string>{});
  }
  auto twoBlocks = [](const std::vector<Word>& words, const Where& at, const TwoBlockDay& c) {
    ASSERT_NE(at.day, nullptr);
    EXPECT_EQ(LineAt(words, at.page, at.rowY + 5, 90, 180), c.first);
    EXPECT_EQ(LineAt(words, at.page, at.rowY + 11, 90, 180).size(), 5u);  // hh:mm
    // The second label, somewhere lower in the day, with its time under it.
    double second = 0;
    for (double dy = 6; dy <= 14 && !second; dy += 0.5) {
      const std::string line = LineAt(words, at.page, at.rowY + dy, 150, 281);
      if (c.second ? line == c.second : line.find("תאצ") != std::string::npos) second = at.rowY + dy;
    }
    if (!c.second) {
      EXPECT_EQ(second, 0) << "an end on a day that runs into a festival";
      return;
    }
    ASSERT_NE(second, 0) << "no second block";
    EXPECT_EQ(LineAt(words, at.page, second + 6, 150, 225).size(), 5u);
  };
  int twoBlockDaysSeen = 0;
  TempFolder folder;
  for (int year = 5787; year <= 5805; ++year) {
    SCOPED_TRACE(year);
    TYearModel model;
    BuildYearModel(static_cast<uint16_t>(year), model);
    DocumentTarget target;
    target.FileName = (folder / "c.pdf").string();
    ASSERT_TRUE(WritePdfCalendar(model, kPlace, 0, kPictures, target));
    const auto words = Words(folder / "c.pdf");
    for (int page = 1; page <= static_cast<int>(model.YearWeeks.size()) + 1; ++page)
      EXPECT_EQ(Collisions(words, page), std::vector<std::string>{}) << "page " << page;
    for (const TwoBlockDay& c : kTwoBlockDays) {
      if (c.year != year) continue;
      twoBlocks(words, Find(model, c.y, c.m, c.d), c);
      ++twoBlockDaysSeen;
    }
  }
  EXPECT_EQ(twoBlockDaysSeen, 3);
}

class CountingProgress : public DocumentProgress {
public:
  explicit CountingProgress(int stopAt) : stopAt_(stopAt) {}
  bool Step(int done, int total, std::string_view caption) override {
    steps.push_back(done);
    totals.push_back(total);
    captions.emplace_back(caption);
    return done < stopAt_;
  }
  std::vector<int> steps, totals;
  std::vector<std::string> captions;

private:
  int stopAt_;
};

TEST_F(Calendar5786, AStoppedOrFailedCalendarLeavesTheOldFile) {
  TempFolder folder;
  const fs::path file = folder / "calendar.PDF";
  std::ofstream(file) << "old";
  auto unchanged = [&] {
    std::ifstream in(file);
    std::string s((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(s, "old");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"calendar.PDF"});
  };
  CountingProgress stop(10);
  DocumentTarget target;
  target.FileName = file.string();
  target.Progress = &stop;
  bool opened = false;
  target.Open = [&](const std::string&) { opened = true; };
  EXPECT_FALSE(WritePdfCalendar(*model_, kPlace, 0, kPictures, target));
  EXPECT_EQ(stop.steps, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(stop.totals.back(), 52);
  EXPECT_EQ(stop.captions[1], "אלול-תשרי תשפ\"ו");
  unchanged();

  target.Progress = nullptr;
  EXPECT_THROW(
      WritePdfCalendar(*model_, kPlace, 0, {kPictures.Cover, "/nonexistent/T.JPG"}, target),
      PdfError);
  unchanged();
  TPlaceRec badCandles = kPlace;  // fails on the first day's times, half-way into the file
  badCandles.CandleMinutes = 75;
  EXPECT_THROW(WritePdfCalendar(*model_, badCandles, 0, kPictures, target), ConvertError);
  unchanged();
  EXPECT_FALSE(opened);

  CountingProgress all(1000);
  target.Progress = &all;
  EXPECT_TRUE(WritePdfCalendar(*model_, kPlace, 0, kPictures, target));
  EXPECT_TRUE(opened);
  EXPECT_EQ(all.steps.size(), 52u);
  EXPECT_EQ(PageCount(file), 52);
}

}  // namespace
}  // namespace tov
