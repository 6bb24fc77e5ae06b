#include "app/ui/qt_hebrew.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tov {

bool InstallQtHebrew(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  const QLocale hebrew(QLocale::Hebrew, QLocale::Israel);
  if (!translator->load(hebrew, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace tov
