#pragma once
// Qt's own texts (the file dialog, the standard buttons) in Hebrew.
class QCoreApplication;

namespace tov {

// Installs Qt's Hebrew translations for the application's life; false when
// they are not installed (the texts then stay in English).
bool InstallQtHebrew(QCoreApplication& app);

}  // namespace tov
