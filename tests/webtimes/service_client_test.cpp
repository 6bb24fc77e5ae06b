// The client against a local server serving pages of our own: the stand-in
// service's pages of a year, and data/shabbat_5786.html, a Sabbath page written
// by hand.
#include "webtimes/service_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>

#include "calendar/hebrew_numerals.h"
#include "platform/text.h"
#include "support/local_http_server.h"
#include "support/page_variants.h"
#include "support/stand_in_service.h"
#include "webtimes/web_times_error.h"
#include "webtimes/web_times_list.h"

namespace tov {
namespace {

using namespace std::chrono_literals;
namespace chr = std::chrono;

constexpr chr::year_month_day kFirstDay{chr::year{2025}, chr::September, chr::day{23}};  // 1 Tishrei 5786
constexpr int kDaysIn5786 = 354;

std::string DateText(chr::year_month_day d) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02u/%02u/%04d", static_cast<unsigned>(d.day()),
                static_cast<unsigned>(d.month()), static_cast<int>(d.year()));
  return buf;
}

const StandInYear& Year5786() {
  static const StandInYear year(5786);
  return year;
}

std::string AnnualPage(const std::string& leadingRows = "", int days = kDaysIn5786) {
  return Year5786().AnnualPage(leadingRows, days);
}

std::string ShabbatFixture() {
  std::ifstream in(std::string(TOV_TEST_DATA) + "/shabbat_5786.html", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

bool IsCleanUtf8(const std::string& s) { return Cp1255ToUtf8(Utf8ToCp1255(s)) == s; }

HttpOptions Quick() {
  HttpOptions o;
  o.ConnectTimeout = 2s;
  o.TotalTimeout = 5s;
  o.MaxBytes = 2u << 20;
  return o;
}

// Serves the two pages by path.
class ServicePages {
public:
  ServicePages(HttpReply annual, HttpReply shabbat)
      : annual_(std::move(annual)), shabbat_(std::move(shabbat)),
        server_([this](const HttpRequestSeen& r) {
          if (r.Target.rfind("/AnnualDayTimes.aspx?", 0) == 0) return annual_;
          if (r.Target.rfind("/parasha.aspx?", 0) == 0) return shabbat_;
          return HttpReply{404, "no such page"};
        }) {}
  std::string Base() const { return server_.BaseAddress(); }
  std::vector<HttpRequestSeen> Requests() const { return server_.Requests(); }

private:
  HttpReply annual_, shabbat_;
  LocalHttpServer server_;
};

TEST(RequestAddresses, BaseThenPageAndTheThreeNumbers) {
  EXPECT_EQ(AnnualTimesUrl("https://times.example", 5786, 3, "בית שמש"),
            "https://times.example/AnnualDayTimes.aspx?hmonth=1&hyear=5786&placeId=8&methodId=3");
  EXPECT_EQ(ParashaPageUrl("https://times.example/zmanim/", 5885, 0, "תרום"),
            "https://times.example/zmanim/parasha.aspx?hmonth=1&hyear=5885&placeId=493&methodId=0");
  EXPECT_THROW(AnnualTimesUrl("https://times.example", 5786, 0, "Springfield"), WebTimesError);
  EXPECT_THROW(AnnualTimesUrl("", 5786, 0, "בית שמש"), WebTimesError);
  EXPECT_THROW(ParashaPageUrl("http://times.example", 5786, 0, "בית שמש"), WebTimesError);
}

TEST(FetchWebTimesYear, AGoodYearMergedByDate) {
  ServicePages pages({200, AnnualPage()}, {200, ShabbatFixture()});
  const WebTimesPages got = FetchWebTimesYear(pages.Base(), 5786, 3, "בית שמש", Quick());

  const std::vector<HttpRequestSeen> seen = pages.Requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].Target, "/AnnualDayTimes.aspx?hmonth=1&hyear=5786&placeId=8&methodId=3");
  EXPECT_EQ(seen[0].UserAgent, kAnnualUserAgent);
  EXPECT_EQ(seen[1].Target, "/parasha.aspx?hmonth=1&hyear=5786&placeId=8&methodId=3");
  EXPECT_EQ(seen[1].UserAgent, kShabbatUserAgent);
  EXPECT_NE(std::string(kAnnualUserAgent), kShabbatUserAgent);

  ASSERT_EQ(got.Annual.Rows.size(), kDaysIn5786 + 1u);
  EXPECT_EQ(got.Annual.Rows[0].PlaceName, "בית שמש");
  EXPECT_EQ(got.Shabbat.Rows.size(), 5u);  // the head row has no cells
  EXPECT_EQ(got.ShabbatFailure, "");

  THDateArray days;
  BuildHebrewYear(5786, days);
  const WebTimesList merged = MergeWebTimes(days, got);
  const std::vector<WebTimesRow>& list = merged.Rows;
  ASSERT_EQ(list.size(), static_cast<size_t>(kDaysIn5786));
  for (int i = 0; i < kDaysIn5786; ++i) {
    const chr::year_month_day d{chr::sys_days{kFirstDay} + chr::days{i}};
    const WebTimesRow& r = list[i];
    SCOPED_TRACE(DateText(d));
    ASSERT_EQ(r[1], DateText(d));
    EXPECT_EQ(r[2] + "/" + r[3] + "/" + r[4],
              std::to_string(static_cast<unsigned>(d.day())) + "/" +
                  std::to_string(static_cast<unsigned>(d.month())) + "/" +
                  std::to_string(static_cast<int>(d.year())));
    EXPECT_EQ(r[11], StandInYear::DawnOf(i));
    EXPECT_EQ(r[20], static_cast<unsigned>(d.day()) % 2 == 1 ? "13:05" : "12:40");
    EXPECT_EQ(r[21], "15:40");
    EXPECT_EQ(r[26], "18:42");
    EXPECT_EQ(r[29], "ברכות ב");
    EXPECT_EQ(r[31], "הלכות דעות פרק ");
  }
  using V = std::vector<std::string>;
  auto sabbath = [&](int i) { return V{list[i][10], list[i][27], list[i][28]}; };
  EXPECT_EQ(sabbath(0), (V{"ראש השנה", "18:11", "19:25"}));       // Tuesday, 1 Tishrei
  EXPECT_EQ(sabbath(1), (V{"", "", ""}));
  EXPECT_EQ(sabbath(4), (V{"וילך", "18:07", "19:21"}));           // ASCII marks on the page
  EXPECT_EQ(sabbath(11), (V{"האזינו", "17:58", "19:12"}));        // no marks
  EXPECT_EQ(sabbath(18), (V{"שבת חול המועד", "17:51", "19:05"}));  // typographic quotes
  EXPECT_EQ(sabbath(25), (V{"", "", ""}));                        // a Saturday not listed
  EXPECT_EQ(sabbath(32), (V{"נח", "17:31", ""}));                 // end time cut short
  // The cut time, and the Saturdays the hand-written page leaves out, are told.
  EXPECT_EQ(merged.Notes,
            (V{"לא ניתן היה לקרוא בדף השבתות את הזמן בעמודה \"מוצ\"ש\" ביום \u2068" "25/10/2025\u2069 "
               "(בדף: \u2068" "18:2\u2069); התא נשאר ריק.",
               "בדף השבתות אין שורה ל-46 מתוך 50 השבתות של השנה, הראשונה בהן שבת \u2068" "18/10/2025\u2069 "
               "(כ״ו בתשרי ה׳תשפ״ו); הפרשה וזמני השבת שלהן ריקים ברשימה."}));
}

