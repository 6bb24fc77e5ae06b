#include "platform/http/http_get.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "platform/http/web_address.h"
#include "platform/text.h"

namespace tov {
namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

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
  Session() : easy_(curl_easy_init()), multi_(curl_multi_init()) {}
  ~Session() {
    if (added_) curl_multi_remove_handle(multi_, easy_);
    if (easy_) curl_easy_cleanup(easy_);
    if (multi_) curl_multi_cleanup(multi_);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  bool Ok() const { return easy_ != nullptr && multi_ != nullptr; }
  CURL* Easy() const { return easy_; }
  CURLM* Multi() const { return multi_; }
  bool Add() { return added_ = curl_multi_add_handle(multi_, easy_) == CURLM_OK; }

private:
  CURL* easy_;
  CURLM* multi_;
  bool added_ = false;
};

std::string Quoted(const std::string& url) { return "\"" + url + "\""; }

std::string Detail(CURLcode code, const char* errorBuffer) {
  return errorBuffer[0] != '\0' ? std::string(errorBuffer) : std::string(curl_easy_strerror(code));
}

}  // namespace

std::string HttpGet(const std::string& url, const std::string& userAgent,
                    const HttpOptions& options) {
  ParseWebAddress(url);  // throws for an address we may not ask
  InitCurlOnce();

  Transfer t;
  t.MaxBytes = options.MaxBytes;
  t.Cancelled = &options.Cancelled;
  if (t.StopAsked()) throw HttpError(HttpFailure::Cancelled, "הקריאה מהאתר בוטלה");

  Session s;
  if (!s.Ok()) throw HttpError(HttpFailure::Transfer, "אין די זיכרון לקריאה מהאתר");
  CURL* e = s.Easy();
  char errorBuffer[CURL_ERROR_SIZE] = {};
  // Zero means "no limit" to libcurl: never pass it.
  const long connectMs = std::max<long>(1, static_cast<long>(options.ConnectTimeout.count()));
  const long totalMs = std::max<long>(1, static_cast<long>(options.TotalTimeout.count()));

  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_USERAGENT, userAgent.c_str());
  curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, totalMs);
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.MaxBytes));
  curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // This machine is never reached through a proxy.
  curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnData);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorBuffer);

  if (!s.Add()) throw HttpError(HttpFailure::Transfer, "קריאת " + Quoted(url) + " לא התחילה");

  // Waits in short steps so that a cancel is seen within a tenth of a second even
  // while nothing arrives.
  CURLcode result = CURLE_OK;
  bool done = false;
  for (;;) {
    int running = 0;
    if (curl_multi_perform(s.Multi(), &running) != CURLM_OK) break;
    if (running == 0) break;
    if (t.StopAsked()) break;
    if (curl_multi_poll(s.Multi(), nullptr, 0, 100, nullptr) != CURLM_OK) break;
  }
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(s.Multi(), &left)) {
    if (msg->msg == CURLMSG_DONE && msg->easy_handle == e) {
      result = msg->data.result;
      done = true;
    }
  }
  long status = 0;
  curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);

  if (t.CancelSeen || result == CURLE_ABORTED_BY_CALLBACK)
    throw HttpError(HttpFailure::Cancelled, "הקריאה מהאתר בוטלה");
  if (t.TooLarge || result == CURLE_FILESIZE_EXCEEDED)
    throw HttpError(HttpFailure::TooLarge, "הדף " + Quoted(url) + " גדול מ-" + ByteSizeText(options.MaxBytes),
                    status);
  if (!done) throw HttpError(HttpFailure::Transfer, "קריאת " + Quoted(url) + " נקטעה");

  switch (result) {
    case CURLE_OK:
      break;
    case CURLE_HTTP_RETURNED_ERROR:
      break;  // the status check below
    case CURLE_OPERATION_TIMEDOUT:
      throw HttpError(HttpFailure::TimedOut,
                      "לא התקבלה תשובה מלאה מ-" + Quoted(url) + " בזמן שהוקצב (" +
                          Detail(result, errorBuffer) + ")");
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      throw HttpError(HttpFailure::CannotConnect,
                      "אין חיבור לשרת של " + Quoted(url) + " (" + Detail(result, errorBuffer) + ")");
    case CURLE_TOO_MANY_REDIRECTS:
      throw HttpError(HttpFailure::BadRedirect, "השרת הפנה את " + Quoted(url) + " שוב ושוב",
                      status);
    case CURLE_UNSUPPORTED_PROTOCOL:
      if (status >= 300 && status < 400)
        throw HttpError(HttpFailure::BadRedirect,
                        "השרת הפנה את " + Quoted(url) + " לכתובת שאינה https", status);
      throw HttpError(HttpFailure::BadAddress, "הכתובת " + Quoted(url) + " אינה נתמכת");
    default:
      throw HttpError(HttpFailure::Transfer,
                      "קריאת " + Quoted(url) + " נכשלה: " + Detail(result, errorBuffer), status);
  }
  if (status < 200 || status > 299)
    throw HttpError(HttpFailure::HttpStatus,
                    "השרת ענה בקוד " + std::to_string(status) + " על " + Quoted(url) +
                        "; הדף לא התקבל",
                    status);
  return std::move(t.Body);
}

}  // namespace tov
