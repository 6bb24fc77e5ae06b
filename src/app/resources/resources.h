#pragma once
// Files carried inside the program.
#include <string_view>

namespace tov {

// The background picture of the week, a JPEG of 1024 x 724 (written to
// Tovanor.JPG at start-up).
std::string_view WeekBackgroundJpeg();
// The program's stored pack: "TovanorA.jpg" (the PDF calendar's cover, a JPEG
// of 1697 x 1200) and "TOU.PDF" (the terms of use).
std::string_view ProgramPackBytes();

}  // namespace tov
