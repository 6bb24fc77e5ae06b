#include "webtimes/service_client.h"

#include "webtimes/city_refs.h"
#include "webtimes/page_text.h"
#include "webtimes/service_address.h"
#include "webtimes/web_times_error.h"

namespace tov {
namespace {

std::string PageUrl(std::string_view baseAddress, std::string_view page, uint16_t year,
                    uint8_t method, std::string_view placeName) {
  const std::string base = CheckServiceAddress(baseAddress);
  if (base.empty()) throw WebTimesError("לא נקבעה כתובת האתר");
  const std::optional<uint16_t> id = PlaceIdOf(placeName);
  if (!id) throw WebTimesError("העיר \"" + std::string(placeName) + "\" אינה ברשימת הערים של האתר");
  return base + std::string(page) + "?hmonth=1&hyear=" + std::to_string(year) +
         "&placeId=" + std::to_string(*id) + "&methodId=" + std::to_string(method);
}

}  // namespace

std::string AnnualTimesUrl(std::string_view baseAddress, uint16_t year, uint8_t method,
                           std::string_view placeName) {
  return PageUrl(baseAddress, "/AnnualDayTimes.aspx", year, method, placeName);
}

std::string ParashaPageUrl(std::string_view baseAddress, uint16_t year, uint8_t method,
                           std::string_view placeName) {
  return PageUrl(baseAddress, "/parasha.aspx", year, method, placeName);
}

std::vector<std::string> HttpGetLines(const std::string& url, const HttpOptions& options) {
  return SplitLines(Utf8ToAnsi(HttpGet(url, kAnnualUserAgent, options)));
}

std::string HttpGetText(const std::string& url, const HttpOptions& options) {
  return Utf8ToAnsi(HttpGet(url, kShabbatUserAgent, options));
}

TParashaArray FetchParashaTimes(const std::string& url, const HttpOptions& options) {
  std::string text;
  for (const std::string& line : HttpGetLines(url, options)) text += line + "\r\n";
  return ReadParashaPage(text);
}

ShabbatPage FetchShabbatPage(const std::string& url, const HttpOptions& options) {
  return ReadShabbatPage(HttpGetText(url, options));
}

WebTimesPages FetchWebTimesYear(std::string_view baseAddress, uint16_t year, uint8_t method,
                                std::string_view placeName, const HttpOptions& options) {
  const std::string annualUrl = AnnualTimesUrl(baseAddress, year, method, placeName);
  const std::string shabbatUrl = ParashaPageUrl(baseAddress, year, method, placeName);
  WebTimesPages pages;
  pages.Rows = FetchParashaTimes(annualUrl, options);
  if (pages.Rows.empty())
    throw WebTimesError("בדף \"" + annualUrl + "\" לא נמצאה אף שורת זמנים");
  pages.Shabbat = FetchShabbatPage(shabbatUrl, options);
  if (pages.Shabbat.Lines.empty())
    throw WebTimesError("בדף \"" + shabbatUrl + "\" לא נמצאה אף שורת שבת");
  return pages;
}

}  // namespace tov
