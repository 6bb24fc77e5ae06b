#include "platform/http/http_get.h"

#include "platform/http/curl_library.h"


#include <algorithm>
#include <mutex>

#include "platform/http/web_address.h"
#include "platform/text.h"

namespace tov {
namespace {

struct Transfer {
  std::string Body;
  std::size_t MaxBytes = 0;
  const std::function<bool()>* Cancelled = nullptr;
  bool TooLarge = false;
  bool CancelSeen = false;

  bool StopAsked() {
    if (!CancelSeen && Cancelled != nullptr && *Cancelled && (*Cancelled)()) CancelSeen = true;
    return CancelSeen;
  }
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  if (t->StopAsked()) return 0;
  if (n > t->MaxBytes - t->Body.size()) {  // Body never grows past MaxBytes
    t->TooLarge = true;
    return 0;
  }
  t->Body.append(data, n);
  return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->StopAsked() ? 1 : 0;
}

// The easy handle inside its multi handle, released in the right order.
class Session {
public:
  Session() : easy_(Curl().EasyInit()), multi_(Curl().MultiInit()) {}
  ~Session() {
    if (added_) Curl().MultiRemoveHandle(multi_, easy_);
    if (easy_) Curl().EasyCleanup(easy_);
    if (multi_) Curl().MultiCleanup(multi_);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  bool Ok() const { return easy_ != nullptr && multi_ != nullptr; }
  CURL* Easy() const { return easy_; }
  CURLM* Multi() const { return multi_; }
  bool Add() { return added_ = Curl().MultiAddHandle(multi_, easy_) == CURLM_OK; }

private:
  CURL* easy_;
  CURLM* multi_;
  bool added_ = false;
};

HttpFailureFacts FactsOf(HttpFailure kind, const std::string& url, long status = 0) {
  HttpFailureFacts facts;
  facts.Failure = kind;
  facts.Url = url;
  facts.Status = status;
  return facts;
}

std::string Detail(CURLcode code, const char* errorBuffer) {
  return errorBuffer[0] != '\0' ? std::string(errorBuffer) : std::string(Curl().EasyStrerror(code));
}

std::string StatusSentence(long status, const std::string& page) {
  const std::string code = " (קוד " + std::to_string(status) + ")";
  if (status == 404 || status == 410)
    return page + " לא נמצא באתר" + code + ". בדוק את כתובת האתר.";
  if (status >= 400 && status < 500)
    return "האתר סירב למסור את " + page + code + ". בדוק את כתובת האתר.";
  if (status >= 500 && status < 600)
    return "באתר אירעה תקלה, ו" + page + " לא התקבל" + code + ". נסה שוב מאוחר יותר.";
  return "האתר ענה על " + page + " בלי לשלוח אותו" + code + ". בדוק את כתובת האתר.";
}

}  // namespace

std::string HttpFailureMessage(const HttpFailureFacts& f) {
  const std::string page = "הדף " + Isolated(f.Url);
  const std::string https = Isolated("https");
  std::string text;
  switch (f.Failure) {
    case HttpFailure::BadAddress:
      text = "התוכנה אינה יכולה לבקש את " + page + ". בדוק את כתובת האתר.";
      break;
    case HttpFailure::CannotConnect:
      text = "לא ניתן להתחבר לאתר כדי לקרוא את " + page +
             ". בדוק את החיבור לאינטרנט ואת כתובת האתר, ונסה שוב.";
      break;
    case HttpFailure::TimedOut:
      text = "האתר לא מסר את " + page +
             " בזמן שהוקצב. בדוק את החיבור לאינטרנט ונסה שוב מאוחר יותר.";
      break;
    case HttpFailure::HttpStatus:
      text = StatusSentence(f.Status, page);
      break;
    case HttpFailure::TooLarge:
      text = page + " גדול מ-" + ByteSizeText(f.MaxBytes) +
             ", יותר מכל דף זמנים, ולא נקרא. בדוק את כתובת האתר.";
      break;
    case HttpFailure::BadRedirect:
      text = "האתר הפנה את " + page + " לכתובת שאינה מאובטחת (אינה " + https +
             "), והתוכנה לא עברה אליה. בדוק את כתובת האתר.";
      break;
    case HttpFailure::RedirectLoop:
      text = "האתר הפנה את " + page +
             " מכתובת לכתובת שוב ושוב, והדף לא התקבל. בדוק את כתובת האתר ונסה שוב מאוחר יותר.";
      break;
    case HttpFailure::Secure:
      text = "החיבור המאובטח לאתר נכשל, ו" + page +
             " לא נקרא. בדוק שהכתובת נכונה ושהיא של אתר מאובטח (" + https + "), ונסה שוב.";
      break;
    case HttpFailure::Cancelled:
      text = "הקריאה מהאתר בוטלה.";
      break;
    case HttpFailure::BadEncoding:
      text = page + " הגיע מהאתר דחוס בצורה שהתוכנה אינה יכולה לפתוח, או פגום. נסה שוב מאוחר יותר.";
      break;
    case HttpFailure::Transfer:
      text = "הקריאה של " + page +
             " מהאתר נקטעה. בדוק את החיבור לאינטרנט ונסה שוב מאוחר יותר.";
      break;
  }
  if (!f.LibraryWords.empty()) text += " (" + Isolated(f.LibraryWords) + ")";
  return text;
}

std::string HttpGet(const std::string& url, const std::string& userAgent,
                    const HttpOptions& options) {
  ParseWebAddress(url);  // throws for an address we may not ask
  const CurlLibrary& curl = Curl();

  Transfer t;
  t.MaxBytes = options.MaxBytes;
  t.Cancelled = &options.Cancelled;
  if (t.StopAsked()) throw HttpError(FactsOf(HttpFailure::Cancelled, url));

  Session s;
  if (!s.Ok())
    throw HttpError(HttpFailure::Transfer, "אין די זיכרון לקריאה מהאתר. סגור תוכנות אחרות ונסה שוב.");
  CURL* e = s.Easy();
  char errorBuffer[CURL_ERROR_SIZE] = {};
  // Zero means "no limit" to libcurl: never pass it.
  const long connectMs = std::max<long>(1, static_cast<long>(options.ConnectTimeout.count()));
  const long totalMs = std::max<long>(1, static_cast<long>(options.TotalTimeout.count()));

  curl.EasySetopt(e, CURLOPT_URL, url.c_str());
  curl.EasySetopt(e, CURLOPT_USERAGENT, userAgent.c_str());
  curl.EasySetopt(e, CURLOPT_HTTPGET, 1L);
  curl.EasySetopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.EasySetopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl.EasySetopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl.EasySetopt(e, CURLOPT_MAXREDIRS, 5L);
  curl.EasySetopt(e, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
  curl.EasySetopt(e, CURLOPT_TIMEOUT_MS, totalMs);
  curl.EasySetopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.MaxBytes));
  curl.EasySetopt(e, CURLOPT_FAILONERROR, 1L);
  // Asked for as it is; a compressed page that comes all the same is unpacked
  // (any value turns libcurl's unpacking on, this one asks for none).
  curl.EasySetopt(e, CURLOPT_ACCEPT_ENCODING, "identity");
  curl.EasySetopt(e, CURLOPT_NOSIGNAL, 1L);
  // This machine is never reached through a proxy.
  curl.EasySetopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl.EasySetopt(e, CURLOPT_WRITEFUNCTION, OnData);
  curl.EasySetopt(e, CURLOPT_WRITEDATA, &t);
  curl.EasySetopt(e, CURLOPT_NOPROGRESS, 0L);
  curl.EasySetopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl.EasySetopt(e, CURLOPT_XFERINFODATA, &t);
  curl.EasySetopt(e, CURLOPT_ERRORBUFFER, errorBuffer);

