#pragma once
// One HTTP GET with limits: time-outs, a size cap, a status check and a way to
// stop it from outside. Every failure is an HttpError with a message for the user
// in Hebrew (what failed, what to do, libcurl's own words after it in parentheses);
// an answer that is not a whole 2xx page is never returned as a page.
#include <chrono>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>

namespace tov {

enum class HttpFailure {
  BadAddress,     // not an address we may ask (scheme, host, malformed)
  CannotConnect,  // no such host, refused, no route
  TimedOut,       // connecting or the whole transfer took too long
  HttpStatus,     // the server answered with a status other than 2xx
  TooLarge,       // the page is larger than the cap
  BadRedirect,    // a redirect to another scheme than https
  RedirectLoop,   // more redirects than allowed
  Secure,         // the secure (TLS) connection failed: no https there, a bad certificate
  Cancelled,      // the caller's cancel check said stop
  BadEncoding,    // the page came packed in a form libcurl cannot undo, or broken
  Transfer,       // anything else (a broken connection, ...)
};

// What is known of a failed request, from which its message is made.
struct HttpFailureFacts {
  HttpFailure Failure = HttpFailure::Transfer;
  std::string Url;
  long Status = 0;           // the HTTP status when one arrived
  std::size_t MaxBytes = 0;  // the size cap (TooLarge)
  std::string LibraryWords;  // libcurl's own words; "" when it gave none
};

// The user's message of a failure: what failed and what to do (check the address,
// check the connection, try again later), then the library's words in parentheses.
// The address and the library's words are set in as left-to-right isolates.
std::string HttpFailureMessage(const HttpFailureFacts& facts);

class HttpError : public std::runtime_error {
public:
  HttpError(HttpFailure failure, const std::string& message, long status = 0)
      : std::runtime_error(message), failure_(failure), status_(status) {}
  explicit HttpError(const HttpFailureFacts& facts)
      : HttpError(facts.Failure, HttpFailureMessage(facts), facts.Status) {}
  HttpFailure Failure() const { return failure_; }
  long Status() const { return status_; }  // the HTTP status when one arrived, else 0

private:
  HttpFailure failure_;
  long status_;
};

struct HttpOptions {
  std::chrono::milliseconds ConnectTimeout{15000};
  std::chrono::milliseconds TotalTimeout{60000};
  std::size_t MaxBytes = 8u << 20;
  // Polled on the fetching thread about ten times a second while it waits and
  // whenever data arrives; true stops the transfer (HttpFailure::Cancelled).
  // Must be safe to call from that thread (e.g. read a std::atomic<bool>).
  std::function<bool()> Cancelled;
};

// The body of a 2xx answer to a GET of `url` (ParseWebAddress rules), sent with the
// given User-Agent. The page is asked for uncompressed; one that comes compressed
// all the same (gzip, deflate, and what else libcurl can undo) is unpacked, and
// MaxBytes counts what it unpacks to. Redirects are followed only to https
// addresses, at most five.
// Blocks until done; safe to call from any thread, several at once.
std::string HttpGet(const std::string& url, const std::string& userAgent,
                    const HttpOptions& options = {});

}  // namespace tov
