// The client against a local server serving pages of our own: the annual page is
// made here for every day of 5786, the Sabbath page is data/shabbat_5786.html.
#include "webtimes/service_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/text.h"
#include "support/local_http_server.h"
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

// The first time of a row is written from its own date, so a row shown beside the
// wrong day gives itself away.
std::string DawnOf(chr::year_month_day d) {
  const int n = static_cast<int>((chr::sys_days{d} - chr::sys_days{kFirstDay}).count());
  char buf[8];
  std::snprintf(buf, sizeof buf, "04:%02d", ((n % 60) + 60) % 60);
  return buf;
}

std::string AnnualRow(chr::year_month_day d, const std::string& bavli = "ברכות ב") {
  const bool odd = static_cast<unsigned>(d.day()) % 2 == 1;
  std::string row = "<tr class=\"parashaTime\">\r\n  <td class=\"dow\">x</td><td class=\"date\"><span>" +
                    DateText(d) + "</span></td>\r\n ";
  for (const std::string& t :
       {DawnOf(d), std::string("05:20"), std::string("06:30"), std::string("06:31"),
        std::string("08:40"), std::string("09:15"), std::string("09:50"), std::string("10:20"),
        std::string("11:40"), std::string(odd ? "01:05" : "12:40"), std::string("03:40"),
        std::string("04:55"), std::string("05:50"), std::string("05:52"), std::string("06:12"),
        std::string("06:42")})
    row += " <td>" + t + "</td>";
  return row + "\r\n  <td><a href=\"/daf\">" + bavli +
         "</a></td><td>שקלים ג</td><td>הלכות דעות פרק 4</td>\r\n</tr>\r\n";
}

// A whole year (or its first `days` days), led by `leadingRows` and a row of the
// day before the year (which no day of the year takes).
std::string AnnualPage(const std::string& leadingRows = "", int days = kDaysIn5786) {
  std::string page =
      "<html><body><h1><span id=\"screenPrefDialogPlace\">בית שמש</span></h1>\r\n<table>\r\n"
      "<tr class=\"head\"><th>יום</th><th>תאריך</th></tr>\r\n" + leadingRows;
  page += AnnualRow(chr::sys_days{kFirstDay} - chr::days{1});
  for (int i = 0; i < days; ++i) page += AnnualRow(chr::sys_days{kFirstDay} + chr::days{i});
  return page + "</table></body></html>\r\n";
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

  ASSERT_EQ(got.Rows.size(), kDaysIn5786 + 1u);
  EXPECT_EQ(got.Rows[0].PlaceName, "בית שמש");
  EXPECT_EQ(got.Shabbat.Lines.size(), 6u);  // five rows and the head row

  THDateArray days;
  BuildHebrewYear(5786, days);
  const std::vector<WebTimesRow> list = MergeWebTimes(days, got).Rows;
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
    EXPECT_EQ(r[11], DawnOf(d));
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
}

TEST(FetchWebTimesYear, RowsTheYearCannotUse) {
  // Before the year, a row of three cells and a row of another year; in it, a row
  // whose study text holds bytes that are no UTF-8. The rest reads as always.
  const std::string extra =
      "<tr class=\"parashaTime\"><td>x</td><td>24/09/2025</td><td>05:00</td></tr>\r\n" +
      AnnualRow(chr::year_month_day{chr::year{2030}, chr::January, chr::day{1}});
  std::string page = AnnualPage(extra);
  const std::string bavli = "<td><a href=\"/daf\">ברכות ב</a></td>";
  const size_t at = page.find(bavli, page.find("25/09/2025"));
  ASSERT_NE(at, std::string::npos);
  page.replace(at, bavli.size(), "<td>\xFF\xFE\xD7 ברכות \xE2\x82</td>");
  ServicePages pages({200, page}, {200, ShabbatFixture()});

  const WebTimesPages got = FetchWebTimesYear(pages.Base(), 5786, 0, "בית שמש", Quick());
  EXPECT_EQ(got.Rows.size(), kDaysIn5786 + 2u);  // the three-cell row is not a row
  THDateArray days;
  BuildHebrewYear(5786, days);
  const std::vector<WebTimesRow> list = MergeWebTimes(days, got).Rows;
  ASSERT_EQ(list.size(), static_cast<size_t>(kDaysIn5786));
  // 24 September comes from its own row, not from the three-cell row before it.
  EXPECT_EQ(list[1][11], DawnOf(chr::sys_days{kFirstDay} + chr::days{1}));
  EXPECT_EQ(list[2][1], "25/09/2025");
  EXPECT_EQ(list[2][29], " ברכות ");  // the bad bytes read as '?', then dropped as no letters
  for (const WebTimesRow& r : list)
    for (const std::string& cell : r) ASSERT_TRUE(IsCleanUtf8(cell)) << cell;
  bool marked = false;
  for (const TParashaTimeRec& r : got.Rows) marked |= r.BavliCell == "??? ברכות ??";  // one mark per unusable byte
  EXPECT_TRUE(marked);
}

