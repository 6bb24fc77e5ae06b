#include "display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QLibraryInfo>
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

bool WaylandUsable() { return WaylandPluginInstalled() && WaylandCompositorAnswers(); }

}  // namespace

DisplayCheck::DisplayCheck(int argc, char** argv) {
  // The connection, kept when the server answered.
  auto xAnswers = [this] {
    if (x_ != nullptr) return true;
    if (Env("DISPLAY").empty()) return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
      xcb_disconnect(connection);
      return false;
    }
    x_ = connection;
    return true;
  };
  // One platform name without its options ("offscreen:configfile=..." is offscreen).
  auto usable = [&](std::string_view name) {
    name = name.substr(0, name.find(':'));
    if (name == "xcb") return xAnswers();
    if (name.substr(0, 7) == "wayland") return WaylandUsable();
    return !name.empty();
  };

  std::string_view platforms = Env("QT_QPA_PLATFORM");
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) platforms = argv[i + 1];
  if (platforms.empty()) {
    // Qt tries X unless the session is a Wayland one; where only Wayland
    // answers, it is told to use that.
    available_ = xAnswers();
    if (!available_ && WaylandUsable()) {
      ::setenv("QT_QPA_PLATFORM", "wayland", 1);
      available_ = true;
    }
    return;
  }
  // A list such as "wayland;xcb" is tried in order.
  while (!platforms.empty() && !available_) {
    const size_t end = platforms.find(';');
    available_ = usable(platforms.substr(0, end));
    if (end == std::string_view::npos) break;
    platforms.remove_prefix(end + 1);
  }
}

DisplayCheck::~DisplayCheck() { Release(); }

void DisplayCheck::Release() {
  if (x_ != nullptr) xcb_disconnect(x_);
  x_ = nullptr;
}

std::string NoDisplayMessage(const std::string& program) {
  return "טובנור צריך שולחן עבודה גרפי, ולא נמצא מסך להצגת החלון (DISPLAY או WAYLAND_DISPLAY).\n"
         "להפעלה ללא מסך, על מסך מדומה: xvfb-run -a " + program + "\n"
         "Tovanor needs a graphical desktop, and no display was found to show its window (DISPLAY or WAYLAND_DISPLAY).\n"
         "To run it without one, on a virtual display: xvfb-run -a " + program + "\n";
}

}  // namespace tov
