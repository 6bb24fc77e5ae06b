#pragma once
// Whether the program can open its window, asked before Qt starts: Qt itself
// ends the process with an abort when it finds no display.
#include <string>

struct xcb_connection_t;

namespace tov {

enum class DisplayProblem {
  None,
  NoDisplay,               // nothing answers where the platform looks
  XRefused,                // the X server answered and refused the connection
  WaylandWithoutQtPlugin,  // a Wayland compositor answers; Qt cannot speak to it
};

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

  bool Available() const { return problem_ == DisplayProblem::None; }
  DisplayProblem Problem() const { return problem_; }
  // Called once Qt holds its own connection.
  void Release();

private:
  DisplayProblem problem_ = DisplayProblem::NoDisplay;
  xcb_connection_t* x_ = nullptr;
};

// Said to the user, in Hebrew and English, when the window cannot be shown.
std::string DisplayProblemMessage(DisplayProblem problem, const std::string& program);

}  // namespace tov
