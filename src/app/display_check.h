#pragma once
// Whether the program can open its window, asked before Qt starts: Qt itself
// ends the process with an abort when it finds no display.
#include <string>

struct xcb_connection_t;

namespace tov {

// The check, made on construction, for the Qt platform the program will use:
// the one of "-platform name" on the command line, else of QT_QPA_PLATFORM,
// else the one Qt picks by itself (X, or Wayland in a Wayland session). X
// must answer (xcb); Wayland needs a compositor that answers and Qt's Wayland
// plugin (wayland); other platforms (offscreen, vnc, ...) need nothing.
//
// An X connection the check opened stays open until Release: a server without
// other clients resets when its last client leaves, and Qt's own connection
// would arrive during that reset and fail.
class DisplayCheck {
public:
  DisplayCheck(int argc, char** argv);
  ~DisplayCheck();
  DisplayCheck(const DisplayCheck&) = delete;
  DisplayCheck& operator=(const DisplayCheck&) = delete;

  bool Available() const { return available_; }
  // Called once Qt holds its own connection.
  void Release();

private:
  bool available_ = false;
  xcb_connection_t* x_ = nullptr;
};

// Said to the user, in Hebrew and English, when there is no display.
std::string NoDisplayMessage(const std::string& program);

}  // namespace tov
