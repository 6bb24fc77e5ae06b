#include "display_check.h"

#include <pwd.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QLibraryInfo>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

namespace tov {
namespace {

std::string_view Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Folders in a list such as "/a:/b".
std::vector<std::filesystem::path> PathList(std::string_view list) {
  std::vector<std::filesystem::path> folders;
  while (!list.empty()) {
    const size_t end = list.find(':');
    if (end != 0) folders.emplace_back(std::string(list.substr(0, end)));
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return folders;
}

// Whether Qt would find a Wayland platform plugin where it looks for one.
bool WaylandPluginInstalled() {
  std::vector<std::filesystem::path> folders = PathList(Env("QT_QPA_PLATFORM_PLUGIN_PATH"));
  for (const auto& p : PathList(Env("QT_PLUGIN_PATH"))) folders.push_back(p / "platforms");
  folders.push_back(std::filesystem::path(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()) / "platforms");
  for (const auto& folder : folders) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
      if (it->path().filename().string().starts_with("libqwayland")) return true;
  }
  return false;
}

// Whether a Wayland compositor listens on the socket WAYLAND_DISPLAY names.
bool WaylandCompositorAnswers() {
  const std::string_view name = Env("WAYLAND_DISPLAY");
  if (name.empty()) return false;
  std::string path(name);
  if (name.front() != '/') {
    const std::string_view runtime = Env("XDG_RUNTIME_DIR");
    if (runtime.empty()) return false;
    path = std::string(runtime) + "/" + path;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return ok;
}

enum class Wayland { None, WithoutQtPlugin, Usable };

Wayland WaylandSession() {
  if (!WaylandCompositorAnswers()) return Wayland::None;
  return WaylandPluginInstalled() ? Wayland::Usable : Wayland::WithoutQtPlugin;
}

// Connects to the X server of DISPLAY. A server that refuses the connection
// says why, and the X library writes that to the standard error itself: it is
// caught here (into `refusal`), so that the program's own message stands alone.
xcb_connection_t* ConnectX(std::string& refusal) {
  std::fflush(stderr);
  const int caught = ::memfd_create("x-refusal", MFD_CLOEXEC);
  const int saved = caught >= 0 ? ::dup(STDERR_FILENO) : -1;
  const bool redirected = saved >= 0 && ::dup2(caught, STDERR_FILENO) >= 0;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (redirected) ::dup2(saved, STDERR_FILENO);
  if (saved >= 0) ::close(saved);
  if (caught < 0) return connection;
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = ::pread(caught, buffer, sizeof buffer, static_cast<off_t>(text.size()))) > 0;)
    text.append(buffer, static_cast<size_t>(n));
  ::close(caught);
  // Whatever else was written there is not the program's to hide.
  if (xcb_connection_has_error(connection) == 0)
    std::fputs(text.c_str(), stderr);
  else
    refusal = text;
  return connection;
}

}  // namespace

DisplayCheck::DisplayCheck(int argc, char** argv) {
  bool xRefused = false;
  bool waylandWithoutPlugin = false;
  // The connection, kept when the server answered.
  auto xAnswers = [&] {
    if (x_ != nullptr) return true;
    if (Env("DISPLAY").empty()) return false;
    std::string refusal;
    xcb_connection_t* connection = ConnectX(refusal);
    if (xcb_connection_has_error(connection) != 0) {
      xcb_disconnect(connection);
      xRefused = xRefused || !refusal.empty();
      return false;
    }
    x_ = connection;
    return true;
  };
  auto waylandAnswers = [&] {
    const Wayland session = WaylandSession();
    waylandWithoutPlugin = waylandWithoutPlugin || session == Wayland::WithoutQtPlugin;
    return session == Wayland::Usable;
  };
  // One platform name without its options ("offscreen:configfile=..." is offscreen).
  auto usable = [&](std::string_view name) {
    name = name.substr(0, name.find(':'));
    if (name == "xcb") return xAnswers();
    if (name.substr(0, 7) == "wayland") return waylandAnswers();
    return !name.empty();
  };

  std::string_view platforms = Env("QT_QPA_PLATFORM");
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) platforms = argv[i + 1];
  bool available = false;
  if (platforms.empty()) {
    // Qt tries X unless the session is a Wayland one; where only Wayland
    // answers, it is told to use that.
    available = xAnswers();
    if (!available && waylandAnswers()) {
      ::setenv("QT_QPA_PLATFORM", "wayland", 1);
      available = true;
    }
  }
  // A list such as "wayland;xcb" is tried in order.
  while (!platforms.empty() && !available) {
    const size_t end = platforms.find(';');
    available = usable(platforms.substr(0, end));
    if (end == std::string_view::npos) break;
    platforms.remove_prefix(end + 1);
  }
  problem_ = available              ? DisplayProblem::None
             : xRefused             ? DisplayProblem::XRefused
             : waylandWithoutPlugin ? DisplayProblem::WaylandWithoutQtPlugin
                                    : DisplayProblem::NoDisplay;
}