// `text` replaced by `by` at its first place after `after`.
std::string ReplacedAfter(std::string page, const std::string& after, const std::string& text,
                          const std::string& by) {
  const size_t at = page.find(text, page.find(after));
  if (at != std::string::npos) page.replace(at, text.size(), by);
  return page;
}

// Pages that lose something: the rows the list still gets, and what the user is told.
TEST(FetchWebTimesYear, WhatThePagesLackIsTold) {
  THDateArray days;
  BuildHebrewYear(5786, days);
  using V = std::vector<std::string>;
  struct Case {
    const char* name;
    std::string annual, shabbat;
    size_t rows;
    std::function<void(const std::vector<WebTimesRow>&)> check;
    V notes;
  };
  const Case cases[] = {
      {"a year in code page 1255", Utf8ToCp1255(AnnualPage()), Utf8ToCp1255(ShabbatFixture()),
       kDaysIn5786,
       [](const std::vector<WebTimesRow>& list) {
         EXPECT_EQ(list[4][29], "ברכות ב");
         EXPECT_EQ(list[4][31], "הלכות דעות פרק ");
         EXPECT_EQ((V{list[4][10], list[4][27], list[4][28]}), (V{"וילך", "18:07", "19:21"}));
         EXPECT_EQ(list[18][10], "שבת חול המועד");
       },
       {}},
      {"one time that is no time",
       ReplacedAfter(AnnualPage(), ">12/10/2025<", "<td>03:40</td>", "<td>--:--</td>"),
       ShabbatFixture(), kDaysIn5786,
       [](const std::vector<WebTimesRow>& list) {
         EXPECT_EQ(list[19][1], "12/10/2025");
         EXPECT_EQ(list[19][21], "");
         EXPECT_EQ(list[19][20], "12:40");
         EXPECT_EQ(list[19][22], "16:55");
         EXPECT_EQ(list[18][21], "15:40");
         EXPECT_EQ(list[20][21], "15:40");
       },
       {"לא ניתן היה לקרוא בדף הזמנים את הזמן בעמודה \"מנחה קטנה\" ביום \u2068" "12/10/2025\u2069 "
        "(בדף: \u2068--:--\u2069); התא נשאר ריק. נסה שוב מאוחר יותר."}},
      {"100 days of the year", AnnualPage("", 100), ShabbatFixture(), 100,
       [](const std::vector<WebTimesRow>& list) {
         EXPECT_EQ(list.back()[1], DateText(chr::sys_days{kFirstDay} + chr::days{99}));
         EXPECT_EQ(list.back()[11], DawnOf(chr::sys_days{kFirstDay} + chr::days{99}));
       },
       {"בדף הזמנים היו רק 100 מתוך 354 ימי השנה; הימים החסרים אינם ברשימה. נסה שוב מאוחר יותר."}},
      {"one broken UTF-8 sequence", AnnualPage(),
       ReplacedAfter(ShabbatFixture(), "27/09/2025", "וילך", "\xFF" "וילך"), kDaysIn5786,
       [](const std::vector<WebTimesRow>& list) {
         EXPECT_EQ(list[4][10], "?וילך");
         EXPECT_EQ(list[11][10], "האזינו");
       },
       {"בדפים שהתקבלו מהאתר היה טקסט פגום (תו אחד שלא ניתן לקרוא), ובמקומו מופיע ברשימה \"?\" או "
        "כלום. נסה שוב מאוחר יותר."}},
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
      {"Sabbath page server error", {200, AnnualPage()}, {500, "<html>error</html>"}, HttpFailure::HttpStatus},
      {"slower than the time-out", slow, {200, ShabbatFixture()}, HttpFailure::TimedOut},
      {"larger than the cap", {200, AnnualPage() + std::string(3u << 20, ' ')}, {200, ShabbatFixture()}, HttpFailure::TooLarge},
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
    SCOPED_TRACE("Sabbath page");
    ServicePages pages({200, AnnualPage()}, {200, rowless});
    EXPECT_THROW(FetchWebTimesYear(pages.Base(), 5786, 0, "בית שמש", Quick()), WebTimesError);
  }
}

}  // namespace
}  // namespace tov
