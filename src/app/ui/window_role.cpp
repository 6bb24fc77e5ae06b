#include "app/ui/window_role.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace tov {
namespace {

// Asked for each class of a widget from its own down; a subclass of QWidget
// that Qt knows (dialogs, labels, menus) is answered before "QWidget" comes.
QAccessibleInterface* WindowRoleFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("QWidget") || !object->isWidgetType()) return nullptr;
  auto* w = static_cast<QWidget*>(object);
  return w->windowType() == Qt::Window ? new QAccessibleWidget(w, QAccessible::Window) : nullptr;
}

}  // namespace

void InstallWindowRole() {
  static const bool installed = [] {
    QAccessible::installFactory(WindowRoleFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace tov
