#pragma once
// Qt's own dialogs (the file dialog, the message boxes) in Hebrew.
class QApplication;

namespace tov {

// Installs Qt's Hebrew translations for the application's life, and leaves
// the icons off the dialogs' standard buttons (right to left, the style draws
// a caption beside an icon against the button's border). False when the
// translations are not installed: the texts then stay in English.
bool InstallQtHebrew(QApplication& app);

}  // namespace tov
