#include "export/day_hint.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "export/reckonings.h"

#include "times/place_day_times.h"
#include "times/year_model.h"
#include "zmanim/places.h"
#include "zmanim/timeops.h"

namespace tov {
namespace {

// Jerusalem as a new places file holds it.
const TPlaceRec kJerusalem = DefaultPlaces()[0];

class DayHintTest : public testing::Test {
protected:
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    size_t start = 0;
    for (;;) {
      size_t p = text.find("\r\n", start);
      out.push_back(text.substr(start, p == std::string::npos ? std::string::npos : p - start));
      if (p == std::string::npos) break;
      start = p + 2;
    }
    return out;
  }

  static bool HasLineStarting(const std::vector<std::string>& lines, const std::string& caption) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(caption, 0) == 0; });
  }

  std::string Hint(TDateTime date, const TColumnSet& set, uint8_t margin = 0,
                   DayTimesVariant variant = DayTimesVariant::Hint, bool watches = false) {
    TDayInfo info = DayInfoForPlace(margin, date, kJerusalem);
    return BuildDayTimesText(info, HintDayOf(date), watches, date, set, kJerusalem, margin,
                             variant);
  }
};

// Counted by hand from the catalogue: method 1 chooses 38 entries that have a
// hint line, 4 of them (the two musaf times and two Sabbath ends) Saturday only.
TEST_F(DayHintTest, RegularMethodLineCountsByHand) {
  const TDateTime sunday = EncodeDate(2025, 9, 28), saturday = EncodeDate(2025, 10, 4);
  auto sun = Lines(Hint(sunday, PresetOf(Reckoning::Regular)));
  auto sat = Lines(Hint(saturday, PresetOf(Reckoning::Regular)));
  EXPECT_EQ(sun.size(), 34u);
  EXPECT_EQ(sat.size(), 38u);
  EXPECT_EQ(sun.front(), "עלות השחר א: " + sun.front().substr(sun.front().size() - 5));
  for (const auto& l : sat) EXPECT_EQ(l[l.size() - 3], ':') << l;
  EXPECT_FALSE(HasLineStarting(sun, "מוצאי שבת: "));
  EXPECT_TRUE(HasLineStarting(sat, "מוצאי שבת: "));
  EXPECT_TRUE(HasLineStarting(sat, "מוסף מג״א: "));
  // Night watches never appear in the hint; the middle of the night does.
  EXPECT_FALSE(HasLineStarting(sat, "סוף משמר א גר"));
  EXPECT_TRUE(HasLineStarting(sun, "חצות הלילה: "));
}

TEST_F(DayHintTest, ChabadMethod) {
  const TDateTime sunday = EncodeDate(2025, 9, 28), saturday = EncodeDate(2025, 10, 4);
  auto sat = Lines(Hint(saturday, PresetOf(Reckoning::Chabad)));
  auto sun = Lines(Hint(sunday, PresetOf(Reckoning::Chabad)));
  EXPECT_TRUE(HasLineStarting(sat, "מוסף גר״א: "));
  EXPECT_FALSE(HasLineStarting(sat, "מוסף מג״א: "));
  EXPECT_TRUE(HasLineStarting(sat, "מוצאי שבת: "));
  EXPECT_FALSE(HasLineStarting(sun, "מוסף גר״א: "));
  EXPECT_FALSE(HasLineStarting(sun, "מוצאי שבת: "));
}

// Saturday 19 May 2029 is the eve of Shavuot: its Musaf lines stay, and the
// Sabbath has no end that evening.
TEST_F(DayHintTest, ASabbathThatRunsIntoAFestivalHasNoEnd) {
  TYearModel m;
  BuildYearModel(5789, m);
  const auto eve = std::find_if(m.YearDays.begin(), m.YearDays.end(), [](const THDateRec& d) {
    return d.GYear == 2029 && d.GMonth == 5 && d.GDay == 19;
  });
  ASSERT_NE(eve, m.YearDays.end());
  const TDayInfo info = DayInfoForPlace(0, eve->Date, kJerusalem);
  TColumnSet set = PresetOf(Reckoning::Regular);
  set[column::kShabbatEndChazonIsh] = set[column::kShabbatEnd30] = true;
  const auto lines = Lines(BuildDayTimesText(info, HintDayOf(*eve), false, eve->Date, set, kJerusalem, 0,
                                             DayTimesVariant::Hint));
  EXPECT_TRUE(HasLineStarting(lines, "מוסף מג״א: "));
  for (const char* end : {"מוצאי שבת: ", "מוצ\"ש חזו\"א: ", "מוצ\"ש 30 בגובה: "}) EXPECT_FALSE(HasLineStarting(lines, end)) << end;
  // The Saturday after it ends the Sabbath.
  const THDateRec& next = *(eve + 7);
  EXPECT_TRUE(HasLineStarting(Lines(BuildDayTimesText(DayInfoForPlace(0, next.Date, kJerusalem), HintDayOf(next),
                                                      false, next.Date, set, kJerusalem, 0, DayTimesVariant::Hint)),
                              "מוצאי שבת: "));
}

