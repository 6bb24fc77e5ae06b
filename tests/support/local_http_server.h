#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests: one thread, one connection at a
// time, each answered by the test's own handler and then closed.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace tov {

struct HttpReply {
  HttpReply() = default;
  HttpReply(int status, std::string body, std::string location = {})
      : Status(status), Body(std::move(body)), Location(std::move(location)) {}

  int Status = 200;
  std::string Body;
  std::string Location;                // sent as a Location header when not empty
  std::chrono::milliseconds Delay{0};  // waited before anything is sent
  bool SendLength = true;              // false: the body ends when the connection closes
  size_t MissingBytes = 0;             // the length sent claims this many bytes more than come
  std::string ContentEncoding;         // sent as a Content-Encoding header when not empty
};

// A body packed as a server packs it: gzip, zlib's deflate ("deflate" as the
// standard has it), or bare deflate (as some servers send "deflate").
enum class Packing { Gzip, Zlib, BareDeflate };
std::string Packed(std::string_view body, Packing packing);
// A page (200) sent with that Content-Encoding ("" for none).
HttpReply EncodedReply(std::string body, std::string encoding);

struct HttpRequestSeen {
  std::string Target;     // path and query, as sent
  std::string UserAgent;  // "" when none was sent
  std::string AcceptEncoding;  // "" when none was sent
};

class LocalHttpServer {
public:
  using Handler = std::function<HttpReply(const HttpRequestSeen&)>;

  // Listens on a free port of 127.0.0.1 at once; throws std::runtime_error when it cannot.
  explicit LocalHttpServer(Handler handler);
  ~LocalHttpServer();  // stops at once, also in the middle of a Delay
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // Answers every connection at once, before its request has arrived (as a plain
  // server answers a secure handshake).
  void AnswerBeforeReading() { answerAtOnce_ = true; }

  uint16_t Port() const { return port_; }
  std::string BaseAddress() const;  // "http://127.0.0.1:<port>"
  std::vector<HttpRequestSeen> Requests() const;

  // A port of 127.0.0.1 that nothing listens on (bound once, then released).
  static uint16_t ClosedPort();

private:
  void Run();
  void Serve(int fd);

  Handler handler_;
  int listenFd_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<bool> answerAtOnce_{false};
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<HttpRequestSeen> requests_;
  std::thread thread_;
};

}  // namespace tov
