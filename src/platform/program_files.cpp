#include "platform/program_files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>

#include "platform/ascii.h"
#include "platform/text.h"

namespace tov {
namespace fs = std::filesystem;
namespace {

std::optional<fs::path>& Chosen() {
  static std::optional<fs::path> folder;
  return folder;
}

std::string& Notice() {
  static std::string notice;
  return notice;
}

bool IsWritableFolder(const fs::path& folder) {
  return !folder.empty() && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

fs::path DataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return fs::path(xdg) / "tovanor";
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* pw = ::getpwuid(::getuid());
    home = pw && pw->pw_dir ? pw->pw_dir : "/tmp";
  }
  return fs::path(home) / ".local" / "share" / "tovanor";
}

}  // namespace

ProgramFolderChoice ChooseProgramFolder(const fs::path& exeFolder) {
  std::error_code ec;
  ProgramFolderChoice choice;
  const fs::path marker = exeFolder.empty() ? fs::path() : FindFileNoCase(exeFolder, kPortableMarkerFile);
  // A marker that is there but no file (a folder, a device, a broken link) meant a portable
  // copy too: the user is told why it is not one.
  const bool marked = !marker.empty() && fs::symlink_status(marker, ec).type() != fs::file_type::not_found;
  const bool portable = marked && fs::is_regular_file(marker, ec);
  if (portable && IsWritableFolder(exeFolder)) {
    choice.Folder = exeFolder;
    return choice;
  }
  choice.Folder = DataFolder();
  fs::create_directories(choice.Folder, ec);  // a failure shows up at the first write
  const std::string keptIn = "; הקבצים נשמרים בתיקייה " + QuotedName(choice.Folder.string());
  if (portable)
    choice.Notice = "לא ניתן לכתוב בתיקיית התוכנה " + QuotedName(exeFolder.string()) + keptIn;
  else if (marked)
    choice.Notice = "קובץ הערים " + QuotedName(marker.string()) + " אינו קובץ רגיל אלא תיקייה או התקן" + keptIn;
  return choice;
}

const fs::path& ProgramFolder() {
  if (!Chosen()) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    ProgramFolderChoice choice = ChooseProgramFolder(ec ? fs::path() : exe.parent_path());
    Chosen() = std::move(choice.Folder);
    Notice() = std::move(choice.Notice);
  }
  return *Chosen();
}

const std::string& ProgramFolderNotice() {
  ProgramFolder();
  return Notice();
}

void SetProgramFolder(const fs::path& folder) {
  Chosen() = folder;
  Notice().clear();
}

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

}  // namespace tov
