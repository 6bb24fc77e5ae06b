#include "app/ui/focus_ring.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFocusFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>

namespace tov {
namespace {

// An amber line inside a dark one: one of the two stands out on the light
// pages and on the dark panels alike.
const QColor kRingOuter(0x1B, 0x3A, 0x48);
const QColor kRingInner(0xF0, 0xA0, 0x30);
constexpr int kLine = 2;
static_assert(2 * kLine == kFocusRingWidth);

// A frame over the whole of the focused control, as its child, so that no
// edge of the window clips it. Screen readers skip focus frames.
class Ring : public QFocusFrame {
public:
  explicit Ring(QWidget* target) : QFocusFrame(target) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("FocusRing"));
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const QRectF outer = QRectF(rect()).adjusted(kLine / 2.0, kLine / 2.0, -kLine / 2.0, -kLine / 2.0);
    p.setPen(QPen(kRingOuter, kLine));
    p.drawRoundedRect(outer, 3, 3);
    p.setPen(QPen(kRingInner, kLine));
    p.drawRoundedRect(outer.adjusted(kLine, kLine, -kLine, -kLine), 2, 2);
  }
};

class FocusRingTracker : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::FocusIn:
        if (auto* w = qobject_cast<QWidget*>(watched)) FocusIn(w, static_cast<QFocusEvent*>(event)->reason());
        break;
      case QEvent::FocusOut:
        if (ring_ != nullptr && Owner(qobject_cast<QWidget*>(watched)) == ring_->parentWidget()) ring_->hide();
        break;
      case QEvent::Resize:  // of every widget: the filter is the application's
        if (ring_ != nullptr && watched == ring_->parentWidget()) ring_->setGeometry(ring_->parentWidget()->rect());
        break;
      default:
        break;
    }
    return false;
  }

private:
  // The control a focused widget stands for: a spin box or a list box for its text field.
  static QWidget* Owner(QWidget* w) {
    if (qobject_cast<QLineEdit*>(w) != nullptr && !w->isWindow() && w->parentWidget() != nullptr &&
        w->parentWidget()->focusProxy() == w)
      return w->parentWidget();
    return w;
  }

  void FocusIn(QWidget* focused, Qt::FocusReason reason) {
    QWidget* target = Owner(focused);
    if (reason == Qt::MouseFocusReason) mouseFocused_ = target;
    // A window coming to the front shows where the keys go, unless the mouse put the focus there.
    const bool ring = target != nullptr && !target->isWindow() && reason != Qt::MouseFocusReason &&
                      !(reason == Qt::ActiveWindowFocusReason && target == mouseFocused_);
    if (!ring) {
      if (ring_ != nullptr) ring_->hide();
      return;
    }
    if (ring_ == nullptr) ring_ = new Ring(target);
    if (ring_->parentWidget() != target) ring_->setParent(target);
    ring_->setGeometry(target->rect());
    ring_->raise();
    ring_->show();
  }

  QPointer<Ring> ring_;  // goes with the control that holds it
  QPointer<QWidget> mouseFocused_;  // the control the mouse last gave the focus
};

}  // namespace

void InstallFocusRing(QApplication& app) { app.installEventFilter(new FocusRingTracker(&app)); }

}  // namespace tov
