#include "webtimes/service_client.h"

#include "platform/text.h"
#include "webtimes/city_refs.h"
#include "webtimes/page_text.h"
#include "webtimes/service_address.h"
#include "webtimes/web_times_error.h"

namespace tov {
namespace {

std::string PageUrl(std::string_view baseAddress, std::string_view page, uint16_t year,
                    uint8_t method, std::string_view placeName) {
  const std::string base = CheckServiceAddress(baseAddress);
  if (base.empty())
    throw WebTimesError("לא נקבעה כתובת לאתר הזמנים. כתוב אותה בשדה \"כתובת האתר\".");
  const std::optional<uint16_t> id = PlaceIdOf(placeName);
  if (!id)
    throw WebTimesError("העיר \"" + std::string(placeName) +
                        "\" אינה ברשימת הערים של אתר הזמנים. בחר עיר מהרשימה.");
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

PageText GetServicePage(const std::string& url, const std::string& userAgent,
                        const HttpOptions& options) {
  return ReadPageText(HttpGet(url, userAgent, options));
}

WebTimesPages FetchWebTimesYear(std::string_view baseAddress, uint16_t year, uint8_t method,
                                std::string_view placeName, const HttpOptions& options) {
  const std::string annualUrl = AnnualTimesUrl(baseAddress, year, method, placeName);
  const std::string shabbatUrl = ParashaPageUrl(baseAddress, year, method, placeName);
  auto noRows = [](const std::string& url, const char* what) {
    return WebTimesError("בדף " + Isolated(url) + " שהתקבל מהאתר אין אף " + what +
                         ". בדוק שהכתובת היא של אתר הזמנים, או נסה שוב מאוחר יותר.");
  };
  auto refused = [](const std::string& url, const std::string& why) {
    return WebTimesError("הדף " + Isolated(url) + " שהתקבל מהאתר לא נקרא, כי " + why +
                         ". בדוק שהכתובת היא של אתר הזמנים.");
  };
  constexpr const char* kUnknownEncoding = "לא ניתן לזהות באיזה קידוד הוא כתוב";
  WebTimesPages pages;
  const PageText annual = GetServicePage(annualUrl, kAnnualUserAgent, options);
  if (annual.UnknownEncoding) throw refused(annualUrl, kUnknownEncoding);
  pages.Annual = ReadParashaPage(annual.Text);
  if (!pages.Annual.Refused.empty()) throw refused(annualUrl, pages.Annual.Refused);
  if (pages.Annual.Rows.empty()) throw noRows(annualUrl, "שורת זמנים");
  pages.DamagedCharacters = annual.Damaged;
  // The day times stand without the Sabbath page: its failure is told beside them.
  try {
    const PageText shabbat = GetServicePage(shabbatUrl, kShabbatUserAgent, options);
    if (shabbat.UnknownEncoding) {
      pages.ShabbatFailure = refused(shabbatUrl, kUnknownEncoding).what();
    } else {
      pages.Shabbat = ReadShabbatPage(shabbat.Text);
      if (!pages.Shabbat.Refused.empty())
        pages.ShabbatFailure = refused(shabbatUrl, pages.Shabbat.Refused).what();
      else if (pages.Shabbat.Rows.empty())
        pages.ShabbatFailure = noRows(shabbatUrl, "שורת שבת").what();
      else
        pages.DamagedCharacters += shabbat.Damaged;
    }
  } catch (const HttpError& e) {
    if (e.Failure() == HttpFailure::Cancelled) throw;
    pages.ShabbatFailure = e.what();
  }
  return pages;
}

}  // namespace tov
