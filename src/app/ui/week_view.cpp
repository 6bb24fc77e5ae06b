#include "app/ui/week_view.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <span>

#include "app/ui/error_box.h"
#include "app/ui/label_ex.h"
#include "app/ui/screen_fit.h"
#include "app/ui/main_window_style.h"
#include "app/ui/week_background.h"
#include "app/ui/week_lines.h"
#include "app/ui/win_color.h"
#include "calendar/hebrew_numerals.h"

namespace tov {
namespace {

// The day labels while the mouse rests on them (kDayColor otherwise).
constexpr uint32_t kDayHoverColor = 0x00FFFF;

void SetTextColor(QWidget* widget, QColor color) {
  QPalette pal = widget->palette();
  pal.setColor(QPalette::WindowText, color);
  widget->setPalette(pal);
}

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// Where a label's text stands in it, in the label's own pixels; empty for none.
QRect DrawnText(const QWidget* widget) {
  if (const auto* time = qobject_cast<const TLabelEx*>(widget)) {
    const TLabelExRects r = time->PaintRects();
    QRect drawn;
    for (const TIntRect& part : {r.caption, r.added})
      if (part.width > 0 && part.height > 0) drawn |= QRect(part.left, part.top, part.width, part.height);
    return drawn;
  }
  const auto* label = qobject_cast<const QLabel*>(widget);
  if (label == nullptr || label->text().trimmed().isEmpty()) return {};
  const int flags = QStyle::visualAlignment(label->layoutDirection(), label->alignment()) |
                    (label->wordWrap() ? Qt::TextWordWrap : 0);
  return label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text()) & label->rect();
}

}  // namespace

WeekView::WeekView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("page"));
  picture_ = new WeekBackground(this);
  picture_->setObjectName(QStringLiteral("CalBG"));
  layout_.Place(picture_, QRect(0, 55, kWeekPictureWidth, kWeekPictureHeight), Face::Display, 16);
  // The last mouse point over the picture, for the magnifier.
  picture_->setMouseTracking(true);
  picture_->installEventFilter(this);
  CreateRows();

  // Arrows point the way the week moves in a right-to-left page.
  connect(AddWeekButton("BPrev", QStringLiteral("▶"), QStringLiteral("שבוע קודם"), 974), &QToolButton::clicked, this,
          &WeekView::previousWeekRequested);
  connect(AddWeekButton("BToday", QStringLiteral("●"), QStringLiteral("היום"), 496), &QToolButton::clicked, this,
          &WeekView::todayRequested);
  connect(AddWeekButton("BNext", QStringLiteral("◀"), QStringLiteral("שבוע הבא"), 25), &QToolButton::clicked, this,
          &WeekView::nextWeekRequested);

  focusHint_ = new QLabel(this);
  focusHint_->setObjectName(QStringLiteral("DayHint"));
  focusHint_->setStyleSheet(QString::fromUtf8(kDayHintStyleSheet));
  focusHint_->setTextFormat(Qt::PlainText);
  focusHint_->hide();
}

QWidget* WeekView::AddLine(const WeekLine& line, int row) {
  const QString caption = line.WeekdayCaption ? QString::fromUtf8(HebrewWeekdayName(static_cast<Weekday>(row + 1)))
                                              : QString::fromUtf8(line.Caption);
  QWidget* widget = nullptr;
  if (line.Kind == WeekLineKind::Time) {
    auto* label = new TLabelEx(this);
    label->SetAutoSize(false);
    label->SetTransparent(true);
    label->SetLayout(TLabelLayout::Center);
    label->SetAddedPosition(TAddedPosition::apLeft);
    label->SetCaption(caption);
    label->SetFontColor(WinColor(line.Color));
    label->SetAddedFontColor(WinColor(line.TimeColor));
    widget = label;
  } else {
    auto* label = new QLabel(caption, this);
    label->setAlignment(line.Align);
    SetTextColor(label, WinColor(line.Color));
    widget = label;
  }
  const char* own = line.RowNames[row];
  widget->setObjectName(own != nullptr            ? QString::fromLatin1(own)
                        : line.IsDayLine() ? QString::fromLatin1(line.Name) + QString::number(row + 1)
                                           : QString::fromLatin1(line.Name));
  layout_.Place(widget, line.Box(row), line.TextFace, line.PixelSize, line.Bold);
  return widget;
}

