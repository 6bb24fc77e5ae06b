#include "platform/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <system_error>
#include <vector>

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
    {EFBIG, "הקובץ גדול מדי לכונן זה", "יש לשמור בכונן אחר"},
    // The device gone (a disk taken out, a network drive lost) or failing.
    {EIO, "הכונן אינו זמין, ייתכן שנותק", "יש לחבר אותו שוב או לשמור בכונן אחר"},
    {ENODEV, "הכונן אינו זמין, ייתכן שנותק", "יש לחבר אותו שוב או לשמור בכונן אחר"},
    {ENXIO, "הכונן אינו זמין, ייתכן שנותק", "יש לחבר אותו שוב או לשמור בכונן אחר"},
};

[[noreturn]] void Fail(const std::string& path, int err) { throw FileCreateError(CannotSaveText(path, err)); }

}  // namespace

std::string CannotSaveText(const std::string& path, int err) {
  std::string text = "לא ניתן לשמור את הקובץ " + QuotedName(path);
  const SaveFailure* known = nullptr;
  for (const SaveFailure& f : kSaveFailures)
    if (f.err == err) known = &f;
  if (known == nullptr) return CannotSaveText(path, std::strerror(err));
  return text + ": " + known->what + ". " + known->todo + " (" + std::strerror(err) + ")";
}

std::string CannotSaveText(const std::string& path, std::string_view libraryWords) {
  return "לא ניתן לשמור את הקובץ " + QuotedName(path) + ". יש לנסות שוב או לשמור בתיקייה אחרת (" +
         std::string(libraryWords) + ")";
}

namespace {

// Temporary files are named .~tov<pid>-<n>.tmp, the folders of libraries' temporary files
// .~tov<pid>-<n>.dir, the records of the folders they were named in .~tov<pid>-<n>.folders.
constexpr std::string_view kPrefix = ".~tov";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::string_view kFolderSuffix = ".dir";
constexpr std::string_view kRecordSuffix = ".folders";

std::atomic<unsigned> counter = 0;

std::string PatternName(const std::string& folder, std::string_view suffix) {
  return folder + std::string(kPrefix) + std::to_string(getpid()) + "-" + std::to_string(++counter) +
         std::string(suffix);
}

// The process that made the file of this name; 0 for a name not of the pattern.
pid_t OwnerOf(std::string_view name, std::string_view suffix) {
  if (name.size() <= kPrefix.size() + suffix.size() || !name.starts_with(kPrefix) ||
      !name.ends_with(suffix))
    return 0;
  name.remove_prefix(kPrefix.size());
  name.remove_suffix(suffix.size());
  const char* end = name.data() + name.size();
  unsigned long pid = 0;
  const auto [dash, ec] = std::from_chars(name.data(), end, pid);
  if (ec != std::errc() || dash == end || *dash != '-') return 0;
  const std::string_view n(dash + 1, static_cast<size_t>(end - dash - 1));
  if (n.empty() || n.find_first_not_of("0123456789") != std::string_view::npos) return 0;
  return pid > 0 && pid <= INT_MAX ? static_cast<pid_t>(pid) : 0;
}

std::string FolderOf(const std::string& path) {
  return path.substr(0, path.rfind('/') + 1);  // "" for a bare name
}

// The same folder however it was written, for comparing.
std::string AbsoluteFolder(const std::string& folder) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(folder.empty() ? "." : folder, ec);
  if (ec) return {};
  p = p.lexically_normal();
  if (!p.has_filename() && p.has_relative_path()) p = p.parent_path();  // no trailing '/'
  return p.string();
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

// Creates a new file of the pattern in `folder` (a folder when `access` is 0, else a file open
// so) and locks it; its descriptor, or -1 with errno. A clean-up may find it between the two
// steps and remove it: another name then.
int CreateLocked(const std::string& folder, std::string_view suffix, std::string& name, int access = O_WRONLY) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = PatternName(folder, suffix);
    int fd = -1;
    if (access != 0) {
      fd = ::open(name.c_str(), access | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } else if (::mkdir(name.c_str(), 0700) == 0) {
      fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return -1;
    (void)::flock(fd, LOCK_EX);  // waits only while a clean-up looks at it
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

// True, with the file locked, when no running save holds it. Where the file system has no
// locks, by whether the process of `pid` runs (a process that took over the number keeps it).
bool Abandoned(int fd, pid_t pid) {
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
  if (errno == EWOULDBLOCK) return false;
  return ::kill(pid, 0) != 0 && errno != EPERM;
}

// Calls `take` on each regular file (or, with `folders`, each folder) of the pattern with
// `suffix` in `folder` that no running save holds, open and locked for the call; the number of
// calls that returned true.
int ForEachAbandoned(const std::string& folder, std::string_view suffix,
                     const std::function<bool(const std::filesystem::path&, int fd)>& take,
                     bool folders = false) {
  namespace fs = std::filesystem;
  int taken = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const pid_t pid = OwnerOf(it->path().filename().string(), suffix);
    if (pid == 0) continue;
    const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && (folders ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode)) && Abandoned(fd, pid) &&
        take(it->path(), fd))
      ++taken;
    ::close(fd);  // the lock goes with it
  }
  return taken;
}

