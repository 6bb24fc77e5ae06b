#pragma once
// The look of the main window and its menus: the colours of the top panel,
// its lists and buttons, the week buttons, the menus and the day hints.
//
// Each sheet is set on the few widgets it styles, never on a whole window:
// a window's sheet is matched against every one of its widgets, and the
// week's hundred-odd labels would pay for it at every start.
#include <QString>

namespace tov {

// Menus and hints, the same in every window; a widget that shows a menu or a
// hint carries these rules, since both take their look from the widget's
// own sheet and its parents'.
extern const char* const kPopupStyleSheet;
extern const char* const kTopPanelStyleSheet;
extern const char* const kWeekButtonStyleSheet;
// The panel that shows a focused day's hint looks as the hint does.
extern const char* const kDayHintStyleSheet;
// The main window's background, behind the week's picture.
inline constexpr unsigned kMainWindowBackground = 0xEFE3CB;

// `own` rules after the menus' and hints'.
QString WithPopupStyle(const char* own = "");

}  // namespace tov
