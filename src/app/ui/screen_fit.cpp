#include "app/ui/screen_fit.h"

#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace tov {
namespace {

// The start of a span of `length` inside [areaStart, areaStart + areaLength),
// nearest to `start`; `oversized` when it does not fit.
int FitSpan(int start, int length, int areaStart, int areaLength, int oversized) {
  if (length > areaLength) return oversized;
  return std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

QPoint FitOnScreen(QRect frame, QRect area) {
  return {FitSpan(frame.left(), frame.width(), area.left(), area.width(), area.right() + 1 - frame.width()),
          FitSpan(frame.top(), frame.height(), area.top(), area.height(), area.top())};
}

QPoint CentreOver(QSize size, QRect over, QRect area) {
  const QPoint topLeft = over.topLeft() + QPoint((over.width() - size.width()) / 2, (over.height() - size.height()) / 2);
  return FitOnScreen(QRect(topLeft, size), area);
}

void KeepOnScreen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) return;
  const QPoint at = FitOnScreen(window->frameGeometry(), screen->availableGeometry());
  if (at != window->frameGeometry().topLeft()) window->move(at);
}

void PlaceOverOwner(QWidget* window) {
  const QWidget* owner = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr;
  const QScreen* on = owner != nullptr ? owner->screen() : window->screen();
  if (on == nullptr) return;
  const QRect area = on->availableGeometry();
  const QSize frame = window->frameGeometry().size() - window->size();
  const QSize fitting = window->size().boundedTo(area.size() - frame);
  if (window->minimumSize() == window->maximumSize())
    window->setFixedSize(fitting);
  else
    window->resize(fitting);
  window->move(CentreOver(window->frameGeometry().size(), owner != nullptr ? owner->frameGeometry() : area, area));
  KeepOnScreenWhenShown(window);
}

void KeepOnScreenWhenShown(QWidget* window) {
  QTimer::singleShot(0, window, [window] { KeepOnScreen(window); });
}

}  // namespace tov
