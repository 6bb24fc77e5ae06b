#include "webtimes/shabbat_page.h"

#include "platform/text.h"
#include "webtimes/page_text.h"

namespace tov {
namespace {

constexpr auto npos = std::string_view::npos;

// Marks a date may carry or not: geresh, gershayim, and the typographic quotes.
constexpr std::string_view kDroppedMarks[] = {
    "\u05F3", "\u05F4", "\u2018", "\u2019", "\u201C", "\u201D",
};

}  // namespace

std::string NormalizeForMatch(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '\'' || c == '"' || c == '\t' || c == '\n' || c == '\r') {
      ++i;
      continue;
    }
    bool dropped = false;
    for (std::string_view mark : kDroppedMarks) {
      if (s.substr(i, mark.size()) == mark) {
        i += mark.size();
        dropped = true;
        break;
      }
    }
    if (!dropped) out += s[i++];
  }
  return std::string(TrimText(out));
}

std::string ExtractShabbatName(std::string_view line) {
  static constexpr std::string_view kFirst = "</a></td>";
  static constexpr std::string_view kSecond = "</td><td translate=\"no\">";
  size_t p = line.find(kFirst);
  if (p == npos) return {};
  p = line.find(kSecond, p + kFirst.size());
  if (p == npos) return {};
  p += kSecond.size();
  size_t end = line.find("</td>", p);
  if (end == npos) return {};
  std::string name;
  for (char c : line.substr(p, end - p))
    if (c != '<' && c != '>') name += c;
  return std::string(TrimText(name));
}

ShabbatTimes ExtractShabbatTimes(std::string_view line) {
  ShabbatTimes out;
  const size_t colon = line.find(':');
  if (colon != npos) {
    // From two characters before the colon, when two stand before it.
    const std::string_view before = line.substr(0, colon);
    if (Utf8TailStart(before, 1) > 0)
      out.CandleTime = Utf8Left(line.substr(Utf8TailStart(before, 2)), 5);
  }
  for (char c : line.substr(Utf8TailStart(line, 13)))
    if ((c >= '0' && c <= '9') || c == ':') out.EndTime += c;
  return out;
}

ShabbatPage ReadShabbatPage(std::string_view text) {
  ShabbatPage page;
  for (std::string& line : SplitLines(text)) {
    if (line.find("parashaTime") == npos) continue;
    page.Normalized.push_back(NormalizeForMatch(line));
    page.Lines.push_back(std::move(line));
  }
  return page;
}

TShabbatRec FindShabbatRow(const ShabbatPage& page, std::string_view key) {
  TShabbatRec rec;
  const std::string k = ">" + NormalizeForMatch(key) + "<";
  for (size_t i = 0; i < page.Lines.size() && i < page.Normalized.size(); ++i) {
    if (page.Normalized[i].find(k) == npos) continue;
    rec.ShabbatName = ExtractShabbatName(page.Lines[i]);
    ShabbatTimes times = ExtractShabbatTimes(page.Lines[i]);
    rec.CandleTime = std::move(times.CandleTime);
    rec.EndTime = std::move(times.EndTime);
    break;
  }
  return rec;
}

}  // namespace tov
