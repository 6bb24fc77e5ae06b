// Reading the service's pages at the size a page may have (8 MB), as the
// program reads them: text, both readers and the merge into the list. Besides
// ordinary pages, pages made to be slow to read: tags never closed, rows and
// cells never ended, references without their end. Each should read well under
// a second; a reading that is not linear in the page's size shows as seconds.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_timing.h"
#include "calendar/hebrew_year.h"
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

void ReadAndMerge(benchmark::State& state, const std::string& page) {
  THDateArray days;
  BuildHebrewYear(5786, days);
  for (auto _ : state) {
    const PageText text = ReadPageText(page);
    WebTimesPages pages{ReadParashaPage(text.Text), ReadShabbatPage(text.Text), text.Damaged};
    const WebTimesList list = MergeWebTimes(days, pages);
    benchmark::DoNotOptimize(list.Rows.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(page.size() * state.iterations()));
  state.counters["peak_MiB"] = static_cast<double>(PeakKiB()) / 1024.0;
}

const std::string kRow = "<tr class=\"parashaTime\">";

BENCHMARK_CAPTURE(ReadAndMerge, sabbath_rows,
                  Page("<table>", kRow + "<td><a>ה' בתשרי התשפ\"ו</a></td><td>27/09/2025</td>"
                                         "<td translate=\"no\">וילך</td><td>18:07</td><td>19:21</td></tr>\n"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAndMerge, annual_rows,
                  Page("<table>", kRow + "<td>x</td><td>27/09/2025</td><td>05:20</td><td>06:30</td>"
                                         "<td>ברכות ב</td><td>שקלים ג</td><td>הלכות</td></tr>\n"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAndMerge, rows_never_ended, Page("", kRow + "<TD>ה' בתשרי<TD>1"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAndMerge, one_row_of_open_cells, Page(kRow, "<td>ה' בתשרי"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAndMerge, one_row_of_cell_tags_without_end, Page(kRow + "<td>", "<td "))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAndMerge, closing_tags_without_end, Page(kRow + "<td>x", "</tr </td </table <tr"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAndMerge, one_cell_of_tags_and_references,
                  Page(kRow + "<td translate=\"no\">", "<b>&quot;&#1488;&#x5D0;&#123456789012;&amp&nbsp;<"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAndMerge, only_angle_brackets, Page(kRow, "<"))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tov

BENCHMARK_MAIN();