TEST(FetchWebTimesYear, RowsTheYearCannotUse) {
  // Before the year, a row of three cells and a row of another year; in it, a row
  // whose study text holds bytes that are no UTF-8. The rest reads as always.
  const std::string extra =
      "<tr class=\"parashaTime\"><td>x</td><td>24/09/2025</td><td>05:00</td></tr>\r\n" +
      Year5786().AnnualRow(5 * 365);
  std::string page = AnnualPage(extra);
  const std::string bavli = "<td><a href=\"/daf\">ברכות ב</a></td>";
  const size_t at = page.find(bavli, page.find("25/09/2025"));
  ASSERT_NE(at, std::string::npos);
  page.replace(at, bavli.size(), "<td>\xFF\xFE\xD7 ברכות \xE2\x82</td>");
  ServicePages pages({200, page}, {200, ShabbatFixture()});

  const WebTimesPages got = FetchWebTimesYear(pages.Base(), 5786, 0, "בית שמש", Quick());
  EXPECT_EQ(got.Annual.Rows.size(), kDaysIn5786 + 2u);  // the three-cell row is not a row
  THDateArray days;
  BuildHebrewYear(5786, days);
  const std::vector<WebTimesRow> list = MergeWebTimes(days, got).Rows;
  ASSERT_EQ(list.size(), static_cast<size_t>(kDaysIn5786));
  // 24 September comes from its own row, not from the three-cell row before it.
  EXPECT_EQ(list[1][11], StandInYear::DawnOf(1));
  EXPECT_EQ(list[2][1], "25/09/2025");
  EXPECT_EQ(list[2][29], " ברכות ");  // the bad bytes read as '?', then dropped as no letters
  for (const WebTimesRow& r : list)
    for (const std::string& cell : r) ASSERT_TRUE(IsCleanUtf8(cell)) << cell;
  bool marked = false;
  for (const TParashaTimeRec& r : got.Annual.Rows) marked |= r.BavliCell == "??? ברכות ??";  // one mark per unusable byte
  EXPECT_TRUE(marked);
}

