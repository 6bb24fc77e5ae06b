#include "support/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace tov {
namespace {

int BoundLoopbackSocket(uint16_t& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
  int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    int err = errno;
    ::close(fd);
    throw std::runtime_error(std::string("bind: ") + std::strerror(err));
  }
  port = ntohs(addr.sin_port);
  return fd;
}

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

void SendAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the client went away: nothing more to say
    done += static_cast<size_t>(n);
  }
}

std::string HeaderValue(const std::string& head, const std::string& name) {
  // Header names are matched without regard to case.
  std::string lower;
  for (char c : head) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
  const std::string key = "\r\n" + name + ":";
  size_t p = lower.find(key);
  if (p == std::string::npos) return {};
  p += key.size();
  size_t end = head.find("\r\n", p);
  std::string value = head.substr(p, end - p);
  while (!value.empty() && value.front() == ' ') value.erase(0, 1);
  return value;
}

}  // namespace

std::string Packed(std::string_view body, Packing packing) {
  z_stream z{};
  const int windowBits = packing == Packing::Gzip ? 31 : packing == Packing::Zlib ? 15 : -15;
  if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflateInit2");
  std::string out(deflateBound(&z, static_cast<uLong>(body.size())) + 32, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
  z.avail_in = static_cast<uInt>(body.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  if (result != Z_STREAM_END) throw std::runtime_error("deflate");
  return out;
}

HttpReply EncodedReply(std::string body, std::string encoding) {
  HttpReply reply{200, std::move(body)};
  reply.ContentEncoding = std::move(encoding);
  return reply;
}

LocalHttpServer::LocalHttpServer(Handler handler) : handler_(std::move(handler)) {
  listenFd_ = BoundLoopbackSocket(port_);
  if (::listen(listenFd_, 16) != 0) {
    int err = errno;
    ::close(listenFd_);
    throw std::runtime_error(std::string("listen: ") + std::strerror(err));
  }
  thread_ = std::thread([this] { Run(); });
}

LocalHttpServer::~LocalHttpServer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
  ::close(listenFd_);
}

std::string LocalHttpServer::BaseAddress() const {
  return "http://127.0.0.1:" + std::to_string(port_);
}

std::vector<HttpRequestSeen> LocalHttpServer::Requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

uint16_t LocalHttpServer::ClosedPort() {
  uint16_t port = 0;
  ::close(BoundLoopbackSocket(port));
  return port;
}

void LocalHttpServer::Run() {
  while (!stop_) {
    pollfd p{listenFd_, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    Serve(fd);
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
  }
}

void LocalHttpServer::Serve(int fd) {
  timeval tv{2, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  std::string head;
  char buf[4096];
  while (!answerAtOnce_ && head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return;
    head.append(buf, static_cast<size_t>(n));
  }
  HttpRequestSeen seen;
  const size_t sp1 = head.find(' ');
  const size_t sp2 = sp1 == std::string::npos ? sp1 : head.find(' ', sp1 + 1);
  if (sp2 != std::string::npos) seen.Target = head.substr(sp1 + 1, sp2 - sp1 - 1);
  seen.UserAgent = HeaderValue(head, "user-agent");
  seen.AcceptEncoding = HeaderValue(head, "accept-encoding");
  {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(seen);
  }
  const HttpReply reply = handler_(seen);
  if (reply.Delay.count() > 0) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (wake_.wait_for(lock, reply.Delay, [this] { return stop_.load(); })) return;
  }
  std::string out = "HTTP/1.1 " + std::to_string(reply.Status) + " " + Reason(reply.Status) +
                    "\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n";
  if (!reply.Location.empty()) out += "Location: " + reply.Location + "\r\n";
  if (!reply.ContentEncoding.empty()) out += "Content-Encoding: " + reply.ContentEncoding + "\r\n";
  if (reply.SendLength) out += "Content-Length: " + std::to_string(reply.Body.size() + reply.MissingBytes) + "\r\n";
  out += "\r\n";
  SendAll(fd, out + reply.Body);
}

}  // namespace tov
