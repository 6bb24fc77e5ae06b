#pragma once
// The service's Sabbath page: one line per Sabbath (and festival) with its date,
// the portion's name, candle lighting and the end of the Sabbath.
// ReadShabbatPage and FindShabbatRow together are the whole reader.
#include <string>
#include <string_view>
#include <vector>

namespace tov {

// One row of the page; all empty when no row matched.
struct TShabbatRec {
  std::string ShabbatName;
  std::string CandleTime;  // HH:MM as on the page
  std::string EndTime;     // digits and colons as on the page
};

struct ShabbatTimes {
  std::string CandleTime;
  std::string EndTime;
};

// The page's lines that contain "parashaTime", with their matching forms made once.
struct ShabbatPage {
  std::vector<std::string> Lines;
  std::vector<std::string> Normalized;  // NormalizeForMatch of each line
};

// Without the geresh and gershayim, ASCII and typographic quotes and apostrophes,
// TAB, LF and CR; trimmed. Dates written with any of these marks, or none, match.
std::string NormalizeForMatch(std::string_view s);

// After the first "</a></td>", after the next </td><td translate="no">, the text up
// to the next "</td>", without "<" and ">", trimmed; "" when a marker is missing.
std::string ExtractShabbatName(std::string_view line);

// CandleTime: the 5 characters from 2 before the first ":" (when at least two
// characters stand before it). EndTime: the digits and colons among the last 13
// characters of the line. Characters are code points.
ShabbatTimes ExtractShabbatTimes(std::string_view line);

// The page text, split into lines, keeping those that contain "parashaTime".
ShabbatPage ReadShabbatPage(std::string_view text);

// The row of the first line that holds ">" + key + "<" once both are normalized;
// key is the day's FormatHebrewDate text. Empty when no line does.
TShabbatRec FindShabbatRow(const ShabbatPage& page, std::string_view key);

}  // namespace tov
