#include "platform/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

namespace tov {
namespace {

[[noreturn]] void Fail(const std::string& path, int err) {
  throw FileCreateError("Cannot create file \"" + path + "\". " + std::strerror(err));
}

// Opens a fresh temporary file in the folder of `path`; the mode follows the umask. Its name
// is short, so that a target name of the longest length the folder allows still works.
int OpenTemporary(const std::string& path, std::string& tmpName) {
  static unsigned counter = 0;
  const std::string folder = path.substr(0, path.rfind('/') + 1);  // "" for a bare name
  for (int attempt = 0; attempt < 100; ++attempt) {
    tmpName = folder + ".~tov" + std::to_string(getpid()) + "-" + std::to_string(++counter) + ".tmp";
    int fd = ::open(tmpName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Makes the finished temporary file the file at `path`; removes it on failure.
void CommitTemporary(const std::string& tmpName, const std::string& path) {
  int fd = ::open(tmpName.c_str(), O_RDONLY | O_CLOEXEC);
  int err = fd < 0 ? errno : (::fsync(fd) == 0 ? 0 : errno);
  if (fd >= 0) ::close(fd);
  if (err == 0 && std::rename(tmpName.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(tmpName.c_str());
    Fail(path, err);
  }
}

}  // namespace

void WriteFileAtomicallyWith(const std::string& path,
                             const std::function<void(const std::string& tempPath)>& write) {
  if (path.empty()) Fail(path, ENOENT);
  std::string tmpName;
  int fd = OpenTemporary(path, tmpName);
  if (fd < 0) Fail(path, errno);
  ::close(fd);
  try {
    write(tmpName);
  } catch (...) {
    ::unlink(tmpName.c_str());
    throw;
  }
  CommitTemporary(tmpName, path);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty()) Fail(path, ENOENT);
  std::string tmpName;
  int fd = OpenTemporary(path, tmpName);
  if (fd < 0) Fail(path, errno);

  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      int err = n < 0 ? errno : EIO;
      ::close(fd);
      ::unlink(tmpName.c_str());
      Fail(path, err);
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(tmpName.c_str());
    Fail(path, err);
  }
  CommitTemporary(tmpName, path);
}

}  // namespace tov
