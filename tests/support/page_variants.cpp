#include "support/page_variants.h"

#include <algorithm>

#include "support/repeat.h"

namespace tov {
namespace {

// List columns the variants are checked at.
constexpr size_t kPortion = 10, kDawn = 11, kMisheyakir = 12, kSunrise = 13, kMidday = 19, kSunset = 23, kNightfall = 25, kCandles = 27,
                 kSabbathEnd = 28, kBavli = 29, kYerushalmi = 30, kRambam = 31;

// The rows of a page: from its first row of times to the end of its last row.
std::string RowsOf(const std::string& page) {
  const size_t first = page.find("<tr class=\"parashaTime\">");
  const size_t last = page.rfind("</tr>");
  return page.substr(first, last + 5 - first);
}

// The page with `text` put before its first row of times.
std::string BeforeRows(std::string page, const std::string& text) {
  page.insert(page.find("<tr class=\"parashaTime\">"), text);
  return page;
}

// The page with `text` put before its first table.
std::string BeforeTable(std::string page, const std::string& text) {
  page.insert(page.find("<table>"), text);
  return page;
}

// A script as sites send it minified: a comparison, then names and values up
// to the end with no ">" after it, more of them than a tag may have.
std::string MinifiedScript() {
  return "<script>!function(e,t){" + Repeat("if(e<t.length){a=b c=d e=f g=h i=j k=l m=n}", 20) + "}(window);</script>";
}

// The caption row of a captioned page.
std::string CaptionRowOf(const std::string& page) {
  const size_t start = page.find("<tr class=\"head\">");
  return page.substr(start, page.find("</tr>", start) + 5 - start);
}

// The annual page with the weekday's cell written once a week, over the
// week's rows (rowspan), as a calendar may group its rows.
std::string WithWeekCells(const StandInYear& year) {
  const std::string annual = year.AnnualPage();
  std::string rows;
  for (int i = -1; i < year.DayCount(); ++i) {
    const int weekday = i < 0 ? year.Days()[0].DayOfWeek - 1 : year.Days()[static_cast<size_t>(i)].DayOfWeek;
    const int span = std::min(kSaturday + 1 - weekday, year.DayCount() - i);  // up to the Saturday
    const bool first = i < 0 || weekday == kSunday;
    rows += ReplacedFirst(year.AnnualRow(i), "<td class=\"dow\">x</td>",
                          first ? "<td class=\"dow\" rowspan=\"" + std::to_string(span) + "\">שבוע</td>" : "");
  }
  const size_t from = annual.find(year.AnnualRow(-1)), to = annual.rfind("</table>");
  return annual.substr(0, from) + rows + annual.substr(to);
}

// Stale copies of a page's rows: other candle lighting, ends and dawns.
std::string Stale(const std::string& page) {
  std::string rows = RowsOf(page);
  for (const auto& [from, to] : {std::pair{">17:", ">16:"}, {">18:", ">15:"}, {"<td>04:", "<td>03:"}})
    rows = ReplacedAll(rows, from, to);
  return rows;
}

// The usual values of day i: dawn, midday, sunset, nightfall and the study
// texts from the annual page, and on a day of a Sabbath row its portion, candle
// lighting and end of the Sabbath.
DayValues UsualDayValues(const StandInYear& year, int i) {
  DayValues v;
  v[kDawn] = StandInYear::DawnOf(i);
  v[kMidday] = StandInYear::ListTimeOf(i, 8, false);
  v[kSunset] = StandInYear::ListTimeOf(i, 12, false);
  v[kNightfall] = StandInYear::ListTimeOf(i, 14, false);
  v[kBavli] = "ברכות ב";
  v[kYerushalmi] = "שקלים ג";
  v[kRambam] = "הלכות דעות פרק ";  // the digit is dropped
  const bool sabbath = year.HasShabbatRow(i);
  v[kPortion] = sabbath ? year.PortionOf(i) : "";
  v[kCandles] = sabbath ? StandInYear::CandleOf(i) : "";
  v[kSabbathEnd] = sabbath ? StandInYear::EndOf(i) : "";
  return v;
}

// The reply a server gives of a page, packed or not.
HttpReply ReplyOf(const std::string& page, const std::optional<Packing>& packing) {
  if (!packing) return {200, page};
  return EncodedReply(Packed(page, *packing), *packing == Packing::Gzip ? "gzip" : "deflate");
}

}  // namespace

DayValues PageVariant::ExpectedOn(int i) const {
  DayValues values = UsualDayValues(*In, i);
  if (Adjust) Adjust(i, values);
  return values;
}

LocalHttpServer::Handler ServedPagesOf(const PageVariant& variant) {
  return [&variant](const HttpRequestSeen& r) {
    return r.Target.rfind("/parasha.aspx?", 0) == 0 ? ReplyOf(variant.Shabbat, variant.ShabbatPacking)
                                                    : ReplyOf(variant.Annual, variant.AnnualPacking);
  };
}

std::vector<PageVariant> PageVariants(const StandInYear& year) {
  using Style = StandInYear::ShabbatStyle;
  using Layout = StandInYear::Layout;
  using Months = StandInYear::Months;
  using AnnualStyle = StandInYear::AnnualStyle;
  const std::string annual = year.AnnualPage(), shabbat = year.ShabbatPage();
  // The first Saturday of 5786 (27/09/2025) is day 4, its portion "וילך".
  const int sabbath = 4;
  const std::string portion = year.PortionOf(sabbath);
  auto shabbatWith = [](std::string text) { return Style{Layout::RowPerLine, Months::AsFormatted, true, true, false,
                                                          std::move(text)}; };
  auto uncaptioned = [](const std::string& untranslated) {
    Style style;
    style.Captions = false;
    style.Untranslated = untranslated;
    return style;
  };
  std::vector<int> usual = StandInYear::AnnualOrder();
  std::vector<int> withFourthStudy = usual;
  withFourthStudy.push_back(21);
  std::vector<int> swapped = usual;
  std::swap(swapped[14], swapped[16]);  // sunset and nightfall
  std::vector<int> noMidday = usual;
  std::erase(noMidday, 10);
  std::vector<int> reversed(usual.rbegin(), usual.rend());
  std::string reversedRows = "<html><body><table>\r\n";
  for (int i = year.DayCount(); i-- > 0;) reversedRows += year.AnnualRow(i);
  reversedRows += "</table></body></html>";

  std::vector<PageVariant> v;
  // Markup a browser hides, or reads otherwise than a search of the text.
  v.push_back({"stale rows in a comment", BeforeRows(annual, "<!--" + Stale(annual) + "-->"),
               BeforeRows(shabbat, "<!-- " + Stale(shabbat) + " -->")});
  v.push_back({"stale rows in a script", BeforeRows(annual, "<script>var rows = '" + Stale(annual) + "';</script>"),
               BeforeRows(shabbat, "<script type=\"text/template\">" + Stale(shabbat) + "</script>")});
  v.push_back({"stale rows in a template", annual, BeforeRows(shabbat, "<template>" + Stale(shabbat) + "</template>")});
  v.push_back({"stale rows not displayed", BeforeRows(annual, "<tbody style=\"display: none\">" + Stale(annual) + "</tbody>"),
               BeforeRows(shabbat, "<tbody hidden>" + Stale(shabbat) + "</tbody>")});
  // Elements whose content a browser shows as text, or not at all.
  for (const char* tag : {"noscript", "textarea", "xmp", "iframe", "noembed", "noframes", "title"}) {
    const std::string open = std::string("<") + tag + ">", close = std::string("</") + tag + ">";
    v.push_back({std::string("stale rows in <") + tag + ">", BeforeRows(annual, open + Stale(annual) + close),
                 BeforeRows(shabbat, open + Stale(shabbat) + close)});
  }
  v.push_back({"a stale table in an xmp, and in a select outside tables",
               BeforeTable(annual, "<xmp><table>" + Stale(annual) + "</table></xmp>"),
               BeforeTable(shabbat, "<select><table>" + Stale(shabbat) + "</table></select>")});
  v.push_back({"stale rows after a plaintext", annual + "<plaintext>" + Stale(annual),
               shabbat + "<plaintext><table>" + Stale(shabbat) + "</table>"});
  v.push_back({"a minified script before the rows", BeforeTable(annual, MinifiedScript()),
               BeforeTable(shabbat, MinifiedScript())});
  v.push_back({"attribute values holding markup and quotes",
               ReplacedAll(annual, "<tr class=\"parashaTime\">", "<tr title=\"a > b\" class=\"parashaTime\">"),
               ReplacedAll(shabbat, "<td translate=\"no\">",
                           "<td title='פרשת &quot;השבוע&quot; > כאן' data-x=\"<b>'x'</b>\" translate=\"no\">")});
  for (const char* mark : {"translate='no'", "TRANSLATE=\"no\"", "translate=no", ""})
    v.push_back({std::string("the portion's cell marked ") + (*mark ? mark : "nowhere") + ", no captions", annual,
                 year.ShabbatPage(uncaptioned(mark))});
  v.push_back({"a line break in a portion", annual, ReplacedAll(shabbat, ">" + portion + "<", ">" + portion + "<br>שובה<"),
               {}, {}, [=](int i, DayValues& d) { if (i == sabbath) d[kPortion] = portion + " שובה"; }});
  v.push_back({"a portion in a table of its own", annual,
               ReplacedAll(shabbat, ">" + portion + "<", "><table><tr><td>" + portion + "</td></tr></table><")});
  v.push_back({"a day's first cell a header cell", ReplacedAll(annual, "<td class=\"dow\">x</td>", "<th class=\"dow\">x</th>"),
               shabbat});
  v.push_back({"direction marks around the times",
               ReplacedAll(ReplacedAll(annual, "<td>05:", "<td>\u200F05:"), "<td>04:", "<td>\u200E04:"),
               ReplacedAll(ReplacedAll(shabbat, "<td>17:", "<td>\u200F17:"), "<td>18:", "<td>18:\u200F")});
  v.push_back({"markup of another hand", annual, year.ShabbatPage(Style{Layout::RowPerLine, Months::AsFormatted, true,
                                                                         true, true})});
  // Columns added, moved or missing.
  v.push_back({"a stricter end after the end, captioned", annual, year.ShabbatPage(shabbatWith("hcpsex"))});
  v.push_back({"a time before the end, captioned", annual, year.ShabbatPage(shabbatWith("hcpsbe"))});
  v.push_back({"the Sabbath columns in another order, captioned", annual, year.ShabbatPage(shabbatWith("espch"))});
  {
    Style style = shabbatWith("hcpsex");
    style.Captions = false;
    v.push_back({"a stricter end after the end, no captions", annual, year.ShabbatPage(style), {}, {},
                 [&year](int i, DayValues& d) {
                   if (year.HasShabbatRow(i)) d[kSabbathEnd] = StandInYear::StricterEndOf(i);
                 },
                 {"בדף השבתות אין כותרות לעמודות, ובשורותיו 3 זמנים ולא שניים"}});
  }
  v.push_back({"a fourth study text, captioned", year.AnnualPage(AnnualStyle{true, withFourthStudy}), shabbat});
  v.push_back({"sunset and nightfall swapped, captioned", year.AnnualPage(AnnualStyle{true, swapped}), shabbat});
  v.push_back({"the annual columns in another order, captioned", year.AnnualPage(AnnualStyle{true, reversed}), shabbat});
  v.push_back({"a fourth study text, no captions", year.AnnualPage(AnnualStyle{false, withFourthStudy}), shabbat, {}, {},
               [](int, DayValues& d) {
                 d[kBavli] = "שקלים ג";
                 d[kYerushalmi] = "הלכות דעות פרק ";
                 d[kRambam] = "משנה ברורה א";
               },
               {"בדף הזמנים אין כותרות לעמודות, ובשורותיו 22 תאים ולא 21"}});
  // Captions that stand otherwise than the cells under them.
  {
    const std::string page = year.AnnualPage(AnnualStyle{true, swapped});
    const std::string captions = CaptionRowOf(page);
    v.push_back({"sunset and nightfall swapped, one caption more than the rows have cells",
                 ReplacedFirst(page, "</th></tr>", "</th><th>הערות</th></tr>"), shabbat});
    v.push_back({"sunset and nightfall swapped, the last caption over two columns",
                 ReplacedFirst(page, "<th>רמב״ם</th>", "<th colspan=\"2\">רמב״ם</th>"), shabbat});
    v.push_back({"sunset and nightfall swapped, the captions in a table of their own",
                 ReplacedFirst(ReplacedFirst(page, captions, ""), "<table>",
                               "<div><table class=\"head\">" + captions + "</table></div><table>"),
                 shabbat});
    v.push_back({"a caption more at the start than the rows have cells",
                 ReplacedFirst(year.AnnualPage(AnnualStyle{true}), "<tr class=\"head\">", "<tr class=\"head\"><th>#</th>"),
                 shabbat, {}, {},
                 [](int, DayValues& d) {
                   for (size_t column : {kDawn, kMidday, kSunset, kNightfall, kBavli, kYerushalmi, kRambam})
                     d[column] = "";
                 },
                 {"בדף הזמנים יש שורת כותרות שאינה מתאימה לשורות שתחתיה"}});
  }
  {
    // The visible sunset first; "שקיעה" over both, and each one's caption under it.
    std::vector<int> order = usual;
    std::swap(order[14], order[15]);
    const std::string page = year.AnnualPage(AnnualStyle{true, order});
    const std::string captions = CaptionRowOf(page);
    const std::string both = "<th colspan=\"2\">שקיעה</th>";
    v.push_back({"one caption over both sunsets, and each one's under it",
                 ReplacedFirst(page, captions,
                               ReplacedFirst(ReplacedAll(captions, "<th>", "<th rowspan=\"2\">"),
                                             "<th rowspan=\"2\">שקיעה נראית</th><th rowspan=\"2\">שקיעה</th>", both) +
                                   "<tr class=\"head\"><th>נראית</th><th>מישורית</th></tr>"),
                 shabbat});
    v.push_back({"one caption over both sunsets",
                 ReplacedFirst(page, "<th>שקיעה נראית</th><th>שקיעה</th>", both), shabbat, {}, {},
                 [](int, DayValues& d) { d[kSunset] = ""; },
                 {"בדף הזמנים אין עמודה של \"שקיעה נראית\"",
                  "בדף הזמנים הכותרת \"שקיעה\" עומדת מעל כמה עמודות, ולא ברור איזו מהן היא \"שקיעה מישורית\""}});
  }
  v.push_back({"two columns captioned as sunrise, one as the list's own",
               ReplacedFirst(year.AnnualPage(AnnualStyle{true}), "<th>משיכיר</th><th>הנץ החמה</th>",
                             "<th>הנץ החמה</th><th>זריחה מישורית</th>"),
               shabbat, {}, {},
               [](int i, DayValues& d) {
                 d[kMisheyakir] = "";
                 d[kSunrise] = StandInYear::ListTimeOf(i, 2, false);
               },
               {"בדף הזמנים אין עמודה של \"משיכיר\"",
                "בדף הזמנים יש 2 עמודות של \"זריחה מישורית\" (\"הנץ החמה\", \"זריחה מישורית\"); ברשימה מוצגת זו "
                "שכותרתה \"זריחה מישורית\"."}});
  v.push_back({"two columns captioned as candle lighting", annual,
               ReplacedFirst(ReplacedFirst(year.ShabbatPage(shabbatWith("hcpbse")), "<th>צאת הכוכבים</th>",
                                           "<th>כניסת שבת</th>"),
                             "<th>כניסה</th>", "<th>הדלקת נרות</th>"),
               {}, {}, [](int, DayValues& d) { d[kCandles] = ""; },
               {"בדף השבתות יש 2 עמודות של \"הד\"נ\" (\"כניסת שבת\", \"הדלקת נרות\"), ולא ברור איזו מהן היא; "
                "העמודה ריקה ברשימה."}});
  v.push_back({"two columns captioned as the end of the Sabbath", annual,
               ReplacedFirst(year.ShabbatPage(shabbatWith("hcpsxe")), "<th>ר״ת</th>", "<th>מוצאי שבת</th>"), {}, {},
               [](int, DayValues& d) { d[kSabbathEnd] = ""; },
               {"בדף השבתות יש 2 עמודות של \"מוצ\"ש\" (\"מוצאי שבת\", \"יציאה\")"}});
  v.push_back({"a weekday's cell over the week's rows, no captions", WithWeekCells(year), shabbat});
  v.push_back({"no midday column", year.AnnualPage(AnnualStyle{true, noMidday}), shabbat, {}, {},
               [](int, DayValues& d) { d[kMidday] = ""; }, {"בדף הזמנים אין עמודה של \"חצות\""}});
  // Dates.
  v.push_back({"civil dates a day ahead of the Hebrew ones", year.AnnualPage(AnnualStyle{false, {}, true, 1}), shabbat,
               {}, {}, {},
               // The row before the year, of no Hebrew date, now claims the first day by its civil date.
               {"בדף הזמנים מופיע היום \u2068" "23/09/2025\u2069 יותר מפעם אחת, ובזמנים שונים; ברשימה מוצגים "
                "הזמנים שבשורה הראשונה שלו לפי התאריך העברי.",
                "בדף הזמנים יש " + std::to_string(year.DayCount()) + " שורות שהתאריך העברי והתאריך הלועזי שלהן"}});
  v.push_back({"the rows in reverse order", reversedRows, shabbat});
  {
    // A Sabbath's row a day early, by its Hebrew date alone: told, and its Saturday without a row.
    const std::string page = ReplacedFirst(year.ShabbatPage(Style{Layout::RowPerLine, Months::AsFormatted, false}),
                                           "ה׳ בתשרי ה׳תשפ״ו", "ד׳ בתשרי ה׳תשפ״ו");
    v.push_back({"a Sabbath's row on its Friday, Hebrew dates only", annual, page, {}, {},
                 [&year](int i, DayValues& d) {
                   if (i != sabbath && i != sabbath - 1) return;
                   const bool friday = i == sabbath - 1;
                   d[kPortion] = friday ? year.PortionOf(sabbath) : "";
                   d[kCandles] = friday ? StandInYear::CandleOf(sabbath) : "";
                   d[kSabbathEnd] = friday ? StandInYear::EndOf(sabbath) : "";
                 },
                 {"בדף השבתות יש שורה ליום \u2068" "26/09/2025\u2069, שאינו שבת ואינו חג",
                  "בדף השבתות אין שורה לשבת \u2068" "27/09/2025\u2069"}});
  }
  {
    // 5787 is a leap year: "אדר" alone, without a year, is either Adar.
    static const StandInYear leap(5787);
    auto plainAdar = [](std::string page) {
      page = ReplacedAll(page, " ה׳תשפ״ז", "");
      return ReplacedAll(ReplacedAll(page, "באדר א׳", "באדר"), "באדר ב׳", "באדר");
    };
    v.push_back({"a plain Adar in a leap year, without years, with civil dates", leap.AnnualPage(),
                 plainAdar(leap.ShabbatPage()), {}, {}, {}, {}, &leap});
    // Without civil dates the Adar Sabbaths are no day's.
    std::vector<int> adar;
    for (int i = 0; i < leap.DayCount(); ++i) {
      const THDateRec& day = leap.Days()[static_cast<size_t>(i)];
      if ((day.HMonth == kAdar || day.HMonth == kAdarII) && leap.HasShabbatRow(i)) adar.push_back(i);
    }
    v.push_back({"a plain Adar in a leap year, without years or civil dates", leap.AnnualPage(),
                 plainAdar(leap.ShabbatPage(Style{Layout::RowPerLine, Months::AsFormatted, false})), {}, {},
                 [adar](int i, DayValues& d) {
                   if (std::find(adar.begin(), adar.end(), i) == adar.end()) return;
                   d[kPortion] = d[kCandles] = d[kSabbathEnd] = "";
                 },
                 {"בדף השבתות יש " + std::to_string(adar.size()) + " שורות שהתאריך בהן הוא \"אדר\" בלי",
                  "בדף השבתות אין שורה ל-" + std::to_string(adar.size()) + " מתוך 55 השבתות"},
                 &leap});
  }
  v.push_back({"a Sabbath row whose dates disagree", annual, ReplacedAll(shabbat, ">27/09/2025<", ">28/09/2025<"), {}, {},
               {}, {"בדף השבתות יש שורה שהתאריך העברי והתאריך הלועזי שלה אינם אותו יום"}});
  v.push_back({"an end of the Sabbath before its candle lighting", annual,
               ReplacedAll(shabbat, "<td>" + StandInYear::EndOf(sabbath) + "</td>", "<td>16:04</td>"), {}, {},
               [=](int i, DayValues& d) { if (i == sabbath) d[kSabbathEnd] = ""; },
               {"בדף השבתות מוצאי השבת של היום \u2068" "27/09/2025\u2069 (16:04) מוקדם מהדלקת הנרות"}});
  v.push_back({"an end of the Sabbath before sunset", annual,
               ReplacedAll(shabbat, "<td>" + StandInYear::EndOf(sabbath) + "</td>", "<td>17:45</td>"), {}, {},
               [=](int i, DayValues& d) { if (i == sabbath) d[kSabbathEnd] = ""; },
               {"בדף השבתות מוצאי השבת של היום \u2068" "27/09/2025\u2069 (17:45) מוקדם מהשקיעה"}});
  // Pages in UTF-16 without a byte-order mark.
  v.push_back({"UTF-16 without a byte-order mark", InUtf16(annual, false).substr(2), InUtf16(shabbat, true).substr(2)});
  // Pages packed without being asked for it.
  v.push_back({"packed with gzip and deflate", annual, shabbat, Packing::Gzip, Packing::Zlib});
  v.push_back({"packed with bare deflate", annual, shabbat, Packing::BareDeflate, Packing::BareDeflate});
  for (PageVariant& variant : v)
    if (variant.In == nullptr) variant.In = &year;
  return v;
}

}  // namespace tov
