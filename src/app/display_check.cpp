#include "display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace tov {
namespace {

std::string_view Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool XServerAnswers() {
  if (Env("DISPLAY").empty()) return false;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool ok = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return ok;
}

bool WaylandSession() { return !Env("WAYLAND_DISPLAY").empty(); }

// One platform name without its options ("offscreen:configfile=..." is offscreen).
bool PlatformUsable(std::string_view name) {
  name = name.substr(0, name.find(':'));
  if (name == "xcb") return XServerAnswers();
  if (name.substr(0, 7) == "wayland") return WaylandSession();
  return !name.empty();
}

}  // namespace

bool DisplayAvailable(int argc, char** argv) {
  std::string_view platforms = Env("QT_QPA_PLATFORM");
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
      platforms = argv[i + 1];
  if (platforms.empty()) return XServerAnswers() || WaylandSession();
  // A list such as "wayland;xcb" is tried in order.
  while (!platforms.empty()) {
    const size_t end = platforms.find(';');
    if (PlatformUsable(platforms.substr(0, end))) return true;
    if (end == std::string_view::npos) break;
    platforms.remove_prefix(end + 1);
  }
  return false;
}

std::string NoDisplayMessage(const std::string& program) {
  return "טובנור צריך שולחן עבודה גרפי, ולא נמצא מסך להצגת החלון (DISPLAY או WAYLAND_DISPLAY).\n"
         "להפעלה ללא מסך, על מסך מדומה: xvfb-run -a " + program + "\n"
         "Tovanor needs a graphical desktop, and no display was found to show its window (DISPLAY or WAYLAND_DISPLAY).\n"
         "To run it without one, on a virtual display: xvfb-run -a " + program + "\n";
}

}  // namespace tov
