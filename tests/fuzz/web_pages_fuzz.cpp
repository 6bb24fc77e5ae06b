// The readers of the day-times service's pages on any bytes: the page reads as
// text, every row they keep has its cells, nothing reads out of range, and the
// list made of it holds only text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/text.h"
#include "webtimes/page_text.h"
#include "webtimes/parasha_page.h"
#include "webtimes/shabbat_page.h"
#include "webtimes/web_times_list.h"

namespace {

bool IsText(std::string_view s) { return tov::U32ToUtf8(tov::Utf8ToU32(s)) == s; }

void ReadPage(std::string_view text, size_t size) {
  for (const tov::TParashaTimeRec& row : tov::ReadParashaPage(text))
    if (row.DateCell.size() > size) std::abort();
  for (const tov::ShabbatRow& row : tov::ReadShabbatPage(text).Rows) {
    if (row.Rec.ShabbatName.size() > size || row.Rec.CandleTime.size() > size || row.Rec.EndTime.size() > size)
      std::abort();
    if (row.Hebrew && (row.Hebrew->Month < 1 || row.Hebrew->Month > 13 || row.Hebrew->Day < 1 ||
                       row.Hebrew->Day > 30))
      std::abort();
  }
  (void)tov::ExtractPlaceName(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadPage(bytes, size);

  // As the program reads it: decoded first, then both readers and the merge.
  tov::PageText text = tov::ReadPageText(bytes);
  if (!IsText(text.Text) || text.Damaged > size) std::abort();
  ReadPage(text.Text, text.Text.size());
  static const tov::THDateArray days = [] {
    tov::THDateArray d;
    tov::BuildHebrewYear(5786, d);
    return d;
  }();
  tov::WebTimesPages pages{tov::ReadParashaPage(text.Text), tov::ReadShabbatPage(text.Text),
                           text.Damaged};
  const tov::WebTimesList list = tov::MergeWebTimes(days, pages);
  if (list.Rows.size() > days.size()) std::abort();
  for (const tov::WebTimesRow& row : list.Rows)
    for (const std::string& cell : row)
      if (!IsText(cell)) std::abort();
  for (const std::string& note : list.Notes)
    if (!IsText(note)) std::abort();
  return 0;
}
