#include "app/ui/window_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace tov {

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
      // Nothing moves until the mouse does: a move handed to the window
      // manager at the press of a quick click starts after the button is up
      // already, and the window then sticks to the mouse.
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
        if (QWindow* handle = pressed_->windowHandle(); handle && handle->startSystemMove()) {
          pressed_.clear();
          return true;
        }
        // No system move (offscreen, some window systems): follow the mouse ourselves.
        following_ = true;
      }
      pressed_->move(windowStart_ + moved);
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
