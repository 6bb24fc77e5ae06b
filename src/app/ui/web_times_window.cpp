#include "app/ui/web_times_window.h"

#include "app/ui/fonts.h"

namespace tov {

TForm3::TForm3(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral(" זמנים מהאינטרנט באדיבות"));
  setLayoutDirection(Qt::RightToLeft);
  setFont(UiFont());
}

}  // namespace tov
