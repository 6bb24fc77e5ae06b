#include "platform/http/web_address.h"


#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/ascii.h"
#include "platform/http/curl_library.h"
#include "platform/http/http_get.h"
#include "platform/text.h"

namespace tov {
namespace {

struct UrlDeleter {
  void operator()(CURLU* u) const { Curl().UrlCleanup(u); }
};
struct CurlTextDeleter {
  void operator()(char* p) const { Curl().Free(p); }
};

// One part of the parsed address, "" when it is absent.
std::string Part(CURLU* u, CURLUPart part) {
  char* raw = nullptr;
  if (Curl().UrlGet(u, part, &raw, 0) != CURLUE_OK || raw == nullptr) return {};
  std::unique_ptr<char, CurlTextDeleter> owned(raw);
  return raw;
}

bool Has(CURLU* u, CURLUPart part) {
  char* raw = nullptr;
  bool found = Curl().UrlGet(u, part, &raw, 0) == CURLUE_OK && raw != nullptr;
  Curl().Free(raw);
  return found;
}

[[noreturn]] void Refuse(std::string_view url, const std::string& why) {
  // Only printable ASCII is echoed: anything else may be no text at all.
  std::string shown;
  if (!url.empty() && std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c <= '~'; }))
    shown = " " + Isolated(url);
  throw HttpError(HttpFailure::BadAddress, "הכתובת" + shown + " " + why);
}

// The first character of `url` that an address may not hold, said so that the user
// can find it: what it is, and at which character of the address it stands.
std::string ForbiddenCharacter(std::string_view url) {
  size_t position = 0;  // in characters, from 1
  for (size_t i = 0; i < url.size();) {
    ++position;
    const auto lead = static_cast<unsigned char>(url[i]);
    const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    const std::u32string decoded = Utf8ToU32(url.substr(i, length));
    const bool whole = decoded.size() == 1 && (decoded[0] != U'\uFFFD' || url.substr(i, length) == "\uFFFD");
    const char32_t c = whole ? decoded[0] : U'\uFFFD';
    if (c > U' ' && c <= U'~') {
      i += length;
      continue;
    }
    std::string what;
    if (!whole) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", lead);
      what = "בית שאינו תו " + Isolated(hex);
    } else if (c == U' ') {
      what = "רווח";
    } else if (c == U'\n' || c == U'\r') {
      what = "ירידת שורה";
    } else if (c < U' ' || (c >= U'\x7F' && c <= U'\xA0') || c == U'\xAD' ||
               (c >= U'\u0300' && c <= U'\u036F') || (c >= U'\u0591' && c <= U'\u05C7') ||
               (c >= U'\u2000' && c <= U'\u200F') || (c >= U'\u2028' && c <= U'\u202F') ||
               (c >= U'\u2060' && c <= U'\u206F') || c == U'\uFEFF') {
      // Spaces, controls, direction marks and points: nothing to see between quotes.
      char code[12];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
      what = "תו סמוי " + Isolated(code);
    } else {
      what = "את התו " + QuotedName(url.substr(i, length));
    }
    return what + " במקום ה-" + std::to_string(position);
  }
  return {};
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
  const std::string checkIt = "בדוק את הכתובת.";
  if (url.empty()) Refuse(url, "ריקה. כתוב את כתובת האתר.");
  if (const std::string forbidden = ForbiddenCharacter(url); !forbidden.empty())
    Refuse({}, "מכילה " + forbidden + ", ותו כזה אינו מותר בכתובת אינטרנט. " + checkIt);
  if (url.size() > kMaxAddressBytes)
    Refuse(std::string(url.substr(0, 60)) + "...",
           "ארוכה מדי (יותר מ-" + std::to_string(kMaxAddressBytes) + " תווים). " + checkIt);

  std::unique_ptr<CURLU, UrlDeleter> u(Curl().Url());
  if (!u) throw HttpError(HttpFailure::Transfer, "אין די זיכרון לקריאת הכתובת");
  const std::string text(url);
  if (Curl().UrlSet(u.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
    Refuse(url, "אינה כתובת אינטרנט תקינה. " + checkIt);

  WebAddress out;
  out.Scheme = LowerAscii(Part(u.get(), CURLUPART_SCHEME));
  out.Host = Part(u.get(), CURLUPART_HOST);
  if (out.Host.size() >= 2 && out.Host.front() == '[' && out.Host.back() == ']')
    out.Host = out.Host.substr(1, out.Host.size() - 2);
  out.Port = Part(u.get(), CURLUPART_PORT);
  out.Path = Part(u.get(), CURLUPART_PATH);
  if (out.Path.empty()) out.Path = "/";
  out.HasUser = Has(u.get(), CURLUPART_USER) || Has(u.get(), CURLUPART_PASSWORD);
  // An empty query or fragment ("…/site?", "…/site#") is one too: libcurl reports none.
  const size_t hash = url.find('#');
  out.HasQuery = Has(u.get(), CURLUPART_QUERY) || url.substr(0, hash).find('?') != std::string_view::npos;
  out.HasFragment = Has(u.get(), CURLUPART_FRAGMENT) || hash != std::string_view::npos;

  if (out.Host.empty()) Refuse(url, "אינה כתובת אינטרנט תקינה. " + checkIt);
  if (out.Scheme == "https") return out;
  if (out.Scheme == "http" && IsLoopbackHost(out.Host)) return out;
  Refuse(url, "אינה כתובת " + Isolated("https") + ". כתוב כתובת שמתחילה ב-" +
                  Isolated("https://") + ".");
}

}  // namespace tov
