#pragma once
// The day-times service's two pages for a Hebrew year, a place and a method.
// Everything here may run on a worker thread: nothing touches shared state.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http/http_get.h"
#include "webtimes/page_text.h"
#include "webtimes/web_times_list.h"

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

// One page of the service as our text (ReadPageText), asked with the given
// User-Agent. Throws HttpError.
PageText GetServicePage(const std::string& url, const std::string& userAgent,
                        const HttpOptions& options = {});

// Both pages, the annual one first, each read by ReadParashaPage or ReadShabbatPage.
// Throws WebTimesError for a request that cannot be made or an annual page that
// is refused, in an encoding not known, or has not a single row; HttpError for
// a failed transfer of the annual page, and HttpFailure::Cancelled when
// options.Cancelled said stop. A Sabbath page that
// fails or has no row is no error: why is in ShabbatFailure.
WebTimesPages FetchWebTimesYear(std::string_view baseAddress, uint16_t year, uint8_t method,
                                std::string_view placeName, const HttpOptions& options = {});

}  // namespace tov
