// The readers of the day-times service's pages on any bytes: the page reads as
// text, every table keeps within its bounds, nothing reads out of range, and
// the list made of it holds only text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/text.h"
#include "webtimes/html_table.h"
#include "webtimes/page_text.h"
#include "webtimes/parasha_page.h"
#include "webtimes/shabbat_page.h"
#include "webtimes/web_times_list.h"

namespace {

bool IsText(std::string_view s) { return tov::U32ToUtf8(tov::Utf8ToU32(s)) == s; }

// A cell's text never grows past what a cell may hold.
bool IsCellText(std::string_view s) { return s.size() <= 512 && IsText(s); }

void ReadPage(std::string_view text) {
  const tov::HtmlPage html = tov::ReadHtmlPage(text, "parashaTime", "screenPrefDialogPlace");
  if (!html.Refused.empty() && !html.Tables.empty()) std::abort();
  for (const tov::HtmlTable& table : html.Tables) {
    if (table.Rows.size() > 4000) std::abort();  // a longer table refuses the page
    for (const tov::HtmlRow& row : table.Rows) {
      if (row.Width > 1024) std::abort();
      for (const tov::HtmlCell& cell : row.Cells) {
        if (cell.Column + cell.Span > 1024 || cell.Column + cell.Span > row.Width) std::abort();
        if (!IsCellText(cell.Text)) std::abort();
        for (const std::string& run : cell.Runs)
          if (!IsCellText(run)) std::abort();
      }
    }
  }
  for (const tov::TParashaTimeRec& row : tov::ReadParashaPage(text).Rows) {
    if (!IsCellText(row.DateCell) || !IsCellText(row.BavliCell) || row.Width > 1024) std::abort();
    for (const std::string& time : row.Times)
      if (!IsCellText(time)) std::abort();
  }
  for (const tov::ShabbatRow& row : tov::ReadShabbatPage(text).Rows) {
    if (!IsCellText(row.Rec.ShabbatName) || !IsCellText(row.Rec.CandleTime) || !IsCellText(row.Rec.EndTime))
      std::abort();
    if (row.Hebrew && (row.Hebrew->Month < 1 || row.Hebrew->Month > 13 || row.Hebrew->Day < 1 ||
                       row.Hebrew->Day > 30))
      std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadPage(bytes);

  // As the program reads it: decoded first, then both readers and the merge.
  tov::PageText text = tov::ReadPageText(bytes);
  if (!IsText(text.Text) || text.Damaged > size) std::abort();
  ReadPage(text.Text);
  static const tov::THDateArray days = [] {
    tov::THDateArray d;
    tov::BuildHebrewYear(5786, d);
    return d;
  }();
  tov::WebTimesPages pages{tov::ReadParashaPage(text.Text), tov::ReadShabbatPage(text.Text), text.Damaged};
  const tov::WebTimesList list = tov::MergeWebTimes(days, pages);
  if (list.Rows.size() > days.size()) std::abort();
  for (const tov::WebTimesRow& row : list.Rows)
    for (const std::string& cell : row)
      if (!IsText(cell)) std::abort();
  for (const std::string& note : list.Notes)
    if (!IsText(note)) std::abort();
  return 0;
}