QToolButton* WeekView::AddWeekButton(const char* name, const QString& glyph, const QString& hint, int left) {
  auto* b = new QToolButton(this);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(glyph);
  b->setToolTip(hint);
  b->setAccessibleName(hint);  // the glyph says nothing to a screen reader
  b->setCursor(Qt::PointingHandCursor);
  b->setAutoRaise(true);
  b->setStyleSheet(WithPopupStyle(kWeekButtonStyleSheet));
  layout_.Place(b, QRect(left, 82, 23, 22), Face::Symbols, 19, false);
  weekButtons_.push_back(b);
  return b;
}

void WeekView::CreateRows() {
  // Their texts, and whether they show, are painted from the week's content.
  const std::span<const WeekLine> lines = WeekLines();
  lines_.assign(lines.size(), {});
  for (int row = 0; row < 7; ++row)
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].IsDayLine() && lines[i].Tops[row] != 0) lines_[i][row] = AddLine(lines[i], row);
  for (size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].IsDayLine()) lines_[i][0] = AddLine(lines[i], 0);

  for (size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].HebrewDay) continue;
    for (int row = 0; row < 7; ++row) {
      auto* day = static_cast<QLabel*>(lines_[i][row]);
      day->setProperty("Tag", row + 1);
      // From the keyboard too: a focused day shows its hint.
      day->setFocusPolicy(Qt::StrongFocus);
      day->installEventFilter(this);
      days_[row] = day;
    }
  }
}

void WeekView::Paint(const TWeekContent& c) {
  const std::span<const WeekLine> lines = WeekLines();
  for (size_t i = 0; i < lines.size(); ++i) {
    const WeekLine& line = lines[i];
    for (int row = 0; row < 7; ++row) {
      QWidget* label = lines_[i][row];
      if (label == nullptr) continue;
      const std::string* text = line.DayText ? &(c.Rows[row].*line.DayText)
                                : line.WeekText ? &(c.*line.WeekText)
                                                : nullptr;
      if (text != nullptr && line.Kind == WeekLineKind::Time)
        static_cast<TLabelEx*>(label)->SetAddedCaption(Q(*text));
      else if (text != nullptr)
        static_cast<QLabel*>(label)->setText(Q(*text));
      if (line.DayShown) label->setVisible(c.Rows[row].*line.DayShown);
      if (line.WeekShown) label->setVisible(c.*line.WeekShown);
    }
  }
  layout_.FitLabelsToWidth();
  // A day the keyboard rests on shows the hint of its new date.
  if (QLabel* day = FocusedDay()) ShowFocusedDayHint(day);
}

void WeekView::SetZoom(int zoom, int timePoints) {
  layout_.Apply(zoom);
  const QFont timeFont = TovFont(Face::Display, PointsToPixels(timePoints));
  const std::span<const WeekLine> lines = WeekLines();
  for (size_t i = 0; i < lines.size(); ++i) {
    const WeekLine& line = lines[i];
    if (line.Kind != WeekLineKind::Time) continue;
    const QFont font = line.TimePixels != 0 ? TovFont(Face::Display, layout_.Scaled(line.TimePixels)) : timeFont;
    for (QWidget* label : lines_[i])
      if (label != nullptr) static_cast<TLabelEx*>(label)->SetAddedFont(font);
  }
  // The gap between a time and its caption grows with the window.
  for (TLabelEx* l : findChildren<TLabelEx*>()) l->SetSpacing(layout_.Scaled(4));
}

std::vector<QWidget*> WeekView::DragHandles() const {
  std::vector<QWidget*> handles{picture_};
  const std::span<const WeekLine> lines = WeekLines();
  for (size_t i = 0; i < lines.size(); ++i)
    for (int row = 0; row < 7; ++row)
      if (lines_[i][row] != nullptr && lines[i].Drags(row)) handles.push_back(lines_[i][row]);
  return handles;
}

std::vector<QWidget*> WeekView::FocusChain() const {
  std::vector<QWidget*> chain(weekButtons_.begin(), weekButtons_.end());
  chain.insert(chain.end(), days_.begin(), days_.end());
  return chain;
}

void WeekView::ShowDayHint(QLabel* day) {
  // An error leaves the colour and the hint as they were.
  RunCommand(this, [this, day] {
    if (!hintSource_) return;
    const std::optional<std::string> text = hintSource_(day->property("Tag").toInt());
    if (!text) return;
    SetTextColor(day, WinColor(kDayHoverColor));
    day->setToolTip(Q(*text));
  });
}

