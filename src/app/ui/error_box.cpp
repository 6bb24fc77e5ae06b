#include "app/ui/error_box.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QGlyphRun>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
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
// it, and what a screen reader reads of it, is the text itself, without the
// marks that steer its lines.
class MessageText : public QTextEdit {
public:
  MessageText(const QString& text, int width, QWidget* parent);

  // The message, and its places to and from those of the text laid out.
  const QString& Message() const { return text_; }
  int ToMessage(int shownAt) const {
    return shownAt - static_cast<int>(std::lower_bound(added_.begin(), added_.end(), shownAt) - added_.begin());
  }
  int ToShown(int at) const {
    at = std::clamp(at, 0, static_cast<int>(text_.size()));
    // A mark stands before the character it parts from (or joins to) the one before it.
    int shown = at;
    for (size_t k = 0; k < added_.size() && added_[k] - static_cast<int>(k) <= at; ++k) ++shown;
    return shown;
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
    const int from = ToMessage(cursor.selectionStart()), to = ToMessage(cursor.selectionEnd());
    auto* data = new QMimeData;
    data->setText(text_.mid(from, to - from));
    return data;
  }

private:
  QString text_;
  std::vector<int> added_;  // where the marks stand in the text laid out, in order
  int width_;
};

// The field as screen readers know it: a read-only text whose value, text,
// places, selection and lines are those of the message.
class MessageTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
  explicit MessageTextAccessible(MessageText* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

  static QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* field = dynamic_cast<MessageText*>(object);
    return field != nullptr ? new MessageTextAccessible(field) : nullptr;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Value ? Field()->Message() : QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
  }

  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    const QTextCursor cursor = Field()->textCursor();
    if (index != 0 || !cursor.hasSelection()) return;
    *start = Field()->ToMessage(cursor.selectionStart());
    *end = Field()->ToMessage(cursor.selectionEnd());
  }
  int selectionCount() const override { return Field()->textCursor().hasSelection() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index != 0) return;
    QTextCursor cursor = Field()->textCursor();
    cursor.clearSelection();
    Field()->setTextCursor(cursor);
  }
  void setSelection(int index, int start, int end) override {
    if (index != 0) return;
    QTextCursor cursor = Field()->textCursor();
    cursor.setPosition(Field()->ToShown(start));
    cursor.setPosition(Field()->ToShown(end), QTextCursor::KeepAnchor);
    Field()->setTextCursor(cursor);
  }
  int cursorPosition() const override { return Field()->ToMessage(Field()->textCursor().position()); }
  void setCursorPosition(int position) override {
    QTextCursor cursor = Field()->textCursor();
    cursor.setPosition(Field()->ToShown(position));
    Field()->setTextCursor(cursor);
  }

  QString text(int start, int end) const override {
    const QString& message = Field()->Message();
    start = std::clamp(start, 0, static_cast<int>(message.size()));
    end = std::clamp(end, start, static_cast<int>(message.size()));
    return message.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(Field()->Message().size()); }
  // Lines are those of the field as it is laid out; other units go by the
  // message's text alone.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    if (type != QAccessible::LineBoundary) return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
    return Line(offset == -1 ? characterCount() : offset, start, end);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    if (type != QAccessible::LineBoundary) return QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
    Line(offset == -1 ? characterCount() : offset, start, end);
    if (*start <= 0) return NoLine(start, end);
    return Line(*start - 1, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    if (type != QAccessible::LineBoundary) return QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
    Line(offset == -1 ? characterCount() : offset, start, end);
    if (*end < 0 || *end >= characterCount()) return NoLine(start, end);
    return Line(*end, start, end);
  }

  QRect characterRect(int offset) const override {
    if (offset < 0 || offset >= characterCount()) return {};
    const int shownAt = Field()->ToShown(offset);
    const auto [block, line] = LineOf(shownAt);
    if (!line.isValid()) return {};
    const QRectF box = CharacterBox(block, line, shownAt - block.position());
    return {Field()->viewport()->mapToGlobal(box.topLeft().toPoint()), box.size().toSize()};
  }
  // The character whose box holds the point, as characterRect gives the boxes.
  int offsetAtPoint(const QPoint& point) const override {
    const QPointF at = Field()->viewport()->mapFromGlobal(point);
    for (QTextBlock block = Field()->document()->begin(); block.isValid(); block = block.next()) {
      const QTextLayout* layout = block.layout();
      for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        for (int c = line.textStart(); c < line.textStart() + line.textLength(); ++c)
          if (CharacterBox(block, line, c).contains(at)) return Field()->ToMessage(block.position() + c);
      }
    }
    return -1;
  }
  void scrollToSubstring(int, int) override {}  // the field shows the whole message
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

private:
  MessageText* Field() const { return static_cast<MessageText*>(widget()); }

  // Where the character at `inBlock` of a block's line stands in the field:
  // each of its glyphs from its origin by its advance, over the line's height.
  static QRectF CharacterBox(const QTextBlock& block, const QTextLine& line, int inBlock) {
    qreal left = line.cursorToX(inBlock), right = left;
    bool first = true;
    for (const QGlyphRun& run : line.glyphRuns(inBlock, 1)) {
      const QList<QPointF> advances = run.rawFont().advancesForGlyphIndexes(run.glyphIndexes());
      for (qsizetype i = 0; i < advances.size(); ++i) {
        const qreal x = run.positions()[i].x();
        left = first ? x : std::min(left, x);
        right = first ? x + advances[i].x() : std::max(right, x + advances[i].x());
        first = false;
      }
    }
    return QRectF(left, line.y(), right - left, line.height()).translated(block.layout()->position());
  }

  // The block and the line laid out that hold a place of the text laid out.
  std::pair<QTextBlock, QTextLine> LineOf(int shownAt) const {
    const QTextBlock block = Field()->document()->findBlock(shownAt);
    if (!block.isValid() || block.layout() == nullptr) return {block, QTextLine()};
    return {block, block.layout()->lineForTextPosition(shownAt - block.position())};
  }

  // The line laid out that holds the character at `offset`, the end of its
  // paragraph included.
  QString Line(int offset, int* start, int* end) const {
    const MessageText* field = Field();
    if (offset < 0 || offset > characterCount()) return NoLine(start, end);
    const auto [block, line] = LineOf(field->ToShown(offset));
    if (!line.isValid()) return NoLine(start, end);
    const int first = block.position() + line.textStart();
    *start = field->ToMessage(first);
    *end = field->ToMessage(first + line.textLength());
    if (*end < characterCount() && field->Message()[*end] == QLatin1Char('\n')) ++*end;
    return field->Message().mid(*start, *end - *start);
  }
  static QString NoLine(int* start, int* end) {
    *start = *end = -1;
    return {};
  }
};

MessageText::MessageText(const QString& text, int width, QWidget* parent)
    : QTextEdit(parent), text_(text), width_(width) {
  static const bool accessible = (QAccessible::installFactory(&MessageTextAccessible::Factory), true);
  Q_UNUSED(accessible);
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
