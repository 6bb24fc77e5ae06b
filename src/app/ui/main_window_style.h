#pragma once
// The look of the main window and its menus: the colours of the top panel,
// its lists and buttons, the week buttons, the menus and the day hints.

namespace tov {

extern const char* const kMainWindowStyleSheet;

}  // namespace tov
