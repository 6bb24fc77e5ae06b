// The readers of the day-times service's pages on any text: every row they
// keep has its cells, and nothing reads out of range.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "webtimes/parasha_page.h"
#include "webtimes/shabbat_page.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const tov::TParashaTimeRec& row : tov::ReadParashaPage(text))
    if (row.DateCell.size() > size) std::abort();
  const tov::ShabbatPage page = tov::ReadShabbatPage(text);
  if (page.Lines.size() != page.Normalized.size()) std::abort();
  for (const std::string& line : page.Lines) {
    (void)tov::ExtractShabbatName(line);
    (void)tov::ExtractShabbatTimes(line);
  }
  (void)tov::FindShabbatRow(page, "בראשית");
  (void)tov::ExtractPlaceName(text);
  return 0;
}
