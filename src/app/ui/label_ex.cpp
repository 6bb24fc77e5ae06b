#include "app/ui/label_ex.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace tov {
namespace {

// One line of text; an empty text has no extent at all.
TTextSize Extent(const QFont& font, const QString& text) {
  if (text.isEmpty()) return {};
  const QFontMetrics fm(font);
  return {fm.horizontalAdvance(text), fm.height()};
}

// The texts are drawn left to right at their own points; a caption such as
// ":מג"א" is stored in the order that reads right when drawn that way.
void DrawLine(QPainter& p, const QFont& font, const QColor& color, int left, int top,
              const QString& text) {
  p.setFont(font);
  p.setPen(color);
  p.drawText(QPoint(left, top + QFontMetrics(font).ascent()), text);
}

// A painted widget is a plain area to accessibility tools: this one is a
// label that reads its caption and time.
QAccessibleInterface* LabelExAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(TLabelEx::staticMetaObject.className()) && object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
  return nullptr;
}

}  // namespace

TLabelEx::TLabelEx(QWidget* parent) : QWidget(parent), addedFont_(font()) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(LabelExAccessibleFactory);
    return true;
  }();
  (void)factoryInstalled;
  color_ = palette().color(QPalette::Window);
}

void TLabelEx::SetCaption(const QString& text) {
  if (text == caption_) return;
  caption_ = text;
  UpdateAccessibleName();
  Relayout();
}

void TLabelEx::SetAddedCaption(const QString& text) {
  if (text == addedCaption_) return;
  addedCaption_ = text;
  UpdateAccessibleName();
  Relayout();
}

void TLabelEx::SetAddedVisible(bool visible) {
  if (visible == addedVisible_) return;
  addedVisible_ = visible;
  UpdateAccessibleName();
  Relayout();
}

QString TLabelEx::ReadingText() const {
  // A caption stored to be drawn left to right keeps its colon in front.
  QString caption = caption_;
  if (caption.startsWith(QLatin1Char(':'))) caption = caption.mid(1) + QLatin1Char(':');
  if (!AddedShown()) return caption;
  return caption.isEmpty() ? addedCaption_ : caption + QLatin1Char(' ') + addedCaption_;
}

void TLabelEx::UpdateAccessibleName() { setAccessibleName(ReadingText()); }

void TLabelEx::SetAddedFont(const QFont& font) {
  addedFont_ = font;
  Relayout();
}

void TLabelEx::SetAddedPosition(TAddedPosition position) {
  if (position == addedPosition_) return;
  addedPosition_ = position;
  Relayout();
}

void TLabelEx::SetSpacing(int spacing) {
  if (spacing < 0) spacing = 0;
  if (spacing == spacing_) return;
  spacing_ = spacing;
  Relayout();
}

void TLabelEx::SetAlignment(TLabelAlignment alignment) {
  alignment_ = alignment;
  update();
}

void TLabelEx::SetLayout(TLabelLayout layout) {
  layout_ = layout;
  update();
}

void TLabelEx::SetAutoSize(bool on) {
  autoSize_ = on;
  if (on) AdjustBounds();
}

void TLabelEx::SetTransparent(bool on) {
  transparent_ = on;
  update();
}

void TLabelEx::SetColor(const QColor& color) {
  color_ = color;
  update();
}

void TLabelEx::SetFontColor(const QColor& color) {
  fontColor_ = color;
  update();
}

void TLabelEx::SetAddedFontColor(const QColor& color) {
  addedFontColor_ = color;
  update();
}

TLabelExRects TLabelEx::CalcRects(bool forMeasure) const {
  TLabelExInput in;
  in.caption = Extent(font(), caption_);
  in.addedShown = AddedShown();
  if (in.addedShown) in.added = Extent(addedFont_, addedCaption_);
  in.spacing = spacing_;
  in.position = addedPosition_;
  in.alignment = alignment_;
  in.layout = layout_;
  in.clientWidth = width();
  in.clientHeight = height();
  return CalcLabelExRects(in, forMeasure);
}

TLabelExRects TLabelEx::PaintRects() const {
  TLabelExRects r = CalcRects(false);
  r.caption.left += r.offsetX;
  r.caption.top += r.offsetY;
  r.added.left += r.offsetX;
  r.added.top += r.offsetY;
  return r;
}

void TLabelEx::Relayout() {
  if (autoSize_)
    AdjustBounds();
  else
    update();
}

void TLabelEx::AdjustBounds() {
  if (!autoSize_) return;
  const TLabelExRects r = CalcRects(true);
  resize(std::max(r.unionRect.width, 0), std::max(r.unionRect.height, 0));
  update();
}

void TLabelEx::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) Relayout();
  QWidget::changeEvent(event);
}

void TLabelEx::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setLayoutDirection(Qt::LeftToRight);
  if (!transparent_) p.fillRect(rect(), color_);
  const TLabelExRects r = PaintRects();
  if (!caption_.isEmpty()) DrawLine(p, font(), fontColor_, r.caption.left, r.caption.top, caption_);
  if (AddedShown()) DrawLine(p, addedFont_, addedFontColor_, r.added.left, r.added.top, addedCaption_);
}

}  // namespace tov