// Removes what a folder of temporary files holds (its files; a library makes no folders there).
void EmptyFolder(int fd) {
  const int listing = ::dup(fd);
  DIR* dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
  if (dir == nullptr) {
    if (listing >= 0) ::close(listing);
    return;
  }
  std::vector<std::string> names;
  while (const dirent* e = ::readdir(dir))
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
  ::closedir(dir);
  for (const std::string& name : names) ::unlinkat(fd, name.c_str(), 0);
}

// This process's record of the folders it names temporary files in.
struct FolderRecord {
  std::mutex mutex;
  std::string folder;  // where the record goes; "" for none
  pid_t owner = 0;     // a forked child starts a record of its own
  int fd = -1;
  std::set<std::string> noted;
};

FolderRecord& Record() {
  static FolderRecord record;
  return record;
}

// Notes the folder before a temporary file is named there. A folder that cannot be noted
// does not stop the save: only the clean-up after a kill would miss it.
void NoteFolder(const std::string& folder) {
  FolderRecord& r = Record();
  const std::lock_guard lock(r.mutex);
  if (r.folder.empty()) return;
  const std::string entry = AbsoluteFolder(folder);
  if (entry.empty() || entry == r.folder) return;  // the record's own folder is always cleared
  if (r.owner != getpid()) {
    if (r.fd >= 0) ::close(r.fd);  // the parent's
    r.fd = -1;
    r.noted.clear();
    r.owner = getpid();
  }
  if (r.noted.contains(entry)) return;
  if (r.fd < 0) {
    std::string name;
    r.fd = CreateLocked(r.folder + "/", kRecordSuffix, name);
    if (r.fd < 0) return;
  }
  // Each entry ends in a NUL, which no path holds.
  const std::string bytes = entry + '\0';
  if (::write(r.fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()))
    r.noted.insert(entry);
}

// The complete entries of a record.
std::vector<std::string> RecordedFolders(int fd) {
  std::string bytes;
  char buf[4096];
  for (ssize_t n; bytes.size() < (1u << 20) && (n = ::read(fd, buf, sizeof buf)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    bytes.append(buf, static_cast<size_t>(n));
  }
  std::vector<std::string> folders;
  for (size_t at = 0, end; (end = bytes.find('\0', at)) != std::string::npos; at = end + 1)
    folders.push_back(bytes.substr(at, end - at));
  return folders;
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
    NoteFolder(folder_);
    fd_ = CreateLocked(folder_, kTempSuffix, name_);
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
    NoteFolder(folder_);
    for (int attempt = 0; attempt < 100 && named.empty(); ++attempt) {
      std::string name = PatternName(folder_, kTempSuffix);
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

int OpenUnnamedFile(const std::string& folder) {
  const std::string dir = folder.empty() ? "." : folder;
  int fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  // A file system without unnamed files: a named one, unlinked at once.
  NoteFolder(dir);
  std::string name;
  fd = CreateLocked(dir + "/", kTempSuffix, name, O_RDWR);
  if (fd >= 0) ::unlink(name.c_str());
  return fd;
}

TemporaryFolder::TemporaryFolder(const std::string& folder) {
  const std::string dir = folder.empty() ? "." : folder;
  NoteFolder(dir);
  fd_ = CreateLocked(dir + "/", kFolderSuffix, name_, 0);
  if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "a folder for temporary files");
}

TemporaryFolder::~TemporaryFolder() {
  // A library that failed may have left files there open: they would hold their room on the
  // disk until the program ends.
  std::error_code ec;
  const std::string inside = name_ + "/";
  for (std::filesystem::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end; it.increment(ec)) {
    int fd = -1;
    const std::string n = it->path().filename().string();
    if (std::from_chars(n.data(), n.data() + n.size(), fd).ec != std::errc() || fd == fd_) continue;
    std::error_code linkError;
    if (std::filesystem::read_symlink(it->path(), linkError).string().starts_with(inside)) ::close(fd);
  }
  EmptyFolder(fd_);
  ::rmdir(name_.c_str());
  ::close(fd_);
}

void WriteFileAtomicallyWith(const std::string& path,
                             const std::function<void(const std::string& tempPath)>& write) {
  TemporaryFile temp(path);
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
  const int files = ForEachAbandoned(folder, kTempSuffix,
                                     [](const std::filesystem::path& file, int) { return ::unlink(file.c_str()) == 0; });
  const int folders = ForEachAbandoned(
      folder, kFolderSuffix,
      [](const std::filesystem::path& path, int fd) {
        EmptyFolder(fd);
        return ::rmdir(path.c_str()) == 0;
      },
      true);
  return files + folders;
}

void RecordTemporaryFoldersIn(const std::string& folder) {
  FolderRecord& r = Record();
  const std::lock_guard lock(r.mutex);
  // The old record stays for a later clean-up; clearing folders takes only what no save holds.
  if (r.fd >= 0 && r.owner == getpid()) ::close(r.fd);
  r.fd = -1;
  r.noted.clear();
  r.owner = getpid();
  r.folder = folder.empty() ? std::string() : AbsoluteFolder(folder);
}

int RemoveLeftoversOfEndedSaves(const std::string& folder) {
  int removed = 0;
  ForEachAbandoned(folder, kRecordSuffix, [&](const std::filesystem::path& record, int fd) {
    for (const std::string& recorded : RecordedFolders(fd)) removed += RemoveLeftoverTemporaries(recorded);
    return ::unlink(record.c_str()) == 0;
  });
  return removed + RemoveLeftoverTemporaries(folder);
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
