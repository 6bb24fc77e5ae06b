#include "app/ui/error_box.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace tov {

void ShowErrorBox(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, parent ? parent->window()->windowTitle() : QString(), text,
                  QMessageBox::Ok, parent);
  box.setLayoutDirection(Qt::RightToLeft);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("אישור"));
  box.exec();
}

}  // namespace tov