// A date alone is read as its day record: the Sabbath before Shavuot 5789
// does not end, the next one does, whatever the hour.
TEST_F(DayHintTest, TheDayOfADateFollowsItsEvening) {
  const struct {
    int m, d;
    double time;
    Weekday weekday;
    bool ends;
  } cases[] = {
      {5, 18, 0.5, kFriday, false}, {5, 19, 0.0, kSaturday, false}, {5, 19, 0.75, kSaturday, false},
      {5, 26, 0.4, kSaturday, true}, {5, 20, 0.4, kSunday, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "2029-" << c.m << '-' << c.d << " +" << c.time);
    const THintDay day = HintDayOf(EncodeDate(2029, c.m, c.d) + c.time);
    EXPECT_EQ(day.DayOfWeek, c.weekday);
    EXPECT_EQ(day.SabbathEnds, c.ends);
  }
}

TEST_F(DayHintTest, SampleVariantShowsWatchesAndSabbathEndEveryDay) {
  const TDateTime sunday = EncodeDate(2025, 9, 28);
  auto lines = Lines(Hint(sunday, PresetOf(Reckoning::Regular), 0, DayTimesVariant::Sample, true));
  EXPECT_TRUE(HasLineStarting(lines, "מוצאי שבת: "));
  EXPECT_TRUE(HasLineStarting(lines, "אמצע משמר ב גר\"א: "));
  EXPECT_TRUE(HasLineStarting(lines, "סוף משמר ג מלבי״ם: "));
  EXPECT_EQ(lines.size(), 34u + 1 + 12);
}

TEST_F(DayHintTest, ValuesOfSingleLines) {
  const TDateTime day = EncodeDate(2025, 12, 21);
  const TDayInfo info = DayInfoForPlace(0, day, kJerusalem);
  auto one = [&](int entry) {
    TColumnSet set{};
    set[entry] = true;
    return BuildDayTimesText(info, HintDayOf(day), false, day, set, kJerusalem, 0,
                             DayTimesVariant::Hint);
  };
  auto hhmm = [](TDateTime t) {
    int h, m, s, ms;
    DecodeTime(t, h, m, s, ms);
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d:%02d", h, m);
    return std::string(buf);
  };
  // The two sunrise entries hold the same fields as in every table.
  EXPECT_EQ(one(31), "הנץ מההר: " + hhmm(info.Netz));
  EXPECT_EQ(one(32), "הנץ הנראה: " + hhmm(info.NetzVisible));
  // Entry 79 rounds, entry 83 cuts the seconds.
  EXPECT_EQ(one(79), "ר\"ת 72 ספרדים: " + hhmm(RoundToMinute(info.RabbenuTam72Zmani)));
  EXPECT_EQ(one(83), "ר\"ת 72 זמניות: " + hhmm(info.RabbenuTam72Zmani));
  // One line has no line break; entries without a hint line give nothing.
  EXPECT_EQ(one(13).find('\n'), std::string::npos);
  EXPECT_EQ(one(74), "");
  EXPECT_EQ(one(90), "");
  EXPECT_EQ(one(120), "");
}

TEST_F(DayHintTest, PlaceWithoutElevationShowsMidnightForSeaLevelSunset) {
  TPlaceRec place = kJerusalem;
  place.Name = "מישור";
  place.UseElevation = false;
  const TDateTime day = EncodeDate(2026, 3, 1);
  TColumnSet set{};
  set[57] = true;
  TDayInfo info = DayInfoForPlace(0, day, place);
  EXPECT_EQ(BuildDayTimesText(info, HintDayOf(day), false, day, set, place, 0, DayTimesVariant::Hint),
            "שקיעה כאילו במישור: 00:00");
}

}  // namespace
}  // namespace tov
