#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "platform/leftover_temporaries.h"
#include "platform/text.h"

namespace tov {
namespace {

[[noreturn]] void Fail(const std::string& path, int err) { throw FileCreateError(CannotSaveText(path, err)); }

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

// Writes all the bytes and closes the descriptor; 0 or the error.
int WriteAndClose(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  int err = 0;
  while (left > 0) {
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
  return err;
}

}  // namespace

TemporaryFile::TemporaryFile(const std::string& path, Naming naming) {
  if (path.empty()) Fail(path, ENOENT);
  target_ = SaveTarget(path);
  if (target_.empty()) Fail(path, errno);
  folder_ = FolderOf(target_);
  struct stat existing {};
  keepMode_ = ::stat(target_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  mode_ = existing.st_mode & 07777;
  if (naming == Naming::UnnamedWherePossible) {
    fd_ = ::open(folder_.empty() ? "." : folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      // Writers that take a name open it through /proc, as Commit links it in.
      name_ = "/proc/self/fd/" + std::to_string(fd_);
      if (::access(name_.c_str(), W_OK) == 0) {
        unnamed_ = true;
        (void)::flock(fd_, LOCK_EX);  // for the instant it has a name in Commit
      } else {
        ::close(fd_);
        fd_ = -1;
      }
    }
  }
  if (!unnamed_) {
    fd_ = CreateTemporaryFile(folder_, name_, O_WRONLY);
    if (fd_ < 0) {
      const int err = errno;
      done_ = true;  // nothing to remove
      Fail(target_, err);
    }
  }
  // Unreadable to others from the start when the replaced file is; writable to the owner until
  // Commit, for writers that open the file by its name.
  if (keepMode_) (void)::fchmod(fd_, mode_ | S_IWUSR);
}

TemporaryFile::~TemporaryFile() {
  if (!done_ && !unnamed_) ::unlink(name_.c_str());
  if (fd_ >= 0) ::close(fd_);
}

int TemporaryFile::TakeDescriptor() {
  if (taken_ || fd_ < 0) return -1;
  taken_ = true;
  return ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
}

void TemporaryFile::Commit() {
  if (done_) throw std::logic_error("temporary file committed twice");
  done_ = true;
  int err = ::fsync(fd_) == 0 ? 0 : errno;
  if (err == 0 && keepMode_) (void)::fchmod(fd_, mode_);
  // An unnamed file is linked in under a name of the pattern, then renamed over the target.
  std::string named = unnamed_ ? std::string() : name_;
  if (err == 0 && unnamed_) {
    for (int attempt = 0; attempt < 100 && named.empty(); ++attempt) {
      std::string name = NewTemporaryName(folder_);
      if (::linkat(AT_FDCWD, name_.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        named = std::move(name);
      else if (errno != EEXIST)
        break;
    }
    if (named.empty()) err = errno;
  }
  if (err == 0 && std::rename(named.c_str(), target_.c_str()) != 0) err = errno;
  if (err != 0) {
    if (!named.empty()) ::unlink(named.c_str());
    ::close(fd_);
    fd_ = -1;
    Fail(target_, err);
  }
  // The rename itself made durable.
  const int dir = ::open(folder_.empty() ? "." : folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    (void)::fsync(dir);
    ::close(dir);
  }
  ::close(fd_);
  fd_ = -1;
}

void WriteFileAtomicallyWith(const std::string& path,
                             const std::function<void(const std::string& tempPath)>& write) {
  TemporaryFile temp(path);
  write(temp.Name());
  temp.Commit();
}

int WhyNoRoomFor(const std::string& path, uint64_t bytes) {
  try {
    TemporaryFile probe(path);
    const int fd = probe.TakeDescriptor();
    // Where the file system cannot reserve room, the C library writes it out.
    const int err = bytes > 0 ? ::posix_fallocate(fd, 0, static_cast<off_t>(std::min<uint64_t>(bytes, INT64_MAX))) : 0;
    ::close(fd);
    return IsWriteFailure(err) ? err : 0;
  } catch (const FileCreateError&) {
    return 0;
  }
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  TemporaryFile temp(path);
  const int err = WriteAndClose(temp.TakeDescriptor(), bytes);
  if (err != 0) Fail(temp.Target(), err);
  temp.Commit();
}

namespace {

// Up to maxBytes bytes from the start of a regular file; with `whole`, a larger file is an
// error instead.
std::string ReadRegularFile(const std::filesystem::path& path, size_t maxBytes, bool whole) {
  auto fail = [&](const std::string& why) {
    throw FileReadError("לא ניתן לקרוא את הקובץ " + QuotedName(path.string()) + ": " + why);
  };
  auto failed = [&](int err) {
    const char* what = err == ENOENT ? "הוא אינו קיים" : err == EACCES || err == EPERM ? "אין הרשאה לקרוא אותו"
                                                                                      : "הקריאה נכשלה";
    fail(std::string(what) + " (" + std::strerror(err) + ")");
  };
  // Without O_NONBLOCK a FIFO in the file's place would hold the program at the open.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) failed(errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    fail("זה אינו קובץ רגיל אלא תיקייה או התקן");
  }
  auto tooLarge = [&] {
    ::close(fd);
    fail("הוא גדול מ-" + ByteSizeText(maxBytes) + ", ואינו הקובץ המבוקש");
  };
  if (whole && static_cast<uintmax_t>(st.st_size) > maxBytes) tooLarge();
  std::string bytes;
  bytes.reserve(static_cast<size_t>(std::min<uintmax_t>(st.st_size, maxBytes)));
  char buf[65536];
  for (;;) {
    const size_t want = whole ? sizeof buf : std::min(sizeof buf, maxBytes - bytes.size());
    if (want == 0) break;
    ssize_t n = ::read(fd, buf, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int err = errno;
      ::close(fd);
      failed(err);
    }
    if (n == 0) break;
    if (bytes.size() + static_cast<size_t>(n) > maxBytes) tooLarge();  // grew while read
    bytes.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path, size_t maxBytes) {
  return ReadRegularFile(path, maxBytes, true);
}

std::string ReadFileStart(const std::filesystem::path& path, size_t maxBytes) {
  return ReadRegularFile(path, maxBytes, false);
}

}  // namespace tov