  if (!s.Add()) throw HttpError(FactsOf(HttpFailure::Transfer, url));

  // Waits in short steps so that a cancel is seen within a tenth of a second even
  // while nothing arrives.
  CURLcode result = CURLE_OK;
  bool done = false;
  for (;;) {
    int running = 0;
    if (curl.MultiPerform(s.Multi(), &running) != CURLM_OK) break;
    if (running == 0) break;
    if (t.StopAsked()) break;
    if (curl.MultiPoll(s.Multi(), nullptr, 0, 100, nullptr) != CURLM_OK) break;
  }
  int left = 0;
  while (CURLMsg* msg = curl.MultiInfoRead(s.Multi(), &left)) {
    if (msg->msg == CURLMSG_DONE && msg->easy_handle == e) {
      result = msg->data.result;
      done = true;
    }
  }
  long status = 0;
  curl.EasyGetinfo(e, CURLINFO_RESPONSE_CODE, &status);

  auto failure = [&](HttpFailure kind, bool withWords = true) {
    HttpFailureFacts facts = FactsOf(kind, url, status);
    if (kind == HttpFailure::TooLarge) facts.MaxBytes = options.MaxBytes;
    if (withWords) facts.LibraryWords = Detail(result, errorBuffer);
    return HttpError(facts);
  };
  if (t.CancelSeen || result == CURLE_ABORTED_BY_CALLBACK) throw failure(HttpFailure::Cancelled, false);
  if (t.TooLarge || result == CURLE_FILESIZE_EXCEEDED) throw failure(HttpFailure::TooLarge, false);
  if (!done) throw failure(HttpFailure::Transfer, false);

  switch (result) {
    case CURLE_OK:
    case CURLE_HTTP_RETURNED_ERROR:
      break;  // the status check below
    case CURLE_OPERATION_TIMEDOUT:
      throw failure(HttpFailure::TimedOut);
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      throw failure(HttpFailure::CannotConnect);
    case CURLE_BAD_CONTENT_ENCODING:
      throw failure(HttpFailure::BadEncoding);
    case CURLE_TOO_MANY_REDIRECTS:
      throw failure(HttpFailure::RedirectLoop, false);
    case CURLE_UNSUPPORTED_PROTOCOL:
      throw failure(status >= 300 && status < 400 ? HttpFailure::BadRedirect : HttpFailure::BadAddress,
                    false);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_ISSUER_ERROR:
      throw failure(HttpFailure::Secure);
    default:
      throw failure(HttpFailure::Transfer);
  }
  if (status < 200 || status > 299) throw failure(HttpFailure::HttpStatus, false);
  // libcurl lets a packed body that unpacks to nothing pass as an empty page:
  // bytes came, and none of them was a page.
  curl_off_t received = 0;
  curl.EasyGetinfo(e, CURLINFO_SIZE_DOWNLOAD_T, &received);
  if (received > 0 && t.Body.empty()) throw failure(HttpFailure::BadEncoding, false);
  return std::move(t.Body);
}

}  // namespace tov
