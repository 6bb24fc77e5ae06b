#include "app/ui/user_input.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <cmath>

#include "app/ui/dialog_buttons.h"
#include "app/ui/fonts.h"

namespace tov {
namespace {

// A plain right-to-left form, centred on the screen.
void PrepareForm(QDialog& form, const QString& caption) {
  form.setWindowTitle(caption);
  form.setLayoutDirection(Qt::RightToLeft);
  form.setFont(UiFont());
  form.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                      Qt::WindowCloseButtonHint);
}

void CentreAndFix(QDialog& form, int width, int height) {
  form.setFixedSize(width, height);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    form.move(area.center() - QPoint(width / 2, height / 2));
  }
}

QLabel* WrappedLabel(QDialog& form, const QString& text, int left, int top, int maxWidth) {
  auto* label = new QLabel(text, &form);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignRight | Qt::AlignTop);
  // An empty label still takes one line, so what stands below it keeps its place.
  const int lineHeight = QFontMetrics(form.font()).height();
  const int height = text.isEmpty() ? lineHeight : std::max(label->heightForWidth(maxWidth), lineHeight);
  label->setGeometry(left, top, maxWidth, height);
  return label;
}

// The dialog's buttons across the form's text width at `top`.
QDialogButtonBox* PlaceButtons(QDialog& form, QDialogButtonBox::StandardButtons buttons, int left, int top,
                               int width) {
  QDialogButtonBox* box = DialogButtons(&form, buttons);
  // Enter answers yes, whichever control has the focus.
  for (QDialogButtonBox::StandardButton yes : {QDialogButtonBox::Ok, QDialogButtonBox::Yes})
    if (QPushButton* b = box->button(yes)) b->setDefault(true);
  box->setGeometry(left, top, width, box->sizeHint().height());
  return box;
}

}  // namespace

DialogUnits AverageCharSize(const QFont& font) {
  const QFontMetrics fm(font);
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  return {fm.horizontalAdvance(letters) / 52, fm.height()};
}

int MulDiv(int n, int numerator, int denominator) {
  return static_cast<int>(std::lround(static_cast<double>(n) * numerator / denominator));
}

bool ConfirmDialog(const QString& caption, const QString& question) {
  QDialog form;
  PrepareForm(form, caption);
  const DialogUnits du = AverageCharSize(form.font());
  QLabel* label = WrappedLabel(form, question, MulDiv(8, du.x, 4), 8, MulDiv(164, du.x, 4));
  // A question that wraps to more lines pushes the buttons down instead of
  // running under them.
  const int buttonTop = std::max(30, label->geometry().bottom() + 1 + 6);
  const QDialogButtonBox* buttons = PlaceButtons(form, QDialogButtonBox::Yes | QDialogButtonBox::No,
                                                 label->x(), buttonTop, label->width());

  CentreAndFix(form, MulDiv(180, du.x, 4), buttons->geometry().bottom() + 1 + 10);
  return form.exec() == QDialog::Accepted;
}

bool InputIntegerDialog(const QString& caption, const QString& prompt, int maxLength, int& value) {
  QDialog form;
  PrepareForm(form, caption);
  const DialogUnits du = AverageCharSize(form.font());
  const int left = MulDiv(8, du.x, 4);
  const int width = MulDiv(164, du.x, 4);
  // The caption stands inside the form too: without a title bar (a window
  // manager that shows none) the field would stand there unexplained.
  QLabel* label = WrappedLabel(form, prompt, left, 0, width);
  QLabel* heading = WrappedLabel(form, caption, left, MulDiv(8, du.y, 8), width);
  heading->setObjectName(QStringLiteral("caption"));
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  heading->setGeometry(left, heading->y(), width, std::max(heading->heightForWidth(width), heading->height()));
  label->move(left, heading->geometry().bottom() + 1 + 4);

  auto* edit = new QLineEdit(QString::number(value), &form);
  edit->setObjectName(QStringLiteral("value"));
  edit->setMaxLength(maxLength);
  // A number has no direction of its own: it keeps to the right as the texts do.
  edit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*")), edit));
  edit->setGeometry(left, label->geometry().bottom() + 1 + 5, width, edit->sizeHint().height());
  edit->selectAll();

  // The field is known by the prompt, or by the caption when there is none.
  label->setBuddy(edit);
  edit->setAccessibleName(prompt.isEmpty() ? caption : prompt);

  const QDialogButtonBox* buttons = PlaceButtons(form, QDialogButtonBox::Ok | QDialogButtonBox::Cancel, left,
                                                 edit->geometry().bottom() + 1 + 15, width);
  CentreAndFix(form, MulDiv(180, du.x, 4), buttons->geometry().bottom() + 1 + 13);
  edit->setFocus();
  if (form.exec() != QDialog::Accepted) return false;
  bool ok_ = false;
  const int entered = edit->text().toInt(&ok_);
  value = ok_ ? entered : 0;
  return true;
}

}  // namespace tov
