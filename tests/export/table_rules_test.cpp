#include "export/table_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/hebrew_numerals.h"
#include "platform/date.h"

namespace tov {
namespace {

// The day record of a civil date in Hebrew year `hyear`.
THDateRec DayOf(int hyear, int y, int m, int d) {
  THDateArray days;
  BuildHebrewYear(static_cast<uint16_t>(hyear), days);
  const TDateTime date = EncodeDate(y, m, d);
  for (const THDateRec& r : days)
    if (r.Date == date) return r;
  ADD_FAILURE() << "no such day";
  return {};
}

TEST(TableRules, ReadingsOnSabbathsOnly) {
  // A weekday has no readings, even in a week with a special Sabbath.
  const TableReadings weekday = ReadingsOf(DayOf(5786, 2026, 2, 12));
  EXPECT_EQ(weekday.Special, "");
  EXPECT_EQ(weekday.Haftara.AshkenaziOpening, "");

  // Shabbat Shekalim 5786 (14 February 2026, 27 Shevat): the label's haftara.
  const TableReadings shekalim = ReadingsOf(DayOf(5786, 2026, 2, 14));
  EXPECT_EQ(shekalim.Special, "שקלים");
  EXPECT_EQ(shekalim.Haftara.Key, "שקלים");
  EXPECT_EQ(shekalim.Haftara.AshkenaziSource, "מלכים ב׳ י״ב א – י״ז");  // II Kings 12:1-17

  // After 17 Tammuz the label chooses the haftara of affliction but is not written.
  const THDateRec pinchas = DayOf(5786, 2026, 7, 4);
  const TableReadings after17 = ReadingsOf(pinchas);
  EXPECT_EQ(after17.Special, "");
  THaftaraRec own;
  FindHaftara(pinchas.Parasha, "אחרי י״ז בתמוז", own);
  EXPECT_FALSE(own.AshkenaziOpening.empty());
  EXPECT_EQ(after17.Haftara.AshkenaziOpening, own.AshkenaziOpening);
}

TEST(TableRules, RambamTexts) {
  const struct {
    const char* name;
    int y, m, d;
    const char* one;
    const char* three;
  } rows[] = {
      // The study texts of these two days are known (learning tests); the
      // table drops the pointed word and writes a one-chapter segment as "פרק".
      {"one halachot, three chapters", 2025, 9, 24, "משפטים הלכות מלווה ולווה ד", "הלכות טומאת צרעת פרקים ב–ד"},
      {"a single chapter of the next halachot", 2025, 9, 23, "משפטים הלכות מלווה ולווה ג",
       "הלכות פרה אדומה פרקים יד–טו; הלכות טומאת צרעת פרק א"},
      // Golden rows: chapters 10 to 11 stay a range, "פרקים י–י" is no whole numeral of it.
      {"chapters 10 to 11", 2026, 3, 8, nullptr, "הלכות ברכות פרקים י–יא; הלכות מילה פרק א"},
      {"chapters 10 to 12", 2025, 10, 2, nullptr, "הלכות מטמאי משכב ומושב פרקים י–יב"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const RambamTableTexts t = RambamTextsOf(GetLearning(EncodeDate(row.y, row.m, row.d)));
    if (row.one) {
      EXPECT_EQ(t.One, row.one);
    }
    EXPECT_EQ(t.Three, row.three);
  }
  // A row of one chapter that names no halachot loses its chapter numeral.
  const TDateTime orderOfPrayer = RambamOneEpoch + 92 + RambamTotalChapters;
  const TLearnRec learning = GetLearning(orderOfPrayer);
  ASSERT_EQ(learning.RambamOne.Halachot, "סדר תפילות כל השנה  ימלוך עלינו");
  EXPECT_EQ(RambamTextsOf(learning).One, " סדר תפילות כל השנה  ימלוך עלינו ");
}

TEST(TableRules, MoladAndClockTexts) {
  const struct {
    const char* name;
    int hyear, y, m, d;
    const char* text;
  } molads[] = {
      // The molad of Tishrei 5787 is on Friday evening, the row's own day.
      {"29 Elul 5786", 5786, 2026, 9, 11, "מולד תשרי: שישי, שעה 20:59 ו־1 חלקים"},
      // The molad of Adar I 5787 is on Saturday 6 February 2027, the day before the row.
      {"30 Shevat 5787", 5787, 2027, 2, 7, "מולד אדר א: שבת, שעה 12:39 ו־6 חלקים"},
      {"not a last day", 5786, 2026, 9, 10, ""},
  };
  for (const auto& row : molads) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(MoladTableText(DayOf(row.hyear, row.y, row.m, row.d)), row.text);
  }

  const struct {
    int y, m, d;
    const char* change;
    const char* clock;
  } clocks[] = {
      {2025, 10, 26, "תחילת שעון חורף", "חורף"},
      {2025, 10, 25, "", "קיץ"},
      {2026, 3, 26, "", "חורף"},
      {2026, 3, 27, "תחילת שעון קיץ", "קיץ"},
      // 31 March 2028 is a Friday: the clocks change a week before it, with the summer rows.
      {2028, 3, 24, "תחילת שעון קיץ", "קיץ"},
      {2028, 3, 31, "", "קיץ"},
      {2028, 10, 29, "תחילת שעון חורף", "חורף"},
  };
  for (const auto& row : clocks) {
    SCOPED_TRACE(std::to_string(row.y) + "-" + std::to_string(row.m) + "-" + std::to_string(row.d));
    EXPECT_EQ(ClockChangeText(EncodeDate(row.y, row.m, row.d)), row.change);
    EXPECT_EQ(ClockText(EncodeDate(row.y, row.m, row.d) + 0.5), row.clock);
  }
}

TEST(TableRules, CutToMinuteDropsSeconds) {
  const TDateTime sunset = EncodeDate(2025, 12, 5) + EncodeTime(18, 42, 50, 0);
  EXPECT_EQ(CutToMinute(sunset - 20 / 1440.0), EncodeTime(18, 22, 0, 0));
  EXPECT_EQ(CutToMinute(EncodeTime(16, 5, 59, 999)), EncodeTime(16, 5, 0, 0));
  EXPECT_EQ(CutToMinute(EncodeTime(7, 0, 0, 0)), EncodeTime(7, 0, 0, 0));
}

}  // namespace
}  // namespace tov
