#include "app/ui/floating_buttons.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEnterEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "app/ui/fonts.h"
#include "app/ui/win_color.h"

namespace tov {
namespace {

constexpr int kPadding = 10;   // between the plate's edge and its contents
constexpr int kMarkWidth = 9;  // the menu mark on the right of the caption
constexpr int kMarkGap = 6;
// The plate lets 55 of 255 of what is behind it through.
constexpr int kPlateAlpha = 200;
constexpr int kHoverAlpha = 240;

// A painted widget is a plain area to accessibility tools: this one is a
// button that opens a menu, and pressing it opens the menu.
class FloatingButtonAccessible : public QAccessibleWidget {
public:
  explicit FloatingButtonAccessible(FloatingButton* button) : QAccessibleWidget(button, QAccessible::ButtonMenu) {}

  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& name) override {
    if (name == showMenuAction() || name == pressAction()) static_cast<FloatingButton*>(widget())->OpenMenu();
  }
};

QAccessibleInterface* FloatingButtonAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(FloatingButton::staticMetaObject.className()) && object->isWidgetType())
    return new FloatingButtonAccessible(static_cast<FloatingButton*>(object));
  return nullptr;
}

}  // namespace

FloatingButton::FloatingButton(const QString& caption, QMenu* menu, QPoint popupOffset, QWidget* parent)
    : QWidget(parent), caption_(caption), menu_(menu), popupOffset_(popupOffset) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(FloatingButtonAccessibleFactory);
    return true;
  }();
  (void)factoryInstalled;
  setAccessibleName(caption);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_Hover);
  setCursor(Qt::PointingHandCursor);
  setFont(TovFont(Face::Letter, FloatingButtons::kCaptionPixels, true));
}

QPoint FloatingButton::PopupPoint() const {
  // The offsets count from the window's inner corner: a native title bar lies
  // above it. A menu never opens over its own button.
  QPoint p = window()->mapToGlobal(QPoint(0, 0)) + popupOffset_;
  p.setY(std::max(p.y(), mapToGlobal(QPoint(0, height())).y()));
  return p;
}

QSize FloatingButton::sizeHint() const {
  const QFontMetrics fm(font());
  return {kPadding + fm.horizontalAdvance(caption_) + kMarkGap + kMarkWidth + kPadding,
          fm.height() + 8};
}

void FloatingButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF plate = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal radius = height() / 2.0;
  p.setPen(QColor(255, 255, 255, hovered_ ? 255 : 150));
  p.setBrush(QColor(255, 250, 242, hovered_ ? kHoverAlpha : kPlateAlpha));
  p.drawRoundedRect(plate, radius, radius);

  const QColor ink = WinColor(0x3B3742);
  // The mark: a small downward chevron at the right end.
  const qreal mx = width() - kPadding - kMarkWidth, my = height() / 2.0;
  QPen pen(ink, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF{QPointF(mx, my - 2), QPointF(mx + kMarkWidth / 2.0, my + 2.5),
                           QPointF(mx + kMarkWidth, my - 2)});

  p.setPen(ink);
  const QRect text(kPadding, 0, width() - 2 * kPadding - kMarkGap - kMarkWidth, height());
  p.drawText(text, Qt::AlignCenter, caption_);
}

void FloatingButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Down:
      OpenMenu(true);
      event->accept();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}


void FloatingButton::mousePressEvent(QMouseEvent* event) {
  // Any button: the menu opens when it comes up, as with the left one.
  event->accept();
}

void FloatingButton::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (rect().contains(event->position().toPoint())) OpenMenu();
}

void FloatingButton::OpenMenu(bool fromKeyboard) {
  if (menu_.isNull()) return;
  const QPoint at = PopupPoint();
  emit MenuOpening(at);
  // From the keyboard the first item is ready for the arrows and Enter.
  QAction* first = nullptr;
  if (fromKeyboard)
    for (QAction* a : menu_->actions())
      if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
        first = a;
        break;
      }
  menu_->popup(at, first);
  if (first != nullptr) menu_->setActiveAction(first);
}

void FloatingButton::enterEvent(QEnterEvent*) {
  hovered_ = true;
  update();
}

void FloatingButton::leaveEvent(QEvent*) {
  hovered_ = false;
  update();
}

FloatingButtons::FloatingButtons(QWidget* host, QMenu* moreActions, QMenu* settings, int top)
    : QObject(host), host_(host), top_(top) {
  setObjectName(QStringLiteral("FBTN"));
  buttons_[0] = new FloatingButton(QStringLiteral("פעולות נוספות"), moreActions, kMoreActionsPopupOffset, host);
  buttons_[0]->setObjectName(QStringLiteral("FBTN0"));
  buttons_[1] = new FloatingButton(QStringLiteral("הגדרות"), settings, kSettingsPopupOffset, host);
  buttons_[1]->setObjectName(QStringLiteral("FBTN1"));
  host->installEventFilter(this);
  Relayout();
  for (FloatingButton* b : buttons_) b->show();
}

void FloatingButtons::SetZoom(int percent) {
  zoom_ = std::max(percent, 1);
  Relayout();
}

bool FloatingButtons::eventFilter(QObject* watched, QEvent* event) {
  if (watched == host_ && event->type() == QEvent::Resize) Relayout();
  return QObject::eventFilter(watched, event);
}

void FloatingButtons::Relayout() {
  auto s = [this](int v) { return static_cast<int>(std::lround(v * zoom_ / 100.0)); };
  const int centre = host_->width() / 2;
  const int offsets[2] = {kMoreActionsOffset, kSettingsOffset};
  for (int i = 0; i < 2; ++i) {
    FloatingButton* b = buttons_[i];
    b->setFont(TovFont(Face::Letter, s(kCaptionPixels), true));
    const QSize size = b->sizeHint();
    b->setGeometry(centre + s(offsets[i]) - size.width() / 2, s(top_), size.width(),
                   std::max(size.height(), s(kHeight)));
    b->raise();
  }
}

}  // namespace tov
