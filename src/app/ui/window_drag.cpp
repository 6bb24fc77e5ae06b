#include "app/ui/window_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "app/ui/screen_fit.h"

namespace tov {
namespace {

// The window is moved here, not handed to the window manager: a move handed
// over while press, move and release come together starts after the release
// is past, and the window then sticks to the mouse; and it starts from where
// the mouse is then, losing the drag's distance. Only where a program cannot
// place its windows (Wayland) does the system move them.
bool CanPlaceWindows() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

WindowDragger::WindowDragger(QObject* parent) : QObject(parent) {}

void WindowDragger::Register(QWidget* widget) {
  if (widget != nullptr) widget->installEventFilter(this);
}

bool WindowDragger::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* me = static_cast<QMouseEvent*>(event);
      if (me->button() != Qt::LeftButton) return false;
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget == nullptr) return false;
      // Nothing moves until the mouse does, so that a click moves nothing.
      pressed_ = widget->window();
      following_ = false;
      pressGlobal_ = me->globalPosition().toPoint();
      windowStart_ = pressed_->pos();
      return true;
    }
    case QEvent::MouseMove: {
      if (pressed_.isNull()) return false;
      auto* me = static_cast<QMouseEvent*>(event);
      if (!(me->buttons() & Qt::LeftButton)) {
        pressed_.clear();
        following_ = false;
        return false;
      }
      const QPoint moved = me->globalPosition().toPoint() - pressGlobal_;
      if (!following_) {
        if (moved.manhattanLength() < QApplication::startDragDistance()) return true;
        if (!CanPlaceWindows()) {
          if (QWindow* handle = pressed_->windowHandle()) handle->startSystemMove();
          pressed_.clear();
          return true;
        }
        following_ = true;
      }
      // Moved by the program, the window is kept within reach as the window
      // manager's own moves keep it: on the screen under the pointer.
      const QScreen* screen = QGuiApplication::screenAt(me->globalPosition().toPoint());
      if (screen == nullptr) screen = pressed_->screen();
      const QRect frame(windowStart_ + moved, pressed_->frameGeometry().size());
      pressed_->move(screen != nullptr ? KeepDraggedFrameReachable(frame, screen->availableGeometry()) : frame.topLeft());
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* me = static_cast<QMouseEvent*>(event);
      if (pressed_.isNull() || me->button() != Qt::LeftButton) return false;
      pressed_.clear();
      following_ = false;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace tov