DisplayCheck::~DisplayCheck() { Release(); }

void DisplayCheck::Release() {
  if (x_ != nullptr) xcb_disconnect(x_);
  x_ = nullptr;
}

namespace {

// Whether a command of that name is on PATH, as the shell would run it.
bool CommandOnPath(const std::string& name) {
  for (const std::filesystem::path& folder : PathList(Env("PATH"))) {
    const std::filesystem::path file = folder / name;
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec) && ::access(file.c_str(), X_OK) == 0) return true;
  }
  return false;
}

// The line that installs a package, in the set-up script's form: as root
// itself, through sudo where there is a sudo, else through su.
std::string InstallLine(const std::string& package) {
  const std::string update = "apt-get update", install = "apt-get install -y --no-install-recommends " + package;
  if (::geteuid() == 0) return update + " && " + install;
  if (CommandOnPath("sudo")) return "sudo " + update + " && sudo " + install;
  return "su -c '" + update + " && " + install + "'";
}

}  // namespace

std::string DisplayProblemMessage(DisplayProblem problem, const std::string& program) {
  switch (problem) {
    case DisplayProblem::None:
      return "";
    case DisplayProblem::XRefused: {
      const std::string display(Env("DISPLAY"));
      const passwd* user = ::getpwuid(::geteuid());
      const std::string allow = "xhost +SI:localuser:" + std::string(user != nullptr ? user->pw_name : "$USER");
      return "הגישה למסך " + display + " נדחתה: לטובנור אין הרשאה להציג בו חלון.\n"
             "יש להפעיל אותו מתוך שולחן העבודה של המשתמש המחובר למסך, או לכוון את XAUTHORITY לקובץ ההרשאה שלו; "
             "בעל המסך יכול גם להתיר את הגישה: " + allow + "\n"
             "Access to the display " + display + " was refused: Tovanor may not show a window there.\n"
             "Run it from the desktop of the user logged in on the display, or set XAUTHORITY to that user's "
             "authority file; the display's owner can also allow it: " + allow + "\n";
    }
    case DisplayProblem::WaylandWithoutQtPlugin: {
      const std::string install = InstallLine("qt6-wayland");
      return "שולחן העבודה הזה מציע Wayland בלבד, ורכיב ה-Wayland של Qt אינו מותקן.\n"
             "יש להתקין אותו, או להפעיל את XWayland בשולחן העבודה. להתקנה: " + install + "\n"
             "This desktop offers Wayland only, and Qt's Wayland plugin is not installed.\n"
             "Install it, or turn on XWayland in the desktop. To install it: " + install + "\n";
    }
    case DisplayProblem::NoDisplay:
      break;
  }
  return "טובנור צריך שולחן עבודה גרפי, ולא נמצא מסך להצגת החלון (DISPLAY או WAYLAND_DISPLAY).\n"
         "להפעלה ללא מסך, על מסך מדומה: xvfb-run -a " + program + "\n"
         "Tovanor needs a graphical desktop, and no display was found to show its window (DISPLAY or WAYLAND_DISPLAY).\n"
         "To run it without one, on a virtual display: xvfb-run -a " + program + "\n";
}

}  // namespace tov
