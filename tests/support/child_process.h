#pragma once
// Runs a test's body in a child process, for what must not touch the test's
// own process: a mount namespace, a limit on file sizes. What the body
// returns comes back as text.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <functional>
#include <string>

namespace tov {

// What `body` returned in a child process; "(the child ended without an
// answer)" when it died first.
inline std::string InChildProcess(const std::function<std::string()>& body) {
  int pipe[2];
  if (::pipe(pipe) != 0) return "(no pipe)";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipe[0]);
    std::string reply;
    try {
      reply = body();
    } catch (const std::exception& e) {
      reply = std::string("unexpected error: ") + e.what();
    }
    for (size_t at = 0; at < reply.size();) {
      const ssize_t n = ::write(pipe[1], reply.data() + at, reply.size() - at);
      if (n <= 0) break;
      at += static_cast<size_t>(n);
    }
    _exit(0);
  }
  ::close(pipe[1]);
  std::string reply;
  char buf[4096];
  for (ssize_t n; (n = ::read(pipe[0], buf, sizeof buf)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    reply.append(buf, static_cast<size_t>(n));
  }
  ::close(pipe[0]);
  if (pid > 0) ::waitpid(pid, nullptr, 0);
  return reply.empty() ? "(the child ended without an answer)" : reply;
}

}  // namespace tov
