#include "app/ui/error_box.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "app/ui/dialog_buttons.h"

namespace tov {
namespace {
std::function<void(const QString&)>& Sink() {
  static std::function<void(const QString&)> sink;
  return sink;
}

// The names (the text between the quotes) of the quoted names that hold a
// slash: paths, as QuotedName writes them (first strong isolate, quote, the
// name, quote, pop directional isolate). Each is [first, end).
std::vector<std::pair<qsizetype, qsizetype>> QuotedPaths(const QString& text) {
  constexpr char16_t kFirstStrongIsolate = 0x2068, kPopIsolate = 0x2069;
  std::vector<std::pair<qsizetype, qsizetype>> paths;
  for (qsizetype open = 0; open + 1 < text.size(); ++open) {
    if (text[open] != kFirstStrongIsolate || text[open + 1] != u'"') continue;
    qsizetype close = open + 1;  // the isolate's own end, nested ones skipped
    for (int depth = 1; ++close < text.size();) {
      const char16_t c = text[close].unicode();
      if (c >= 0x2066 && c <= 0x2068) ++depth;
      if (c == kPopIsolate && --depth == 0) break;
    }
    if (close >= text.size()) break;
    const qsizetype first = open + 2, end = close - 1;
    if (end > first && text[end] == u'"' && QStringView(text).sliced(first, end - first).contains(u'/'))
      paths.emplace_back(first, end);
    open = close;
  }
  return paths;
}

// A path breaks after its slashes and nowhere else, unless one of its names
// alone is longer than a line. Line breaking follows the characters, so the
// text laid out differs from the message: a path's spaces are no-break
// spaces; a word joiner stands where a break would fall inside a name (after a
// hyphen), a zero-width space after a slash that allows none (before a digit
// or a Hebrew letter). `added` gets the places of the added characters in the
// text laid out.
QString BreakPathsAfterSlashes(const QString& text, std::vector<int>& added) {
  constexpr char16_t kNoBreakSpace = 0x00A0, kWordJoiner = 0x2060, kZeroWidthSpace = 0x200B;
  const std::vector<std::pair<qsizetype, qsizetype>> paths = QuotedPaths(text);
  QString spaced = text;
  for (const auto& [first, end] : paths)
    for (qsizetype at = first; at < end; ++at)
      if (spaced[at].isSpace()) spaced[at] = kNoBreakSpace;

  std::vector<bool> breaks(spaced.size() + 1, false);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, spaced);
  for (qsizetype at = finder.toNextBoundary(); at != -1; at = finder.toNextBoundary()) breaks[at] = true;
  std::vector<std::pair<qsizetype, char16_t>> marks;  // before which character, which mark
  for (const auto& [first, end] : paths)
    for (qsizetype at = first + 1; at < end; ++at) {
      const bool afterSlash = spaced[at - 1] == u'/';
      if (breaks[at] && !afterSlash) marks.emplace_back(at, kWordJoiner);
      if (!breaks[at] && afterSlash) marks.emplace_back(at, kZeroWidthSpace);
    }

  QString shown;
  shown.reserve(spaced.size() + static_cast<qsizetype>(marks.size()));
  qsizetype from = 0;
  for (const auto& [at, mark] : marks) {
    shown += QStringView(spaced).sliced(from, at - from);
    added.push_back(static_cast<int>(shown.size()));
    shown += QChar(mark);
    from = at;
  }
  shown += QStringView(spaced).sliced(from);
  return shown;
}

// The box's own label wraps at spaces only: a path longer than the line is cut
// off, or makes the box wider than the screen. The text stands instead in a
// read-only field that breaks a path after its slashes; what is copied from
// it is the text itself, without the marks that steer its lines.
class MessageText : public QTextEdit {
public:
  MessageText(const QString& text, int width, QWidget* parent) : QTextEdit(parent), text_(text), width_(width) {
    setObjectName(QStringLiteral("MessageText"));
    setAccessibleName(QStringLiteral("ההודעה"));  // the message is the field's value
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::ClickFocus);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDocumentMargin(0);
    setPlainText(BreakPathsAfterSlashes(text, added_));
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

protected:
  // The part of the text selected, as the message has it.
  QMimeData* createMimeDataFromSelection() const override {
    const QTextCursor cursor = textCursor();
    const auto before = [this](int shownAt) {
      return shownAt - static_cast<int>(std::lower_bound(added_.begin(), added_.end(), shownAt) - added_.begin());
    };
    const int from = before(cursor.selectionStart()), to = before(cursor.selectionEnd());
    auto* data = new QMimeData;
    data->setText(text_.mid(from, to - from));
    return data;
  }

private:
  QString text_;
  std::vector<int> added_;  // where the marks stand in the text laid out, in order
  int width_;
};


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
  WrapMessageText(box);
  box.button(QMessageBox::Ok)->setText(ButtonText(QDialogButtonBox::Ok));
  FocusOnTheButtons(&box);
  box.exec();
}

}  // namespace

// The field takes the place of the box's label; the box keeps its text for
// the keys that copy it and for screen readers.
void WrapMessageText(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  const int at = grid != nullptr && label != nullptr ? grid->indexOf(label) : -1;
  if (at < 0) return;  // a box laid out otherwise keeps its label
  int row = 0, column = 0, rows = 1, columns = 1;
  grid->getItemPosition(at, &row, &column, &rows, &columns);
  // Lines of at most half the screen, as the box's own label would have them.
  const QScreen* screen = box.screen();
  const int room = screen != nullptr ? screen->availableGeometry().width() : 1024;
  auto* field = new MessageText(box.text(), std::clamp(room / 2, 300, 560), &box);
  label->hide();
  grid->addWidget(field, row, column, rows, columns);
}

void SetErrorSinkForTesting(std::function<void(const QString&)> sink) { Sink() = std::move(sink); }

void ShowErrorBox(QWidget* parent, const QString& text) { ShowBox(QMessageBox::Warning, parent, InHebrew(text)); }

void ShowNoticeBox(QWidget* parent, const QString& text) { ShowBox(QMessageBox::Information, parent, text); }

}  // namespace tov
