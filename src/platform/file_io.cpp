#include "platform/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

#include "platform/text.h"

namespace tov {
namespace {

// What a failed save of a file means to the user, and what to do about it.
struct SaveFailure {
  int err;
  const char* what;
  const char* todo;
};
constexpr SaveFailure kSaveFailures[] = {
    {ENOENT, "התיקייה אינה קיימת", "יש לבחור תיקייה קיימת"},
    {ENOTDIR, "חלק מהנתיב אינו תיקייה", "יש לבחור תיקייה אחרת"},
    {EACCES, "אין הרשאה לכתוב בתיקייה", "יש לבחור תיקייה אחרת או לבדוק את ההרשאות"},
    {EPERM, "אין הרשאה לכתוב בתיקייה", "יש לבחור תיקייה אחרת או לבדוק את ההרשאות"},
    {EROFS, "הכונן מוגן מפני כתיבה", "יש לשמור בכונן אחר"},
    {ENOSPC, "אין מקום פנוי בכונן", "יש לפנות מקום או לשמור בכונן אחר"},
    {EDQUOT, "נגמרה המכסה בכונן", "יש לפנות מקום או לשמור בכונן אחר"},
    {EISDIR, "בשם זה יש תיקייה", "יש לבחור שם אחר"},
    {ENAMETOOLONG, "השם ארוך מדי", "יש לבחור שם קצר יותר"},
};

[[noreturn]] void Fail(const std::string& path, int err) {
  std::string text = "לא ניתן לשמור את הקובץ " + QuotedName(path);
  const SaveFailure* known = nullptr;
  for (const SaveFailure& f : kSaveFailures)
    if (f.err == err) known = &f;
  if (known != nullptr)
    text += ": " + std::string(known->what) + ". " + known->todo;
  else
    text += ". יש לנסות שוב או לשמור בתיקייה אחרת";
  throw FileCreateError(text + " (" + std::strerror(err) + ")");
}

// Temporary files are named .~tov<pid>-<n>.tmp.
constexpr std::string_view kTempPrefix = ".~tov";
constexpr std::string_view kTempSuffix = ".tmp";

std::string TemporaryName(const std::string& folder, unsigned n) {
  return folder + std::string(kTempPrefix) + std::to_string(getpid()) + "-" + std::to_string(n) +
         std::string(kTempSuffix);
}

// The process whose temporary file has this name; 0 for a name not of the pattern.
pid_t OwnerOfTemporary(std::string_view name) {
  if (name.size() <= kTempPrefix.size() + kTempSuffix.size() || !name.starts_with(kTempPrefix) ||
      !name.ends_with(kTempSuffix))
    return 0;
  name.remove_prefix(kTempPrefix.size());
  name.remove_suffix(kTempSuffix.size());
  const char* end = name.data() + name.size();
  unsigned long pid = 0;
  const auto [dash, ec] = std::from_chars(name.data(), end, pid);
  if (ec != std::errc() || dash == end || *dash != '-') return 0;
  const std::string_view counter(dash + 1, static_cast<size_t>(end - dash - 1));
  if (counter.empty() || counter.find_first_not_of("0123456789") != std::string_view::npos)
    return 0;
  return pid > 0 && pid <= INT_MAX ? static_cast<pid_t>(pid) : 0;
}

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

TemporaryFile::TemporaryFile(const std::string& path) {
  if (path.empty()) Fail(path, ENOENT);
  target_ = SaveTarget(path);
  if (target_.empty()) Fail(path, errno);
  static std::atomic<unsigned> counter = 0;
  const std::string folder = FolderOf(target_);
  struct stat existing {};
  const bool keepMode = ::stat(target_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name_ = TemporaryName(folder, ++counter);
    fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      if (keepMode) (void)::fchmod(fd_, existing.st_mode & 07777);
      return;
    }
    if (errno != EEXIST) break;
  }
  const int err = errno;
  done_ = true;  // nothing to remove
  Fail(target_, err);
}

TemporaryFile::~TemporaryFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!done_) ::unlink(name_.c_str());
}

int TemporaryFile::TakeDescriptor() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

void TemporaryFile::Commit() {
  if (done_) throw std::logic_error("temporary file committed twice");
  int err = 0;
  if (fd_ >= 0 && ::close(TakeDescriptor()) != 0) err = errno;
  if (err == 0) {
    const int fd = ::open(name_.c_str(), O_RDONLY | O_CLOEXEC);
    err = fd < 0 ? errno : (::fsync(fd) == 0 ? 0 : errno);
    if (fd >= 0) ::close(fd);
  }
  if (err == 0 && std::rename(name_.c_str(), target_.c_str()) != 0) err = errno;
  done_ = true;
  if (err != 0) {
    ::unlink(name_.c_str());
    Fail(target_, err);
  }
  // The rename itself made durable.
  const std::string folder = FolderOf(target_);
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    (void)::fsync(dir);
    ::close(dir);
  }
}

void WriteFileAtomicallyWith(const std::string& path,
                             const std::function<void(const std::string& tempPath)>& write) {
  TemporaryFile temp(path);
  ::close(temp.TakeDescriptor());
  write(temp.Name());
  temp.Commit();
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  TemporaryFile temp(path);
  const int err = WriteAndClose(temp.TakeDescriptor(), bytes);
  if (err != 0) Fail(temp.Target(), err);
  temp.Commit();
}

int RemoveLeftoverTemporaries(const std::string& folder) {
  namespace fs = std::filesystem;
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // Another running copy of the program may still be writing its own.
    const pid_t pid = OwnerOfTemporary(it->path().filename().string());
    if (pid == 0 || pid == getpid()) continue;
    if (::kill(pid, 0) == 0 || errno == EPERM) continue;  // still running
    if (fs::is_regular_file(it->path(), ec) && fs::remove(it->path(), ec)) ++removed;
  }
  return removed;
}

std::string ReadWholeFile(const std::filesystem::path& path, size_t maxBytes) {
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
  if (static_cast<uintmax_t>(st.st_size) > maxBytes) tooLarge();
  std::string bytes;
  bytes.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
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

}  // namespace tov
