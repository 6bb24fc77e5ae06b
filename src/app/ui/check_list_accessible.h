#pragma once
// A check list (a QListWidget of checkable items) as a screen reader should
// see it: one check box per item, named by its text (or by its
// Qt::AccessibleTextRole, described by its Qt::AccessibleDescriptionRole),
// whose toggle action checks or unchecks it. Qt's own list items offer a
// toggle that only selects them.
class QListWidget;

namespace tov {

// From now on `list` is seen so; its item changes are announced.
void AccessibleAsCheckList(QListWidget* list);

}  // namespace tov
