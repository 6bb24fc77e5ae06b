#pragma once
// The buttons of the program's dialogs: every dialog lays its buttons out in
// the one order of a button box, and a button of a role always says the same
// word ("אישור", "ביטול", "כן", "לא", "שמור").
#include <QDialogButtonBox>
#include <QString>

class QDialog;

namespace tov {

// The word of a standard button.
QString ButtonText(QDialogButtonBox::StandardButton button);

// A box of these buttons for `dialog`, with their words (and named "ok",
// "cancel", "yes", "no", "save", "close"); its accept and
// reject close the dialog so.
QDialogButtonBox* DialogButtons(QDialog* dialog, QDialogButtonBox::StandardButtons buttons);

// A button box passes the focus given to it on to a button, and so reports the
// focus of that button as its own: a screen reader then finds an unnamed panel
// focused before the button. The boxes of `dialog` keep to their buttons.
void FocusOnTheButtons(QDialog* dialog);

}  // namespace tov
