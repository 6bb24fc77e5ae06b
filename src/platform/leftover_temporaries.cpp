#include "platform/leftover_temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <system_error>
#include <vector>

namespace tov {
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

// The same folder however it was written, for comparing.
std::string AbsoluteFolder(const std::string& folder) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(folder.empty() ? "." : folder, ec);
  if (ec) return {};
  p = p.lexically_normal();
  if (!p.has_filename() && p.has_relative_path()) p = p.parent_path();  // no trailing '/'
  return p.string();
}

// For CreateLocked: a folder rather than a file.
constexpr int kAsFolder = -1;

// Creates a new file of the pattern in `folder`, open with `access` (or a folder, kAsFolder)
// and locks it; its descriptor, or -1 with errno. A clean-up may find it between the two steps
// and remove it: another name then.
int CreateLocked(const std::string& folder, std::string_view suffix, std::string& name, int access) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = PatternName(folder, suffix);
    int fd = -1;
    if (access != kAsFolder) {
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
  std::string name;  // the record's file, once made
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
    r.fd = CreateLocked(r.folder + "/", kRecordSuffix, r.name, O_WRONLY);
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

int CreateTemporaryFile(const std::string& folder, std::string& name, int access) {
  NoteFolder(folder);
  return CreateLocked(folder, kTempSuffix, name, access);
}

std::string NewTemporaryName(const std::string& folder) {
  NoteFolder(folder);
  return PatternName(folder, kTempSuffix);
}

int OpenUnnamedFile(const std::string& folder) {
  const std::string dir = folder.empty() ? "." : folder;
  int fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  // A file system without unnamed files: a named one, unlinked at once.
  std::string name;
  fd = CreateTemporaryFile(dir + "/", name, O_RDWR);
  if (fd >= 0) ::unlink(name.c_str());
  return fd;
}

TemporaryFolder::TemporaryFolder(const std::string& folder) {
  const std::string dir = folder.empty() ? "." : folder;
  NoteFolder(dir);
  fd_ = CreateLocked(dir + "/", kFolderSuffix, name_, kAsFolder);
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

void EndTemporaryFolderRecord() {
  FolderRecord& r = Record();
  const std::lock_guard lock(r.mutex);
  if (r.fd < 0 || r.owner != getpid()) return;
  for (const std::string& folder : r.noted) RemoveLeftoverTemporaries(folder);
  ::unlink(r.name.c_str());
  ::close(r.fd);
  r.fd = -1;
  r.noted.clear();
}

int RemoveLeftoversOfEndedSaves(const std::string& folder) {
  int removed = 0;
  ForEachAbandoned(folder, kRecordSuffix, [&](const std::filesystem::path& record, int fd) {
    for (const std::string& recorded : RecordedFolders(fd)) removed += RemoveLeftoverTemporaries(recorded);
    return ::unlink(record.c_str()) == 0;
  });
  return removed + RemoveLeftoverTemporaries(folder);
}

}  // namespace tov
