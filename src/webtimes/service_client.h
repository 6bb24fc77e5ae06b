#pragma once
// The day-times service's two pages for a Hebrew year, a place and a method.
// Everything here may run on a worker thread: nothing touches shared state.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http/http_get.h"
#include "webtimes/parasha_page.h"
#include "webtimes/shabbat_page.h"

namespace tov {

// Each page is asked for under its own name.
inline constexpr const char* kAnnualUserAgent = "Tovanor-AnnualTimes/1.0";
inline constexpr const char* kShabbatUserAgent = "Tovanor-ShabbatTimes/1.0";

// The pages' addresses: baseAddress (CheckServiceAddress) + "/AnnualDayTimes.aspx"
// or "/parasha.aspx" + "?hmonth=1&hyear=<year>&placeId=<id>&methodId=<method>".
// Throws WebTimesError when no base address is set, it is not valid, or the
// service knows no place of that name.
std::string AnnualTimesUrl(std::string_view baseAddress, uint16_t year, uint8_t method,
                           std::string_view placeName);
std::string ParashaPageUrl(std::string_view baseAddress, uint16_t year, uint8_t method,
                           std::string_view placeName);

// The annual page as lines of our text (Utf8ToAnsi), asked with kAnnualUserAgent.
// Throws HttpError.
std::vector<std::string> HttpGetLines(const std::string& url, const HttpOptions& options = {});
// The Sabbath page as one text (Utf8ToAnsi), asked with kShabbatUserAgent.
// Throws HttpError.
std::string HttpGetText(const std::string& url, const HttpOptions& options = {});

// The annual page read into records (ReadParashaPage). Throws HttpError.
TParashaArray FetchParashaTimes(const std::string& url, const HttpOptions& options = {});
// The Sabbath page's rows (ReadShabbatPage). Throws HttpError.
ShabbatPage FetchShabbatPage(const std::string& url, const HttpOptions& options = {});

struct WebTimesPages {
  TParashaArray Rows;
  ShabbatPage Shabbat;
};

// Both pages, the annual one first. Throws WebTimesError for a request that cannot
// be made or a page without a single row, HttpError for a failed transfer (also
// HttpFailure::Cancelled when options.Cancelled said stop).
WebTimesPages FetchWebTimesYear(std::string_view baseAddress, uint16_t year, uint8_t method,
                                std::string_view placeName, const HttpOptions& options = {});

}  // namespace tov
