#include "documents/calendar_pages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <tuple>

#include "learning/bavli_daf.h"
#include "pdf_probe.h"
#include "platform/date.h"
#include "support/builtin_places_test.h"
#include "zmanim/places.h"
#include "zmanim/rules.h"
#include "zmanim/timeops.h"

namespace tov {
namespace {

using namespace probe;

const TCalendarPictures kPictures{TOV_ART_DIR "/TovanorA.JPG", TOV_ART_DIR "/Tovanor.JPG"};
// Jerusalem as the built-in places give it.
const TPlaceRec kPlace = ResolvePlace(DefaultPlaces(), "ירושלים");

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
      const std::vector<CalendarDayLine> lines = CalendarDayLines(d, TDayInfo{}, kPlace, 0);
      const auto musaf = std::count_if(lines.begin(), lines.end(), [](const CalendarDayLine& l) { return l.Musaf; });
      ASSERT_EQ(musaf, MusafFromText(d) ? 1 : 0);
      musafs += d.DayOfWeek != kSaturday && musaf;
    }
  }
  EXPECT_GT(musafs, 300);  // the festival days, not the Sabbaths alone
}

// The calendar of 5786 for Jerusalem, written once for the tests below.
class Calendar5786 : public BuiltInPlacesTest {
protected:
  static void SetUpTestSuite() {
    folder_ = new TempFolder;
    model_ = new TYearModel;
    BuildYearModel(5786, *model_);
    const std::vector<TPlaceRec> saved = Places;
    Places = DefaultPlaces();
    DocumentTarget target;
    target.FileName = (*folder_ / "calendar.pdf").string();
    ASSERT_TRUE(WritePdfCalendar(*model_, kPlace, 0, kPictures, target));
    words_ = new std::vector<Word>(Words(*folder_ / "calendar.pdf"));
    Places = saved;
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
  EXPECT_EQ(LineAt(*words_, lag.page, lag.rowY, 105, 180), "רמועל ג\"ל");
  EXPECT_NEAR(SpanAt(*words_, lag.page, lag.rowY, 105, 180).first, 109, 0.3);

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
