#include "app/ui/qt_hebrew.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QTranslator>

namespace tov {
namespace {

class PlainDialogButtons : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

}  // namespace

bool InstallQtHebrew(QApplication& app) {
  QApplication::setStyle(new PlainDialogButtons(QApplication::style()->name()));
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
