#include "platform/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

namespace tov {
namespace {

[[noreturn]] void Fail(const std::string& path, int err) {
  throw FileCreateError("Cannot create file \"" + path + "\". " + std::strerror(err));
}

constexpr const char* kTempPrefix = ".~tov";
constexpr const char* kTempSuffix = ".tmp";

std::string FolderOf(const std::string& path) {
  return path.substr(0, path.rfind('/') + 1);  // "" for a bare name
}

// The file a save of `path` replaces: the end of its chain of symbolic links,
// so that saving through a link updates the file it points to.
std::string SaveTarget(const std::string& path) {
  std::string target = path;
  for (int depth = 0; depth < 40; ++depth) {
    char buf[PATH_MAX];
    const ssize_t n = ::readlink(target.c_str(), buf, sizeof buf - 1);
    if (n < 0) return target;  // not a link (or not there yet)
    std::string next(buf, static_cast<size_t>(n));
    target = next.front() == '/' ? next : FolderOf(target) + next;
  }
  errno = ELOOP;
  return {};
}

// Opens a fresh temporary file in the folder of `path`, with the permissions of the file it
// will replace (the umask's for a new one). Its name is short, so that a target name of the
// longest length the folder allows still works.
int OpenTemporary(const std::string& path, std::string& tmpName) {
  static unsigned counter = 0;
  const std::string folder = FolderOf(path);
  struct stat existing {};
  const bool keepMode = ::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  for (int attempt = 0; attempt < 100; ++attempt) {
    tmpName = folder + kTempPrefix + std::to_string(getpid()) + "-" + std::to_string(++counter) +
              kTempSuffix;
    int fd = ::open(tmpName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 && keepMode) (void)::fchmod(fd, existing.st_mode & 07777);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Makes the finished temporary file the file at `path`, and the rename itself durable;
// removes the temporary file on failure.
void CommitTemporary(const std::string& tmpName, const std::string& path) {
  int fd = ::open(tmpName.c_str(), O_RDONLY | O_CLOEXEC);
  int err = fd < 0 ? errno : (::fsync(fd) == 0 ? 0 : errno);
  if (fd >= 0) ::close(fd);
  if (err == 0 && std::rename(tmpName.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(tmpName.c_str());
    Fail(path, err);
  }
  const std::string folder = FolderOf(path);
  int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    (void)::fsync(dir);
    ::close(dir);
  }
}

// Resolves the target, opens the temporary file and, once `fill` has written and
// closed it (removing it on failure), commits it.
template <class Fill>
void WriteThroughTemporary(const std::string& givenPath, Fill fill) {
  if (givenPath.empty()) Fail(givenPath, ENOENT);
  const std::string path = SaveTarget(givenPath);
  if (path.empty()) Fail(givenPath, errno);
  std::string tmpName;
  const int fd = OpenTemporary(path, tmpName);
  if (fd < 0) Fail(path, errno);
  fill(fd, tmpName, path);
  CommitTemporary(tmpName, path);
}

}  // namespace

void WriteFileAtomicallyWith(const std::string& givenPath,
                             const std::function<void(const std::string& tempPath)>& write) {
  WriteThroughTemporary(givenPath, [&](int fd, const std::string& tmpName, const std::string&) {
    ::close(fd);
    try {
      write(tmpName);
    } catch (...) {
      ::unlink(tmpName.c_str());
      throw;
    }
  });
}

void WriteFileAtomically(const std::string& givenPath, std::string_view bytes) {
  WriteThroughTemporary(givenPath, [&](int fd, const std::string& tmpName, const std::string& path) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    int err = 0;
    while (left > 0 && err == 0) {
      const ssize_t n = ::write(fd, p, left);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        err = n < 0 ? errno : EIO;
        break;
      }
      p += n;
      left -= static_cast<size_t>(n);
    }
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) {
      ::unlink(tmpName.c_str());
      Fail(path, err);
    }
  });
}

int RemoveLeftoverTemporaries(const std::string& folder) {
  namespace fs = std::filesystem;
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const size_t prefix = std::strlen(kTempPrefix), suffix = std::strlen(kTempSuffix);
    if (name.size() <= prefix + suffix || name.compare(0, prefix, kTempPrefix) != 0 ||
        name.compare(name.size() - suffix, suffix, kTempSuffix) != 0)
      continue;
    // .~tov<pid>-<n>.tmp: another running copy of the program may still be writing it.
    const std::string middle = name.substr(prefix, name.size() - prefix - suffix);
    const size_t dash = middle.find('-');
    if (dash == 0 || dash == std::string::npos || dash + 1 == middle.size() ||
        middle.find_first_not_of("0123456789-") != std::string::npos ||
        middle.find('-', dash + 1) != std::string::npos)
      continue;
    const long pid = std::strtol(middle.substr(0, dash).c_str(), nullptr, 10);
    if (pid <= 0 || pid > INT_MAX) continue;
    if (pid == getpid()) continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) continue;  // still running
    if (fs::is_regular_file(it->path(), ec) && fs::remove(it->path(), ec)) ++removed;
  }
  return removed;
}

}  // namespace tov
