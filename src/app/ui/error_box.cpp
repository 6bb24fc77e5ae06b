#include "app/ui/error_box.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace tov {
namespace {
std::function<void(const QString&)>& Sink() {
  static std::function<void(const QString&)> sink;
  return sink;
}
}  // namespace

void SetErrorSinkForTesting(std::function<void(const QString&)> sink) { Sink() = std::move(sink); }

void ShowErrorBox(QWidget* parent, const QString& text) {
  if (Sink()) {
    Sink()(text);
    return;
  }
  QMessageBox box(QMessageBox::Warning, parent ? parent->window()->windowTitle() : QString(), text,
                  QMessageBox::Ok, parent);
  box.setLayoutDirection(Qt::RightToLeft);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("אישור"));
  box.exec();
}

}  // namespace tov
