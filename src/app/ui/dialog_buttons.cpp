#include "app/ui/dialog_buttons.h"

#include <QDialog>
#include <QPushButton>

namespace tov {
namespace {

struct ButtonWords {
  QDialogButtonBox::StandardButton Button;
  const char* Name;  // objectName, for the tests
  const char* Text;
};
constexpr ButtonWords kButtons[] = {
    {QDialogButtonBox::Ok, "ok", "אישור"},  {QDialogButtonBox::Cancel, "cancel", "ביטול"},
    {QDialogButtonBox::Yes, "yes", "כן"},   {QDialogButtonBox::No, "no", "לא"},
    {QDialogButtonBox::Save, "save", "שמור"}, {QDialogButtonBox::Close, "close", "סגור"},
};

}  // namespace

QString ButtonText(QDialogButtonBox::StandardButton button) {
  for (const ButtonWords& b : kButtons)
    if (b.Button == button) return QString::fromUtf8(b.Text);
  return {};
}

QDialogButtonBox* DialogButtons(QDialog* dialog, QDialogButtonBox::StandardButtons buttons) {
  auto* box = new QDialogButtonBox(buttons, dialog);
  for (const ButtonWords& b : kButtons)
    if (QPushButton* button = box->button(b.Button)) {
      button->setObjectName(QString::fromLatin1(b.Name));
      button->setText(QString::fromUtf8(b.Text));
    }
  FocusOnTheButtons(dialog);
  QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return box;
}

void FocusOnTheButtons(QDialog* dialog) {
  for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>()) box->setFocusProxy(nullptr);
}

}  // namespace tov
