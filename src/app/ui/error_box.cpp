#include "app/ui/error_box.h"

#include <QAbstractButton>
#include <QMessageBox>

#include "app/ui/dialog_buttons.h"

namespace tov {
namespace {
std::function<void(const QString&)>& Sink() {
  static std::function<void(const QString&)> sink;
  return sink;
}

// The box wraps at spaces only: a long path would make it wider than the
// screen. Runs without a space get a break chance every so many characters.
QString WithBreakChances(const QString& text) {
  constexpr int kRun = 40;
  QString out;
  int run = 0;
  for (QChar c : text) {
    run = c.isSpace() ? 0 : run + 1;
    out += c;
    if (run == kRun) {
      out += QChar(0x200B);  // zero-width space
      run = 0;
    }
  }
  return out;
}

// A text without a Hebrew letter is some library's or the program's own
// fault: the user is told in Hebrew, its words in parentheses.
QString InHebrew(const QString& text) {
  for (QChar c : text)
    if (c.unicode() >= 0x05D0 && c.unicode() <= 0x05EA) return text;
  return QStringLiteral("הפעולה לא הושלמה בגלל תקלה. יש לנסות שוב; אם התקלה חוזרת, יש לדווח עליה ולצרף את "
                        "הפרטים שבסוגריים (") +
         text + ')';
}

void ShowBox(QMessageBox::Icon icon, QWidget* parent, const QString& text) {
  if (Sink()) {
    Sink()(text);
    return;
  }
  QMessageBox box(icon, parent ? parent->window()->windowTitle() : QString(), WithBreakChances(text), QMessageBox::Ok,
                  parent);
  box.setLayoutDirection(Qt::RightToLeft);
  box.button(QMessageBox::Ok)->setText(ButtonText(QDialogButtonBox::Ok));
  FocusOnTheButtons(&box);
  box.exec();
}

}  // namespace

void SetErrorSinkForTesting(std::function<void(const QString&)> sink) { Sink() = std::move(sink); }

void ShowErrorBox(QWidget* parent, const QString& text) { ShowBox(QMessageBox::Warning, parent, InHebrew(text)); }

void ShowNoticeBox(QWidget* parent, const QString& text) { ShowBox(QMessageBox::Information, parent, text); }

}  // namespace tov
