// The evening lines of a day (candles before sunset or after nightfall, the
// end of the Sabbath, a festival or a fast) as the week, the PDF calendar, the
// yearly table and the Sabbath-and-festival table give them: every output
// has the same lines on the same days, and the same times, each output in
// its own rounding and margin.
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/core/week_content.h"
#include "calendar/hebrew_numerals.h"
#include "documents/calendar_pages.h"
#include "export/reckoning_tables.h"
#include "export/shabbat_times.h"
#include "export/year_table.h"
#include "platform/date.h"
#include "platform/sheet/workbook.h"
#include "support/built_in_place.h"
#include "times/place_day_times.h"
#include "times/year_model.h"
#include "zmanim/rules.h"
#include "zmanim/timeops.h"

namespace tov {
namespace {

enum class Line { SabbathCandles, FestivalCandles, AfterNightfall, SabbathEnd, FestivalEnd, FastEnd };
// The lines of one day in one output, each with the minute it shows.
using DayLines = std::map<Line, int>;

constexpr uint8_t kMargin = 2;

// How an output ends a fast: a minute before the sun is 4.9 degrees down,
// then its margin; the Ninth of Av by a rule of its own.
struct FastEndOf {
  int margin;
  FastEndDepression ninthOfAv;
  int ninthOfAvMinutes;  // after the sun is that far down
  bool roundNinthOfAv;
};
constexpr FastEndOf kWeekFastEnd{kMargin, FastEndDepression::Usual, 8, false};  // nine minutes after the usual end
constexpr FastEndOf kPdfFastEnd{0, FastEndDepression::Stringent, 0, true};      // no margin
constexpr FastEndOf kTableFastEnd{kMargin, FastEndDepression::Stringent, 0, false};

int MinuteShown(TDateTime t) {
  int h, m, s, ms;
  DecodeTime(t, h, m, s, ms);
  return h * 60 + m;
}
int MinuteOf(const std::string& hhmm) { return std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(3, 2)); }

int FastEndMinute(const FastEndOf& output, const THDateRec& d, const TPlaceRec& place) {
  if (!d.Kinds.Has(DayKind::NinthOfAv))
    return MinuteShown(AddMinutes(FastEndTime(place, FastEndDepression::Usual, d.Date), output.margin - 1));
  const TDateTime end =
      AddMinutes(FastEndTime(place, output.ninthOfAv, d.Date), output.ninthOfAvMinutes + output.margin);
  return MinuteShown(output.roundNinthOfAv ? RoundToMinute(end) : end);
}

// What the one rule says the day has.
DayLines RuleLines(const THDateRec& d) {
  DayLines l;
  switch (d.Evening.Lighting) {
    case EveningLighting::Sabbath: l[Line::SabbathCandles] = 0; break;
    case EveningLighting::Festival: l[Line::FestivalCandles] = 0; break;
    case EveningLighting::AfterNightfall: l[Line::AfterNightfall] = 0; break;
    case EveningLighting::None: break;
  }
  switch (d.Evening.End) {
    case EveningEnd::Sabbath: l[Line::SabbathEnd] = 0; break;
    case EveningEnd::Festival: l[Line::FestivalEnd] = 0; break;
    case EveningEnd::Fast: l[Line::FastEnd] = 0; break;
    case EveningEnd::None: break;
  }
  return l;
}

DayLines WeekLines(const TWeekContent& c, int row) {
  static const std::map<std::string, Line> kCaptions = {
      {kSabbathCandlesCaption, Line::SabbathCandles}, {kFestivalCandlesCaption, Line::FestivalCandles},
      {kAfterNightfallCaption, Line::AfterNightfall}, {kSabbathEndCaption, Line::SabbathEnd},
      {kFestivalEndCaption, Line::FestivalEnd},       {kFastEndCaption, Line::FastEnd}};
  DayLines l;
  if (row == 6) {
    if (c.SabbathEndVisible) l[kCaptions.at(c.SabbathEndCaption)] = MinuteOf(c.SabbathEnd);
    return l;
  }
  const TDayRow& r = c.Rows[row];
  if (r.CandlesOrEndVisible) l[kCaptions.at(r.CandlesOrEndCaption)] = MinuteOf(r.CandlesOrEndTime);
  if (row == 5 && c.FridayFastEndVisible) l[Line::FastEnd] = MinuteOf(c.FridayFastEnd);
  return l;
}

DayLines PdfLines(const std::vector<CalendarDayLine>& lines) {
  static const std::map<std::string, Line> kLabels = {
      {"הדלקת נרות שבת", Line::SabbathCandles}, {"הדלקת נרות יו\"ט", Line::FestivalCandles},
      {"הדלקת נרות אחרי", Line::AfterNightfall}, {"צאת השבת", Line::SabbathEnd},
      {"צאת יו\"ט", Line::FestivalEnd},         {"צאת הצום", Line::FastEnd}};
  DayLines l;
  for (const CalendarDayLine& b : lines)
    if (!b.Musaf) l[kLabels.at(b.Label)] = MinuteShown(b.Time);
  return l;
}

std::optional<int> TimeCell(const CellValue& v) {
  if (std::holds_alternative<std::monostate>(v)) return std::nullopt;
  return MinuteShown(std::get<double>(v));
}

class EveningLinesAgree : public testing::TestWithParam<int> {
protected:
  static int ColumnOf(const YearTable& t, const char* title) {
    for (size_t c = 0; c < t.Columns.size(); ++c)
      if (t.Columns[c].Title == title) return static_cast<int>(c);
    ADD_FAILURE() << "no column " << title;
    return 0;
  }
};

// Every day of ten years a test, 5786 to 5885 in all.
TEST_P(EveningLinesAgree, InTheWeekThePdfAndBothTables) {
  const TPlaceRec place = BuiltInPlace("ירושלים");
  const YearTable& regular = RegularTable();
  const TableColumn& candles = regular.Columns[ColumnOf(regular, "הד\"נ")];
  const TableColumn& ends = regular.Columns[ColumnOf(regular, "מוצ\"ש")];
  const TableColumn& fasts = regular.Columns[ColumnOf(regular, "יציאת הצום")];
  std::map<int, std::unique_ptr<TYearModel>> models;
  std::map<Line, int> seen;
  int festivalNights = 0;  // candles after a festival's nightfall, not the Sabbath's
  // The Sabbath tables' rows by the day they stand for, a year further than
  // the days checked: 29 Elul's candles stand in the next year's first row.
  std::list<Workbook> books;
  std::map<int, std::pair<const Workbook*, const SheetRow*>> restRows;
  for (int year = GetParam(); year <= GetParam() + 10; ++year) {
    TYearModel& m = *models.emplace(year, std::make_unique<TYearModel>()).first->second;
    BuildYearModel(static_cast<uint16_t>(year), m);
    TExportSource source;
    source.Model = &m;
    source.Places = {&place, 1};
    source.Selected = 0;
    source.Margin = kMargin;
    source.YearLetters = HebrewYearLetters(static_cast<uint16_t>(year));
    Workbook& book = books.emplace_back();
    BuildShabbatTimes(book, source, 0, 0);
    const Sheet& sheet = book.Sheets().at(0);
    for (size_t r = 1; r < sheet.Rows().size(); ++r)
      restRows[SerialDay(sheet.Rows()[r].Cells[3].Value) + 1] = {&book, &sheet.Rows()[r]};
  }
  for (int year = GetParam(); year < GetParam() + 10; ++year) {
    const TYearModel& m = *models.at(year);

    const TableSheetPlaces rowPlaces{&place, &place, PlaceRole::Selected, kMargin};
    for (int w = 0; w <= m.LastWeek(); ++w) {
      TWeekContent week = WeekContentAsBuilt();
      FillWeekContent(m.YearWeeks[w], {&place, kMargin, false}, week);
      for (int k = 0; k < 7; ++k) {
        const THDateRec& d = m.YearWeeks[w][k];
        if (d.HYear != year) continue;
        SCOPED_TRACE(testing::Message() << d.GYear << '-' << d.GMonth << '-' << d.GDay << ' ' << d.Holiday);
        const TDayInfo info = DayInfoForPlace(kMargin, d.Date, place);
        const DayLines rule = RuleLines(d);
        const DayLines inWeek = WeekLines(week, k);
        const DayLines inPdf = PdfLines(CalendarDayLines(d, info, place));

        // The yearly table: times only, so candles after nightfall have none.
        const TableRow row(d, rowPlaces);
        DayLines inTable;
        if (auto t = TimeCell(candles.Value(row))) inTable[Line::SabbathCandles] = *t;
        if (auto t = TimeCell(ends.Value(row))) inTable[Line::SabbathEnd] = *t;
        if (auto t = TimeCell(fasts.Value(row))) inTable[Line::FastEnd] = *t;

        // The Sabbath table: the lighting in the next day's row, the end in the day's own.
        DayLines inShabbatTable;
        if (auto next = restRows.find(SerialDay(d.Date) + 1); next != restRows.end()) {
          const Workbook& b = *next->second.first;
          const Cell& lighting = next->second.second->Cells[6];
          if (lighting.Kind == CellKind::Time) inShabbatTable[Line::SabbathCandles] = MinuteShown(lighting.Value + 0.5);
          if (lighting.Kind == CellKind::Text && !b.TextAt(lighting.Text).empty()) {
            const std::string text = b.TextAt(lighting.Text);
            ASSERT_EQ(text.rfind("אחרי ", 0), 0u) << text;
            inShabbatTable[Line::AfterNightfall] = MinuteOf(text.substr(std::string("אחרי ").size())) + 720;
          }
        }
        if (auto own = restRows.find(SerialDay(d.Date)); own != restRows.end()) {
          const Cell& end = own->second.second->Cells[7];
          if (end.Kind == CellKind::Time) inShabbatTable[Line::SabbathEnd] = MinuteShown(end.Value + 0.5);
        }

        // The same lines everywhere, the table and the Sabbath table not
        // telling the Sabbath's from the festival's.
        auto kinds = [](const DayLines& l) {
          std::vector<Line> v;
          for (const auto& [line, minute] : l) v.push_back(line);
          return v;
        };
        ASSERT_EQ(kinds(inWeek), kinds(rule));
        ASSERT_EQ(kinds(inPdf), kinds(rule));
        auto merged = [](DayLines l) {
          for (auto [from, to] : {std::pair{Line::FestivalCandles, Line::SabbathCandles},
                                  std::pair{Line::FestivalEnd, Line::SabbathEnd}})
            if (auto it = l.find(from); it != l.end()) l[to] = it->second, l.erase(it);
          return l;
        };
        DayLines ruleInTable = merged(rule);
        ruleInTable.erase(Line::AfterNightfall);
        ASSERT_EQ(kinds(inTable), kinds(ruleInTable));
        DayLines ruleInShabbatTable = merged(rule);
        ruleInShabbatTable.erase(Line::FastEnd);
        if (!IsShabbatOrYomTov(FactsOf(d))) ruleInShabbatTable.erase(Line::SabbathEnd);
        ASSERT_EQ(kinds(inShabbatTable), kinds(ruleInShabbatTable));

        // The same minutes: the week lights a festival a minute earlier and
        // ends it a minute later than the margin alone gives, and cuts the
        // festival's end to the minute where the others round it; each ends
        // a fast by its own FastEndOf. Candles after nightfall wait for the
        // same minute everywhere.
        const int candleMinute = MinuteShown(info.CandleLighting);
        const int endCut = MinuteShown(info.ShabbatEnd), endRounded = MinuteShown(RoundToMinute(info.ShabbatEnd));
        for (const auto& [line, weekMinute] : inWeek) {
          ++seen[line];
          const int pdf = inPdf.at(line);
          switch (line) {
            case Line::SabbathCandles:
            case Line::FestivalCandles:
              ASSERT_EQ(weekMinute, candleMinute - (line == Line::FestivalCandles ? 1 : 0));
              ASSERT_EQ(pdf, candleMinute);
              ASSERT_EQ(inTable.at(Line::SabbathCandles), candleMinute);
              ASSERT_EQ(inShabbatTable.at(Line::SabbathCandles), candleMinute);
              break;
            case Line::SabbathEnd:
            case Line::FestivalEnd:
              ASSERT_EQ(weekMinute, line == Line::SabbathEnd ? endRounded : endCut + 1);
              ASSERT_EQ(pdf, endRounded);
              ASSERT_EQ(inTable.at(Line::SabbathEnd), endRounded);
              ASSERT_EQ(inShabbatTable.at(Line::SabbathEnd), endRounded);
              break;
            case Line::AfterNightfall:
              // Nightfall as the Sabbath's end gives it, also after the first
              // day of Rosh Hashana on a weekday: one minute in every output.
              if (d.DayOfWeek != kSaturday) ++festivalNights;
              ASSERT_EQ(weekMinute, endRounded);
              ASSERT_EQ(pdf, endRounded);
              ASSERT_EQ(inShabbatTable.at(Line::AfterNightfall), endRounded);
              ASSERT_GT(pdf, MinuteShown(info.Shkia) + 15);  // nightfall, well after sunset
              break;
            case Line::FastEnd:
              ASSERT_EQ(weekMinute, FastEndMinute(kWeekFastEnd, d, place));
              ASSERT_EQ(inTable.at(Line::FastEnd), FastEndMinute(kTableFastEnd, d, place));
              ASSERT_EQ(pdf, FastEndMinute(kPdfFastEnd, d, place));
              break;
          }
        }
      }
    }
  }
  // Every line was met, so the comparison proved something.
  for (Line line : {Line::SabbathCandles, Line::FestivalCandles, Line::AfterNightfall, Line::SabbathEnd,
                    Line::FestivalEnd, Line::FastEnd})
    EXPECT_GT(seen[line], 5);
  EXPECT_GT(festivalNights, 3);
}

// The days on which the outputs went wrong, each as a user met it (Jerusalem,
// no margin).
class EveningLinesOnTheDaysUsersMet : public testing::Test {
protected:
  // The Sabbath table of a year: the text or time (hh:mm, twelve hours
  // early) of a column of the row of the civil day y-m-d.
  static std::string ShabbatCell(int year, int y, int mo, int d, int col) {
    TYearModel m;
    BuildYearModel(static_cast<uint16_t>(year), m);
    const TPlaceRec place = BuiltInPlace("ירושלים");
    TExportSource source;
    source.Model = &m;
    source.Places = {&place, 1};
    source.Selected = 0;
    source.YearLetters = HebrewYearLetters(static_cast<uint16_t>(year));
    Workbook book;
    BuildShabbatTimes(book, source, 0, 0);
    for (const SheetRow& row : book.Sheets().at(0).Rows()) {
      if (row.Cells[3].Kind != CellKind::Date || row.Cells[3].Value + 1 != EncodeDate(y, mo, d)) continue;
      const Cell& c = row.Cells[col];
      if (c.Kind == CellKind::Text) return book.TextAt(c.Text);
      return FormatHHMM(c.Value);
    }
    ADD_FAILURE() << "no row of " << y << '-' << mo << '-' << d;
    return "?";
  }
  static const THDateRec& Day(const TYearModel& m, int y, int mo, int d) {
    for (const THDateRec& r : m.YearDays)
      if (r.GYear == y && r.GMonth == mo && r.GDay == d) return r;
    throw std::logic_error("no such day");
  }
};

TEST_F(EveningLinesOnTheDaysUsersMet, ByHand) {
  constexpr int kEarly = 5, kLighting = 6, kEnd = 7, kRabbenuTam = 8;
  // The Sabbath table of 5787: Rosh Hashana on Saturday 12 and Sunday 13
  // September 2026. The second night's candles wait for the Sabbath's end
  // (19:26), and the first day, running into the second, has no end.
  EXPECT_EQ(ShabbatCell(5787, 2026, 9, 13, kEarly), "");
  EXPECT_EQ(ShabbatCell(5787, 2026, 9, 13, kLighting), "אחרי 07:26");  // as the times read
  EXPECT_EQ(ShabbatCell(5787, 2026, 9, 12, kEnd), "");
  EXPECT_EQ(ShabbatCell(5787, 2026, 9, 12, kLighting).size(), 5u);  // Friday's candles before sunset
  // 5786: Rosh Hashana on Tuesday 23 and Wednesday 24 September 2025. No
  // candles before sunset on the first day, and no end of it.
  EXPECT_EQ(ShabbatCell(5786, 2025, 9, 24, kEarly), "");
  EXPECT_EQ(ShabbatCell(5786, 2025, 9, 24, kLighting).rfind("אחרי ", 0), 0u);
  EXPECT_EQ(ShabbatCell(5786, 2025, 9, 23, kEnd), "");
  EXPECT_EQ(ShabbatCell(5786, 2025, 9, 23, kRabbenuTam), "");
  EXPECT_NE(ShabbatCell(5786, 2025, 9, 24, kEnd), "");
  // Shavuot 5786 is Friday 22 May 2026: the Sabbath begins that evening, and
  // the Sabbath's candles are lit before sunset on Shavuot.
  EXPECT_EQ(ShabbatCell(5786, 2026, 5, 22, kEnd), "");
  EXPECT_EQ(ShabbatCell(5786, 2026, 5, 23, kLighting).size(), 5u);

  TYearModel y5786, y5789;
  BuildYearModel(5786, y5786);
  BuildYearModel(5789, y5789);
  const TPlaceRec place = BuiltInPlace("ירושלים");
  // The regular table on Shavuot 5786: no end of the Sabbath.
  const YearTable& regular = RegularTable();
  const THDateRec& shavuot = Day(y5786, 2026, 5, 22);
  const TableRow row(shavuot, {&place, &place, PlaceRole::Selected, 0});
  for (const TableColumn& c : regular.Columns)
    if (c.Title == "מוצ\"ש") {
      EXPECT_TRUE(std::holds_alternative<std::monostate>(c.Value(row)));
    }
  // The week of Shavuot 5786 shows the Sabbath's candles on that Friday.
  for (int w = 0; w <= y5786.LastWeek(); ++w) {
    if (y5786.YearWeeks[w][5].Date != shavuot.Date) continue;
    TWeekContent c = WeekContentAsBuilt();
    FillWeekContent(y5786.YearWeeks[w], {&place, 0, false}, c);
    EXPECT_TRUE(c.Rows[5].CandlesOrEndVisible);
    EXPECT_EQ(c.Rows[5].CandlesOrEndCaption, kSabbathCandlesCaption);
    EXPECT_EQ(c.SabbathEndCaption, kSabbathEndCaption);
  }
  // The first night of Rosh Hashana 5786, Tuesday 23 September 2025: the
  // second day's candles wait for one nightfall in the week, the PDF and the
  // Sabbath table (the week once gave 19:12).
  EXPECT_EQ(ShabbatCell(5786, 2025, 9, 24, kLighting), "אחרי 07:11");
  const THDateRec& roshHashana = Day(y5786, 2025, 9, 23);
  for (int w = 0; w <= y5786.LastWeek(); ++w) {
    if (y5786.YearWeeks[w][2].Date != roshHashana.Date) continue;
    TWeekContent c = WeekContentAsBuilt();
    FillWeekContent(y5786.YearWeeks[w], {&place, 0, false}, c);
    EXPECT_EQ(c.Rows[2].CandlesOrEndCaption, kAfterNightfallCaption);
    EXPECT_EQ(c.Rows[2].CandlesOrEndTime, "19:11");
  }
  const std::vector<CalendarDayLine> pdfLines =
      CalendarDayLines(roshHashana, DayInfoForPlace(0, roshHashana.Date, place), place);
  ASSERT_FALSE(pdfLines.empty());
  EXPECT_EQ(pdfLines[0].Label, "הדלקת נרות אחרי");
  EXPECT_EQ(FormatHHMM(pdfLines[0].Time), "19:11");

  // The PDF calendar of 5789, Saturday 19 May 2029 (5 Sivan, the eve of
  // Shavuot): no festival candles before the Sabbath ends, and no end.
  const THDateRec& eveOfShavuot = Day(y5789, 2029, 5, 19);
  std::vector<std::string> labels;
  for (const CalendarDayLine& l : CalendarDayLines(eveOfShavuot, DayInfoForPlace(0, eveOfShavuot.Date, place), place))
    labels.push_back(l.Musaf ? "Musaf" : l.Label);
  EXPECT_EQ(labels, (std::vector<std::string>{"הדלקת נרות אחרי", "Musaf"}));
}

INSTANTIATE_TEST_SUITE_P(Decades, EveningLinesAgree, testing::Range(5786, 5886, 10),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace tov
