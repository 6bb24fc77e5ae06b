#include "app/ui/error_box.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/ui/dialog_buttons.h"

namespace tov {
namespace {
std::function<void(const QString&)>& Sink() {
  static std::function<void(const QString&)> sink;
  return sink;
}

// The box's own label wraps at spaces only: a path longer than the line is cut
// off, or makes the box wider than the screen. The text stands instead in a
// read-only field that breaks a run too long for its line anywhere, adding no
// character, so that what is copied from it, or read out, is the text itself.
class MessageText : public QTextEdit {
public:
  MessageText(const QString& text, int width, QWidget* parent) : QTextEdit(parent), width_(width) {
    setObjectName(QStringLiteral("MessageText"));
    setAccessibleName(QStringLiteral("ההודעה"));  // the text itself is the field's value
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::ClickFocus);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDocumentMargin(0);
    setPlainText(text);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
  }

  // The width of the longest line unwrapped.
  int NaturalWidth() const {
    std::unique_ptr<QTextDocument> unwrapped(document()->clone());
    unwrapped->setDefaultFont(font());
    unwrapped->setTextWidth(-1);
    return static_cast<int>(std::ceil(unwrapped->idealWidth()));
  }
  QSize minimumSizeHint() const override {
    const int w = std::min(width_, NaturalWidth() + 2);
    return {w, heightForWidth(w)};
  }
  QSize sizeHint() const override { return minimumSizeHint(); }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int w) const override {
    std::unique_ptr<QTextDocument> laid(document()->clone());
    laid->setDefaultFont(font());
    laid->setTextWidth(w);
    return static_cast<int>(std::ceil(laid->size().height()));
  }

private:
  int width_;
};

// Puts the text field in the place of the box's label; the box keeps its text
// for the keys that copy it and for screen readers.
void ShowTextWrappingAnywhere(QMessageBox& box, const QString& text) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  const int at = grid != nullptr && label != nullptr ? grid->indexOf(label) : -1;
  if (at < 0) return;  // a box laid out otherwise keeps its label
  int row = 0, column = 0, rows = 1, columns = 1;
  grid->getItemPosition(at, &row, &column, &rows, &columns);
  // Lines of at most half the screen, as the box's own label would have them.
  const QScreen* screen = box.screen();
  const int room = screen != nullptr ? screen->availableGeometry().width() : 1024;
  auto* field = new MessageText(text, std::clamp(room / 2, 300, 560), &box);
  label->hide();
  grid->addWidget(field, row, column, rows, columns);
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
  QMessageBox box(icon, parent ? parent->window()->windowTitle() : QString(), text, QMessageBox::Ok, parent);
  box.setLayoutDirection(Qt::RightToLeft);
  ShowTextWrappingAnywhere(box, text);
  box.button(QMessageBox::Ok)->setText(ButtonText(QDialogButtonBox::Ok));
  FocusOnTheButtons(&box);
  box.exec();
}

}  // namespace

void SetErrorSinkForTesting(std::function<void(const QString&)> sink) { Sink() = std::move(sink); }

void ShowErrorBox(QWidget* parent, const QString& text) { ShowBox(QMessageBox::Warning, parent, InHebrew(text)); }

void ShowNoticeBox(QWidget* parent, const QString& text) { ShowBox(QMessageBox::Information, parent, text); }

}  // namespace tov
