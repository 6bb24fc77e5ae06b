#pragma once
// Whether the program can open its window, asked before Qt starts: Qt itself
// ends the process with an abort when it finds no display.
#include <string>

namespace tov {

// True when the Qt platform the program will use has what it needs: an X
// server that answers (xcb), a Wayland session (wayland), or nothing at all
// (offscreen, vnc, ...). The platform is the one of "-platform name" on the
// command line, else of QT_QPA_PLATFORM, else X or Wayland, whichever is there.
bool DisplayAvailable(int argc, char** argv);

// Said to the user, in Hebrew and English, when there is no display.
std::string NoDisplayMessage(const std::string& program);

}  // namespace tov
