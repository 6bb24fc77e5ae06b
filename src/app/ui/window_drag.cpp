#include "app/ui/window_drag.h"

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
      QWidget* window = widget->window();
      if (QWindow* handle = window->windowHandle(); handle && handle->startSystemMove()) return true;
      // No system move (offscreen, some window systems): follow the mouse ourselves.
      moving_ = window;
      pressGlobal_ = me->globalPosition().toPoint();
      windowStart_ = window->pos();
      return true;
    }
    case QEvent::MouseMove: {
      if (moving_.isNull()) return false;
      auto* me = static_cast<QMouseEvent*>(event);
      if (!(me->buttons() & Qt::LeftButton)) {
        moving_.clear();
        return false;
      }
      moving_->move(windowStart_ + (me->globalPosition().toPoint() - pressGlobal_));
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* me = static_cast<QMouseEvent*>(event);
      if (moving_.isNull() || me->button() != Qt::LeftButton) return false;
      moving_.clear();
      return true;
    }
    default:
      return false;
  }
}

}  // namespace tov
