// Reading the service's pages at the size a page may have (8 MB), as the
// program reads them: text, both readers and the merge into the list. Besides
// ordinary pages, pages made to be slow to read: tags never closed, rows and
// cells never ended, references without their end, and the forms an HTML
// parser finds slow, pages of too many cells or rows, and a page behind a long
// inline script. Each should read well under a second and in modest memory
// (peak_MiB); a reading that is not linear in the page's size shows as seconds.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "bench_timing.h"
#include "calendar/hebrew_year.h"
#include "platform/date.h"
#include "webtimes/page_text.h"
#include "webtimes/parasha_page.h"
#include "webtimes/shabbat_page.h"
#include "webtimes/web_times_list.h"

namespace tov {
namespace {

constexpr size_t kPageBytes = 8u << 20;

// `head` once, then `unit` again and again up to the page's size.
std::string Page(const std::string& head, const std::string& unit) {
  std::string page = head;
  page.reserve(kPageBytes + unit.size());
  while (page.size() < kPageBytes) page += unit;
  return page;
}

// Which page a page is read as: each goes to its own reader, as in the program.
enum class As { Annual, Sabbath };

// A usual annual page of the year, for a Sabbath page to be merged with.
const ParashaPage& UsualAnnualPage(const THDateArray& days) {
  static const ParashaPage page = [&] {
    std::string text = "<table>";
    for (const THDateRec& day : days)
      text += "<tr class=\"parashaTime\"><td>x</td><td>" + FormatDDMMYYYY(day.Date) +
              "</td><td>05:20</td><td>06:30</td><td>ברכות ב</td><td>שקלים ג</td><td>הלכות</td></tr>\n";
    return ReadParashaPage(text);
  }();
  return page;
}

// One page read as the program reads it: as text, by its reader, merged into the list.
// reading_MiB: its peak memory above what the process held before.
void ReadAndMerge(benchmark::State& state, std::string (*make)(), As as) {
  THDateArray days;
  BuildHebrewYear(5786, days);
  const ParashaPage& annual = UsualAnnualPage(days);
  const std::string page = make();
  malloc_trim(0);  // what the readings before freed is not counted as held
  ResetPeak();
  const long before = PeakKiB();
  for (auto _ : state) {
    const PageText text = ReadPageText(page);
    WebTimesPages pages;
    if (as == As::Annual) {
      pages.Annual = ReadParashaPage(text.Text);
    } else {
      pages.Annual = annual;
      pages.Shabbat = ReadShabbatPage(text.Text);
    }
    pages.DamagedCharacters = text.Damaged;
    const WebTimesList list = MergeWebTimes(days, pages);
    benchmark::DoNotOptimize(list.Rows.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(page.size() * state.iterations()));
  state.counters["peak_MiB"] = static_cast<double>(PeakKiB()) / 1024.0;
  state.counters["reading_MiB"] = static_cast<double>(PeakKiB() - before) / 1024.0;
}

const std::string kRow = "<tr class=\"parashaTime\">";

std::string Repeated(const std::string& unit, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += unit;
  return out;
}

// A tag's attributes, each of its own name.
std::string Attributes(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += " a" + std::to_string(i) + "=x";
  return out;
}

// The pages, each read as the page it is made as, the pages of no kind as both.
const struct {
  const char* Name;
  std::string (*Make)();  // made when its reading runs, so that only it is held then
  bool Annual, Sabbath;
} kPages[] = {
    {"sabbath_rows",
     [] {
       return Page("<table>", kRow + "<td><a>ה' בתשרי התשפ\"ו</a></td><td>27/09/2025</td>"
                                     "<td translate=\"no\">וילך</td><td>18:07</td><td>19:21</td></tr>\n");
     },
     false, true},
    {"annual_rows",
     [] {
       return Page("<table>", kRow + "<td>x</td><td>27/09/2025</td><td>05:20</td><td>06:30</td>"
                                     "<td>ברכות ב</td><td>שקלים ג</td><td>הלכות</td></tr>\n");
     },
     true, false},
    {"captioned_annual_rows",
     [] {
       return Page("<table><tr><th>יום</th><th>תאריך</th><th>עלות השחר</th><th>הנץ החמה</th><th>שקיעה</th>"
                   "<th>דף יומי</th><th>ירושלמי</th><th>רמב\"ם</th></tr>",
                   kRow + "<td>x</td><td>27/09/2025</td><td>05:20</td><td>06:30</td><td>05:50</td>"
                          "<td>ברכות ב</td><td>שקלים ג</td><td>הלכות</td></tr>\n");
     },
     true, false},
    {"rows_never_ended", [] { return Page("", kRow + "<TD>ה' בתשרי<TD>1"); }, true, true},
    {"one_row_of_open_cells", [] { return Page(kRow, "<td>ה' בתשרי"); }, true, true},
    {"one_row_of_cell_tags_without_end", [] { return Page(kRow + "<td>", "<td "); }, true, true},
    {"closing_tags_without_end", [] { return Page(kRow + "<td>x", "</tr </td </table <tr"); }, true, true},
    {"one_cell_of_tags_and_references",
     [] { return Page(kRow + "<td translate=\"no\">", "<b>&quot;&#1488;&#x5D0;&#123456789012;&amp&nbsp;<"); }, true,
     true},
    {"only_angle_brackets", [] { return Page(kRow, "<"); }, true, true},
    // Forms slow for an HTML parser: breaks and references by the million,
    // tables nested in cells, markup left open in every cell (the parser nests
    // the rest of the page in it), end tags that close nothing under many open
    // elements (given up once they cost too much), and a tag of many
    // attributes (refused before parsing).
    {"one_cell_of_breaks", [] { return Page(kRow + "<td>", "x<br>"); }, true, true},
    {"one_cell_of_no_break_spaces", [] { return Page(kRow + "<td>", "&nbsp;"); }, true, true},
    {"tables_nested_in_cells", [] { return Page("", "<table>" + kRow + "<td>x"); }, true, true},
    {"markup_left_open_in_every_cell", [] { return Page("<table>", kRow + "<td><small>05:20<td>06:30"); }, true, true},
    {"end_tags_closing_nothing", [] { return Page(kRow + "<td>x", "</i>"); }, true, true},
    {"end_tags_closing_nothing_deep", [] { return Page(kRow + Repeated("<b>", 250), "</i>"); }, true, true},
    {"one_tag_of_many_attributes", [] { return kRow + "<td" + Attributes(800000); }, true, true},
    // Pages of more cells and rows than a page of times has: cells past the
    // last column are dropped, and a page of too many is refused as soon as
    // it has them.
    {"one_row_of_two_million_cells", [] { return Page("<table>" + kRow, "<td>"); }, true, true},
    {"rows_of_empty_cells", [] { return Page("<table>", kRow + Repeated("<td></td>", 21) + "</tr>"); }, true, true},
    {"tables_of_one_row", [] { return Page("", "<table>" + kRow + Repeated("<td></td>", 21) + "</tr></table>"); },
     true, true},
    // An inline script of minified code before the rows: no tag of it is read.
    {"minified_script_before_the_rows",
     [] {
       return Page("<script>!function(e,t){" + Repeated("if(e<t.length){a=b c=d e=f g=h i=j k=l m=n}", 2000) +
                       "}();</script><table>",
                   kRow + "<td>x</td><td>27/09/2025</td><td>05:20</td><td>06:30</td>"
                          "<td>ברכות ב</td><td>שקלים ג</td><td>הלכות</td></tr>\n");
     },
     true, false},
};

const bool kRegistered = [] {
  for (const auto& p : kPages)
    for (As as : {As::Annual, As::Sabbath}) {
      if (!(as == As::Annual ? p.Annual : p.Sabbath)) continue;
      const std::string name = std::string(p.Name) + (p.Annual && p.Sabbath ? as == As::Annual ? "/as_annual" : "/as_sabbath" : "");
      benchmark::RegisterBenchmark(("ReadAndMerge/" + name).c_str(), ReadAndMerge, p.Make, as)
          ->Unit(benchmark::kMillisecond);
    }
  return true;
}();

}  // namespace
}  // namespace tov

BENCHMARK_MAIN();
