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

fs::path ExecutableFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

// Why a folder could not be made or written, as a sentence says it.
std::string FolderFailure(int err) {
  switch (err) {
    case ENOTDIR: return "חלק מהנתיב הוא קובץ ולא תיקייה";
    case EEXIST: return "בשם זה יש קובץ ולא תיקייה";
    case EACCES:
    case EPERM: return "אין הרשאה";
    case EROFS: return "הכונן מוגן מפני כתיבה";
    case ENOSPC:
    case EDQUOT: return "אין מקום פנוי בכונן";
    default: return "פעולת המערכת נכשלה";
  }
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
  fs::create_directories(choice.Folder, ec);  // a failure is told by PrepareProgramFolder
  const std::string keptIn = "; הקבצים נשמרים בתיקייה " + QuotedName(choice.Folder.string());
  if (portable)
    choice.Notice = "לא ניתן לכתוב בתיקיית התוכנה " + QuotedName(exeFolder.string()) + keptIn;
  else if (marked)
    choice.Notice = "קובץ הערים " + QuotedName(marker.string()) + " אינו קובץ רגיל אלא תיקייה או התקן" + keptIn;
  return choice;
}

const fs::path& ProgramFolder() {
  if (!Chosen()) {
    ProgramFolderChoice choice = ChooseProgramFolder(ExecutableFolder());
    Chosen() = std::move(choice.Folder);
    Notice() = std::move(choice.Notice);
  }
  return *Chosen();
}

const std::string& ProgramFolderNotice() {
  ProgramFolder();
  return Notice();
}

std::string PrepareProgramFolder() {
  const fs::path& folder = ProgramFolder();
  std::error_code ec;
  fs::create_directories(folder, ec);
  int err = ec.value();
  if (!ec && !fs::is_directory(folder, ec)) err = EEXIST;
  if (err == 0 && !IsWritableFolder(folder)) err = errno;
  if (err == 0) return {};
  const std::string named = QuotedName(folder.string());
  const bool made = fs::is_directory(folder, ec);
  std::string text = made ? "לא ניתן לכתוב בתיקיית הנתונים של התוכנה " + named
                          : "לא ניתן ליצור את תיקיית הנתונים של התוכנה " + named;
  text += ": " + FolderFailure(err) + " " + Isolated("(" + std::string(std::strerror(err)) + ")") + ".\n";
  text += "התוכנה תעבוד עם רשימת הערים המובנית, ולא יישמרו הגדרות, ערים ותמונות הרקע של לוח ה-" + Isolated("PDF") +
          ".\n";
  text += "כדי לתקן, אחת מאלה:\n";
  text += "• לתקן את ההרשאות של התיקייה או את הנתיב שלה;\n";
  text += "• לקבוע תיקייה אחרת במשתנה הסביבה " + Isolated("XDG_DATA_HOME") + ";\n";
  text += "• להפעיל עותק נייד: להניח קובץ " + Isolated(kPortableMarkerFile) + " בתיקיית התוכנה";
  if (const fs::path exe = ExecutableFolder(); !exe.empty()) text += " " + QuotedName(exe.string());
  return text + ", אם אפשר לכתוב בה.";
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