// `text` replaced by `by` at its first place after `after`.
std::string ReplacedAfter(std::string page, const std::string& after, const std::string& text,
                          const std::string& by) {
  const size_t at = page.find(text, page.find(after));
  if (at != std::string::npos) page.replace(at, text.size(), by);
  return page;
}

// Pages that lose something, or come in another form: the rows the list still
// gets, and what the user is told.
TEST(FetchWebTimesYear, WhatThePagesLackIsTold) {
  const StandInYear& year = Year5786();
  const THDateArray& days = year.Days();
  const std::string shabbat = year.ShabbatPage();
  using V = std::vector<std::string>;
  auto sabbath = [](const WebTimesRow& r) { return V{r[10], r[27], r[28]}; };
  // Two more rows after the year's: 05/10/2025 with another dawn, 06/10/2025 as it was.
  const std::string repeated =
      ReplacedAfter(year.AnnualRow(12), "", "<td>" + StandInYear::DawnOf(12) + "</td>", "<td>05:17</td>") +
      year.AnnualRow(13);
  struct Case {
    const char* name;
    std::string annual, shabbat;
    size_t rows;
    std::function<void(const std::vector<WebTimesRow>&)> check;
    V notes;
  };
  const Case cases[] = {
      {"a year in code page 1255", Utf8ToCp1255(AnnualPage()), Utf8ToCp1255(shabbat), kDaysIn5786,
       [&](const std::vector<WebTimesRow>& list) {
         EXPECT_EQ(list[4][29], "ברכות ב");
         EXPECT_EQ(list[4][31], "הלכות דעות פרק ");
         EXPECT_EQ(sabbath(list[4]), (V{year.PortionOf(4), "17:04", "18:04"}));
         EXPECT_EQ(list[18][10], "חול המועד סוכות");
       },
       {}},
      {"a year in UTF-16, each page in its own byte order", InUtf16(AnnualPage(), false),
       InUtf16(shabbat, true), kDaysIn5786,
       [&](const std::vector<WebTimesRow>& list) {
         EXPECT_EQ(list[4][11], StandInYear::DawnOf(4));
         EXPECT_EQ(list[4][29], "ברכות ב");
         EXPECT_EQ(sabbath(list[4]), (V{year.PortionOf(4), "17:04", "18:04"}));
       },
       {}},
      {"one time that is no time",
       ReplacedAfter(AnnualPage(), ">12/10/2025<", "<td>03:40</td>", "<td>--:--</td>"), shabbat,
       kDaysIn5786,
       [](const std::vector<WebTimesRow>& list) {
         EXPECT_EQ(list[19][1], "12/10/2025");
         EXPECT_EQ(list[19][21], "");
         EXPECT_EQ(list[19][20], "12:40");
         EXPECT_EQ(list[19][22], "16:55");
         EXPECT_EQ(list[18][21], "15:40");
         EXPECT_EQ(list[20][21], "15:40");
       },
       {"לא ניתן היה לקרוא בדף הזמנים את הזמן בעמודה \"מנחה קטנה\" ביום \u2068" "12/10/2025\u2069 "
        "(בדף: \u2068--:--\u2069); התא נשאר ריק."}},
      {"100 days of the year", AnnualPage("", 100), shabbat, 100,
       [](const std::vector<WebTimesRow>& list) {
         EXPECT_EQ(list.back()[1], DateText(chr::sys_days{kFirstDay} + chr::days{99}));
         EXPECT_EQ(list.back()[11], StandInYear::DawnOf(99));
       },
       {"בדף הזמנים היו רק 100 מתוך 354 ימי השנה; הימים החסרים אינם ברשימה."}},
      {"a day given twice with other times", AnnualPage() + repeated, shabbat, kDaysIn5786,
       [](const std::vector<WebTimesRow>& list) {
         EXPECT_EQ(list[12][1], "05/10/2025");
         EXPECT_EQ(list[12][11], StandInYear::DawnOf(12));  // the first copy
       },
       {"בדף הזמנים מופיע היום \u2068" "05/10/2025\u2069 יותר מפעם אחת, ובזמנים שונים; ברשימה "
        "מוצגים הזמנים שבשורה הראשונה שלו."}},
      {"one broken UTF-8 sequence", AnnualPage(),
       ReplacedAfter(shabbat, "27/09/2025", year.PortionOf(4), "\xFF" + year.PortionOf(4)), kDaysIn5786,
       [&](const std::vector<WebTimesRow>& list) {
         EXPECT_EQ(list[4][10], "?" + year.PortionOf(4));
         EXPECT_EQ(list[11][10], year.PortionOf(11));
       },
       {"בדפים שהתקבלו מהאתר היה טקסט פגום (תו אחד שלא ניתן לקרוא), ובמקומו מופיע ברשימה \"?\" או "
        "כלום."}},
      {"two Saturdays without a row", AnnualPage(),
       StandInYear::WithoutRowOf(StandInYear::WithoutRowOf(shabbat, 11), 25),
       kDaysIn5786,
       [&](const std::vector<WebTimesRow>& list) {
         EXPECT_EQ(sabbath(list[11]), (V{"", "", ""}));
         EXPECT_EQ(sabbath(list[18]), (V{year.PortionOf(18), "17:18", "18:18"}));
       },
       {"בדף השבתות אין שורה ל-2 מתוך 50 השבתות של השנה, הראשונה בהן שבת \u2068" "04/10/2025\u2069 "
        "(י״ב בתשרי ה׳תשפ״ו); הפרשה וזמני השבת שלהן ריקים ברשימה."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServicePages pages({200, c.annual}, {200, c.shabbat});
    const WebTimesList list = MergeWebTimes(days, FetchWebTimesYear(pages.Base(), 5786, 0, "בית שמש", Quick()));
    ASSERT_EQ(list.Rows.size(), c.rows);
    c.check(list.Rows);
    EXPECT_EQ(list.Notes, c.notes);
    for (const WebTimesRow& r : list.Rows)
      for (const std::string& cell : r) ASSERT_TRUE(IsCleanUtf8(cell)) << cell;
  }
}

// However the Sabbath page is laid out and whichever way it spells the months,
// every Sabbath and festival gets its own row's portion and times, and no
// other day gets any.
TEST(FetchWebTimesYear, TheSabbathPageReadWhateverItsLayout) {
  using Style = StandInYear::ShabbatStyle;
  using Layout = StandInYear::Layout;
  using Months = StandInYear::Months;
  struct Case {
    const char* name;
    uint16_t year;
    Style style;
  };
  const Case cases[] = {
      {"a row a line", 5786, {}},
      {"no line breaks at all", 5786, {Layout::Minified, Months::AsFormatted, true}},
      {"a cell a line", 5786, {Layout::CellPerLine, Months::AsFormatted, true}},
      {"a cell a line, Hebrew dates only", 5786, {Layout::CellPerLine, Months::AsFormatted, false}},
      {"חשון and סיון with one vav", 5786, {Layout::RowPerLine, Months::OneVav, false}},
      {"אדר ראשון and אדר שני", 5787, {Layout::RowPerLine, Months::AdarInWords, false}},
      {"אדר א׳ and אדר ב׳, minified", 5787, {Layout::Minified, Months::AsFormatted, false}},
      {"civil dates only", 5787, {Layout::RowPerLine, Months::AsFormatted, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StandInYear year(c.year);
    ServicePages pages({200, year.AnnualPage()}, {200, year.ShabbatPage(c.style)});
    const WebTimesList list =
        MergeWebTimes(year.Days(), FetchWebTimesYear(pages.Base(), c.year, 0, "בית שמש", Quick()));
    ASSERT_EQ(list.Rows.size(), year.Days().size());
    EXPECT_EQ(list.Notes, std::vector<std::string>{});
    int sabbaths = 0;
    for (int i = 0; i < year.DayCount(); ++i) {
      const WebTimesRow& r = list.Rows[static_cast<size_t>(i)];
      SCOPED_TRACE(r[1]);
      const bool row = year.HasShabbatRow(i);
      sabbaths += year.Days()[static_cast<size_t>(i)].DayOfWeek == kSaturday;
      EXPECT_EQ(r[10], row ? year.PortionOf(i) : "");
      EXPECT_EQ(r[27], row ? StandInYear::CandleOf(i) : "");
      EXPECT_EQ(r[28], row ? StandInYear::EndOf(i) : "");
    }
    EXPECT_EQ(sabbaths, c.year == 5786 ? 50 : 55);
  }
}

// Pages in the forms a service may take (support/page_variants.h): every day
// shows its own values, or the user is told what differs and why.
TEST(FetchWebTimesYear, PageVariantsAreReadRightOrTold) {
  for (const PageVariant& variant : PageVariants(Year5786())) {
    SCOPED_TRACE(variant.Name);
    const StandInYear& year = *variant.In;
    LocalHttpServer server(ServedPagesOf(variant));
    const WebTimesList list = MergeWebTimes(
        year.Days(), FetchWebTimesYear(server.BaseAddress(), static_cast<uint16_t>(year.Days().front().HYear), 0,
                                       "בית שמש", Quick()));
    ASSERT_EQ(list.Rows.size(), year.Days().size());
    for (int i = 0; i < year.DayCount(); ++i) {
      const DayValues want = variant.ExpectedOn(i);
      const WebTimesRow& row = list.Rows[static_cast<size_t>(i)];
      DayValues got;
      for (const auto& [column, value] : want) got[column] = row[column];
      ASSERT_EQ(got, want) << "day " << i;
    }
    ASSERT_EQ(list.Notes.size(), variant.Notes.size()) << ::testing::PrintToString(list.Notes);
    for (size_t k = 0; k < variant.Notes.size(); ++k)
      EXPECT_EQ(list.Notes[k].rfind(variant.Notes[k], 0), 0u) << list.Notes[k];
  }
}

// Only the Sabbath page failing leaves the year's day times, and says why its
// columns are empty.
TEST(FetchWebTimesYear, ASabbathPageThatFailsLeavesTheDayTimes) {
  struct Case {
    const char* name;
    HttpReply shabbat;
    const char* why;
  };
  const Case cases[] = {
      {"an error page sent as a page", {200, "<html><body><h1>Server Error</h1></body></html>"}, "אין אף שורת שבת"},
      {"a server error", {500, "<html>error</html>"}, "(קוד 500). נסה שוב מאוחר יותר."},
      {"not found", {404, "<html>not found</html>"}, "(קוד 404). בדוק את כתובת האתר."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServicePages pages({200, AnnualPage()}, c.shabbat);
    const WebTimesPages got = FetchWebTimesYear(pages.Base(), 5786, 0, "בית שמש", Quick());
    EXPECT_NE(got.ShabbatFailure.find(c.why), std::string::npos) << got.ShabbatFailure;
    EXPECT_NE(got.ShabbatFailure.find("/parasha.aspx?"), std::string::npos) << got.ShabbatFailure;
    const WebTimesList list = MergeWebTimes(Year5786().Days(), got);
    ASSERT_EQ(list.Rows.size(), static_cast<size_t>(kDaysIn5786));
    EXPECT_EQ(list.Rows[4][11], StandInYear::DawnOf(4));
    for (const WebTimesRow& r : list.Rows) ASSERT_EQ(r[10] + r[27] + r[28], "");
    EXPECT_EQ(list.Notes,
              std::vector<std::string>{"דף השבתות לא נקרא, ולכן עמודות הפרשה, הדלקת הנרות ומוצאי השבת ריקות. " +
                                       got.ShabbatFailure});
  }
}

TEST(FetchWebTimesYear, AnAddressWithAFragmentAsksNothing) {
  ServicePages pages({200, AnnualPage()}, {200, ShabbatFixture()});
  for (const char* end : {"/site#", "/#", "?", "/site?#"}) {
    SCOPED_TRACE(end);
    EXPECT_THROW(FetchWebTimesYear(pages.Base() + end, 5786, 0, "בית שמש", Quick()), WebTimesError);
  }
  EXPECT_TRUE(pages.Requests().empty());
}

TEST(FetchWebTimesYear, FailuresAreErrorsWithMessages) {
  HttpReply slow{200, AnnualPage()};
  slow.Delay = 10s;
  struct Case {
    const char* name;
    HttpReply annual, shabbat;
    HttpFailure failure;
  };
  const Case cases[] = {
      {"annual page not found", {404, "<html>not found</html>"}, {200, ShabbatFixture()}, HttpFailure::HttpStatus},
      {"slower than the time-out", slow, {200, ShabbatFixture()}, HttpFailure::TimedOut},
      {"larger than the cap", {200, AnnualPage() + std::string(3u << 20, ' ')}, {200, ShabbatFixture()}, HttpFailure::TooLarge},
      {"packed and broken", EncodedReply(Packed(AnnualPage(), Packing::Gzip).substr(0, 30), "gzip"),
       {200, ShabbatFixture()}, HttpFailure::BadEncoding},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServicePages pages(c.annual, c.shabbat);
    HttpOptions o = Quick();
    o.TotalTimeout = 1s;
    try {
      FetchWebTimesYear(pages.Base(), 5786, 0, "בית שמש", o);
      ADD_FAILURE() << "no error";
    } catch (const HttpError& e) {
      EXPECT_EQ(e.Failure(), c.failure) << e.what();
      EXPECT_NE(std::string(e.what()), "");
    }
  }

  const std::string closed = "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort());
  try {
    FetchWebTimesYear(closed, 5786, 0, "בית שמש", Quick());
    ADD_FAILURE() << "no error";
  } catch (const HttpError& e) {
    EXPECT_EQ(e.Failure(), HttpFailure::CannotConnect) << e.what();
  }
}

TEST(FetchWebTimesYear, APageWithoutRowsIsNotAnEmptyYear) {
  const std::string rowless = "<html><body>האתר בתחזוקה</body></html>";
  {
    SCOPED_TRACE("annual page");
    ServicePages pages({200, rowless}, {200, ShabbatFixture()});
    EXPECT_THROW(FetchWebTimesYear(pages.Base(), 5786, 0, "בית שמש", Quick()), WebTimesError);
  }
  {
    SCOPED_TRACE("Sabbath page, told beside the day times");
    ServicePages pages({200, AnnualPage()}, {200, rowless});
    EXPECT_NE(FetchWebTimesYear(pages.Base(), 5786, 0, "בית שמש", Quick()).ShabbatFailure, "");
  }
  {
    SCOPED_TRACE("an annual page in an encoding not known (UTF-32)");
    std::string utf32;
    for (char32_t c : Utf8ToU32(AnnualPage("", 3))) utf32.append(reinterpret_cast<const char*>(&c), 4);
    ServicePages pages({200, utf32}, {200, ShabbatFixture()});
    try {
      FetchWebTimesYear(pages.Base(), 5786, 0, "בית שמש", Quick());
      ADD_FAILURE() << "no error";
    } catch (const WebTimesError& e) {
      EXPECT_NE(std::string(e.what()).find("לא ניתן לזהות באיזה קידוד הוא כתוב"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace tov
