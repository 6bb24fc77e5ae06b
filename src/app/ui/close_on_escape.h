#pragma once
// Esc closes the program's windows that are no dialogs, as it closes the
// dialogs: once no control inside has taken the key (a cell being edited
// takes it to cancel the edit, an open list to close itself).
class QWidget;

namespace tov {

// Esc with no modifier closes `window` (hides a panel inside a window).
void CloseOnEscape(QWidget* window);

}  // namespace tov
