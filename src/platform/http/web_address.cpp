#include "platform/http/web_address.h"

#include <curl/curl.h>

#include <memory>

#include "platform/ascii.h"
#include "platform/http/http_get.h"

namespace tov {
namespace {

struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct CurlTextDeleter {
  void operator()(char* p) const { curl_free(p); }
};

// One part of the parsed address, "" when it is absent.
std::string Part(CURLU* u, CURLUPart part) {
  char* raw = nullptr;
  if (curl_url_get(u, part, &raw, 0) != CURLUE_OK || raw == nullptr) return {};
  std::unique_ptr<char, CurlTextDeleter> owned(raw);
  return raw;
}

bool Has(CURLU* u, CURLUPart part) {
  char* raw = nullptr;
  bool found = curl_url_get(u, part, &raw, 0) == CURLUE_OK && raw != nullptr;
  curl_free(raw);
  return found;
}

[[noreturn]] void Refuse(std::string_view url, const char* why) {
  throw HttpError(HttpFailure::BadAddress, "הכתובת \"" + std::string(url) + "\" " + why);
}

}  // namespace

bool IsLoopbackHost(std::string_view host) {
  if (SameIgnoringAsciiCase(host, "localhost") || host == "::1") return true;
  if (!host.starts_with("127.")) return false;
  int dots = 0;
  for (char c : host) {
    if (c == '.') ++dots;
    else if (c < '0' || c > '9') return false;
  }
  return dots == 3;
}

WebAddress ParseWebAddress(std::string_view url) {
  if (url.empty()) Refuse(url, "ריקה");
  if (url.size() > 2000) Refuse(url.substr(0, 60), "ארוכה מדי");
  for (char c : url)
    if (c <= ' ' || c > '~') Refuse(url, "מכילה רווח או תו שאינו מותר בכתובת");

  std::unique_ptr<CURLU, UrlDeleter> u(curl_url());
  if (!u) throw HttpError(HttpFailure::Transfer, "אין די זיכרון לקריאת הכתובת");
  const std::string text(url);
  if (curl_url_set(u.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
    Refuse(url, "אינה כתובת אינטרנט תקינה");

  WebAddress out;
  out.Scheme = LowerAscii(Part(u.get(), CURLUPART_SCHEME));
  out.Host = Part(u.get(), CURLUPART_HOST);
  if (out.Host.size() >= 2 && out.Host.front() == '[' && out.Host.back() == ']')
    out.Host = out.Host.substr(1, out.Host.size() - 2);
  out.Port = Part(u.get(), CURLUPART_PORT);
  out.Path = Part(u.get(), CURLUPART_PATH);
  if (out.Path.empty()) out.Path = "/";
  out.HasUser = Has(u.get(), CURLUPART_USER) || Has(u.get(), CURLUPART_PASSWORD);
  out.HasQuery = Has(u.get(), CURLUPART_QUERY);
  out.HasFragment = Has(u.get(), CURLUPART_FRAGMENT);

  if (out.Host.empty()) Refuse(url, "אינה כתובת אינטרנט תקינה");
  if (out.Scheme == "https") return out;
  if (out.Scheme == "http" && IsLoopbackHost(out.Host)) return out;
  Refuse(url, "אינה כתובת https");
}

}  // namespace tov