// A tooltip closes at the next key: the keyboard's hint is a panel of the
// page that stays beside the day while the day has the focus.
void WeekView::ShowFocusedDayHint(QLabel* day) {
  ShowDayHint(day);
  const QString text = day->toolTip();
  day->setAccessibleDescription(text);
  if (text.isEmpty()) {
    focusHint_->hide();
    return;
  }
  focusHint_->setFont(QToolTip::font());
  focusHint_->setText(text);
  focusHint_->adjustSize();
  focusHint_->move(PlaceDayHint(focusHint_->size(), day->geometry(), rect(), TextRects(), rect()));
  focusHint_->show();
  focusHint_->raise();
}

std::vector<QRect> WeekView::TextRects() const {
  std::vector<QRect> rects;
  for (const auto& row : lines_)
    for (const QWidget* label : row)
      if (label != nullptr && label->isVisibleTo(this))
        if (const QRect drawn = DrawnText(label); !drawn.isEmpty()) rects.push_back(drawn.translated(label->pos()));
  return rects;
}

QLabel* WeekView::FocusHint() const { return focusHint_; }

QLabel* WeekView::FocusedDay() const {
  for (QLabel* day : days_)
    if (day->hasFocus()) return day;
  return nullptr;
}

bool WeekView::DayKey(QLabel* day, QKeyEvent* key) {
  const int row = day->property("Tag").toInt() - 1;
  switch (key->key()) {
    case Qt::Key_Up:
      if (row > 0) days_[row - 1]->setFocus(Qt::OtherFocusReason);
      return true;
    case Qt::Key_Down:
      if (row < 6) days_[row + 1]->setFocus(Qt::OtherFocusReason);
      return true;
    case Qt::Key_PageUp:
      emit previousWeekRequested();
      return true;
    case Qt::Key_PageDown:
      emit nextWeekRequested();
      return true;
    default:
      return false;
  }
}

bool WeekView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == picture_) {
    if (event->type() == QEvent::MouseMove) {
      const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
      lastMouseX_ = static_cast<uint16_t>(std::clamp(p.x(), 0, 0xFFFF));
      lastMouseY_ = static_cast<uint16_t>(std::clamp(p.y(), 0, 0xFFFF));
    }
    return false;
  }
  auto* label = qobject_cast<QLabel*>(watched);
  const bool dayLabel = label != nullptr && std::find(days_.begin(), days_.end(), label) != days_.end();
  if (!dayLabel) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Enter:
      ShowDayHint(label);
      break;
    case QEvent::Leave:
      // The hint itself closes when the mouse leaves the label's rectangle.
      if (!label->hasFocus()) SetTextColor(label, WinColor(kDayColor));
      break;
    case QEvent::FocusIn:
      ShowFocusedDayHint(label);
      break;
    case QEvent::FocusOut:
      SetTextColor(label, WinColor(kDayColor));
      focusHint_->hide();
      break;
    case QEvent::KeyPress:
      return DayKey(label, static_cast<QKeyEvent*>(event));
    case QEvent::ToolTip: {
      // The hint stays while the mouse is on the label; an empty one is not shown.
      const QString text = label->toolTip();
      if (text.isEmpty()) {
        QToolTip::hideText();
        return true;
      }
      // The hint takes its look from the label's sheet, given at the first
      // hint rather than to every day at every start.
      if (label->styleSheet().isEmpty()) label->setStyleSheet(QString::fromUtf8(kPopupStyleSheet));
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, label, label->rect(), kHintStayMs);
      // Where it hides the least of the week's texts, not under the mouse.
      for (QWidget* tip : QApplication::topLevelWidgets())
        if (tip->objectName() == QLatin1String("qtooltip_label") && tip->isVisible() && label->screen() != nullptr) {
          std::vector<QRect> texts = TextRects();
          for (QRect& t : texts) t.moveTopLeft(mapToGlobal(t.topLeft()));
          tip->move(PlaceDayHint(tip->frameGeometry().size(), QRect(label->mapToGlobal(QPoint(0, 0)), label->size()),
                                 window()->frameGeometry(), texts, label->screen()->availableGeometry()));
        }
      return true;
    }
    default:
      break;
  }
  return false;
}

}  // namespace tov
