#include "platform/program_files.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>

#include "platform/ascii.h"

namespace tov {
namespace fs = std::filesystem;
namespace {

std::optional<fs::path>& Chosen() {
  static std::optional<fs::path> folder;
  return folder;
}

bool IsWritableFolder(const fs::path& folder) {
  return !folder.empty() && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

fs::path ChooseProgramFolder(const fs::path& exeFolder) {
  std::error_code ec;
  if (IsWritableFolder(exeFolder)) return exeFolder;

  fs::path data;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') {
    data = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
      const passwd* pw = ::getpwuid(::getuid());
      home = pw && pw->pw_dir ? pw->pw_dir : "/tmp";
    }
    data = fs::path(home) / ".local" / "share";
  }
  fs::path folder = data / "tovanor";
  fs::create_directories(folder, ec);  // a failure shows up at the first write
  return folder;
}

const fs::path& ProgramFolder() {
  if (!Chosen()) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    Chosen() = ChooseProgramFolder(ec ? fs::path() : exe.parent_path());
  }
  return *Chosen();
}

void SetProgramFolder(const fs::path& folder) { Chosen() = folder; }

fs::path FindFileNoCase(const fs::path& folder, std::string_view name) {
  fs::path exact = folder / fs::path(std::string(name));
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;
  std::optional<fs::path> found;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    // the smallest match, so that the choice does not depend on the listing order
    if (SameIgnoringAsciiCase(entry, name) && (!found || entry < found->filename().string()))
      found = it->path();
  }
  return found ? *found : exact;
}

fs::path ProgramFile(std::string_view name) { return FindFileNoCase(ProgramFolder(), name); }

bool ProgramFileExists(std::string_view name) {
  std::error_code ec;
  return fs::exists(ProgramFile(name), ec);
}

std::string ReadWholeFile(const fs::path& path) {
  auto fail = [&](int err) {
    throw FileReadError("Cannot read file \"" + path.string() + "\". " + std::strerror(err));
  };
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail(errno);
  std::string bytes;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int err = errno;
      ::close(fd);
      fail(err);
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

}  // namespace tov
