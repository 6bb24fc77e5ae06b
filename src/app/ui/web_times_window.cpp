#include "app/ui/web_times_window.h"

#include <QScreen>
#include <QShowEvent>

#include "app/ui/fonts.h"

namespace tov {

WebTimesWindow::WebTimesWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral(" זמנים מהאינטרנט באדיבות"));
  setLayoutDirection(Qt::RightToLeft);
  setFont(UiFont());
  resize(kDesignWidth, kDesignHeight);
}

void WebTimesWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (placed_ || event->spontaneous()) return;
  placed_ = true;
  // Centred on the desktop the first time, and never larger than it; later
  // showings keep where the user put it.
  if (const QScreen* s = screen()) {
    const QRect area = s->availableGeometry();
    resize(size().boundedTo(area.size()));
    move(area.center() - rect().center());
  }
}

}  // namespace tov
