#include "app/ui/check_list_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QListWidget>
#include <QPointer>
#include <vector>

namespace tov {
namespace {

const char* const kCheckListProperty = "tovCheckList";

class CheckItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
  CheckItemAccessible(QListWidget* list, int row) : list_(list), row_(row) {}

  bool isValid() const override { return list_ != nullptr && Item() != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  // An item's own words for a screen reader, where it has them, before its text.
  QString text(QAccessible::Text t) const override {
    const QListWidgetItem* item = Item();
    if (item == nullptr) return {};
    if (t == QAccessible::Description) return item->data(Qt::AccessibleDescriptionRole).toString();
    if (t != QAccessible::Name) return {};
    const QString spoken = item->data(Qt::AccessibleTextRole).toString();
    return spoken.isEmpty() ? item->text() : spoken;
  }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override { return QAccessible::CheckBox; }
  QRect rect() const override {
    const QListWidgetItem* item = Item();
    if (item == nullptr) return {};
    const QRect r = list_->visualItemRect(item);
    return QRect(list_->viewport()->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    const QListWidgetItem* item = Item();
    if (item == nullptr) return s;
    s.checkable = true;
    s.checked = item->checkState() == Qt::Checked;
    s.focusable = true;
    s.selectable = true;
    s.selected = item->isSelected();
    s.focused = list_->hasFocus() && list_->currentItem() == item;
    s.invisible = !list_->isVisible() || !list_->viewport()->rect().intersects(list_->visualItemRect(item));
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override { return {toggleAction()}; }
  void doAction(const QString& name) override {
    // As Space does: the list's own item change, so the window reacts as to the user.
    if (QListWidgetItem* item = Item(); item != nullptr && name == toggleAction())
      item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    return name == toggleAction() ? QStringList{QStringLiteral("Space")} : QStringList();
  }

private:
  QListWidgetItem* Item() const { return list_ != nullptr ? list_->item(row_) : nullptr; }

  QPointer<QListWidget> list_;
  int row_;
};

// The list with its items as children (no scroll bars or viewport).
class CheckListAccessible : public QAccessibleWidget {
public:
  explicit CheckListAccessible(QListWidget* list) : QAccessibleWidget(list, QAccessible::List) {}
  ~CheckListAccessible() override {
    for (QAccessible::Id id : items_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return List()->count(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    while (static_cast<int>(items_.size()) <= index)
      items_.push_back(QAccessible::registerAccessibleInterface(
          new CheckItemAccessible(List(), static_cast<int>(items_.size()))));
    return QAccessible::accessibleInterface(items_[static_cast<size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (size_t i = 0; i < items_.size(); ++i)
      if (QAccessible::accessibleInterface(items_[i]) == child) return static_cast<int>(i);
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint at = List()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = List()->indexAt(at);
    return index.isValid() ? child(index.row()) : nullptr;
  }

private:
  QListWidget* List() const { return static_cast<QListWidget*>(widget()); }
  mutable std::vector<QAccessible::Id> items_;
};

QAccessibleInterface* CheckListFactory(const QString&, QObject* object) {
  auto* list = qobject_cast<QListWidget*>(object);
  if (list == nullptr || !list->property(kCheckListProperty).toBool()) return nullptr;
  return new CheckListAccessible(list);
}

}  // namespace

void AccessibleAsCheckList(QListWidget* list) {
  static const bool installed = [] {
    QAccessible::installFactory(CheckListFactory);
    return true;
  }();
  (void)installed;
  list->setProperty(kCheckListProperty, true);
  // One made before (a screen reader asks as soon as a widget exists) goes.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(list);
      made != nullptr && dynamic_cast<CheckListAccessible*>(made) == nullptr)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  QObject::connect(list, &QListWidget::itemChanged, list, [list](QListWidgetItem* item) {
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(list, changed);
    event.setChild(list->row(item));
    QAccessible::updateAccessibility(&event);
  });
}

}  // namespace tov
