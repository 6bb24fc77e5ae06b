#include "app/ui/screen_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <vector>

namespace tov {
namespace {

// The start of a span of `length` inside [areaStart, areaStart + areaLength),
// nearest to `start`; `oversized` when it does not fit.
int FitSpan(int start, int length, int areaStart, int areaLength, int oversized) {
  if (length > areaLength) return oversized;
  return std::clamp(start, areaStart, areaStart + areaLength - length);
}

// A title bar and thin borders, as most window managers draw them.
constexpr QMargins kFrameEstimate(4, 30, 4, 4);

std::optional<QMargins>& SeenFrame() {
  static std::optional<QMargins> seen;
  return seen;
}

QRect AvailableArea(const QWidget* window) {
  const QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

// Waits for the first exposure of a window just shown; gives up when it is hidden first.
class FrameWatch : public QObject {
public:
  FrameWatch(QWidget* window, std::function<void()> place)
      : QObject(window), window_(window), expected_(ExpectedFrame(window)), place_(std::move(place)) {
    window->windowHandle()->installEventFilter(this);
    window->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Hide) {
      deleteLater();
    } else if (watched != window_ && event->type() == QEvent::Expose && window_->windowHandle()->isExposed()) {
      window_->windowHandle()->removeEventFilter(this);
      window_->removeEventFilter(this);
      // Moved and resized after the exposure is handled, not inside it.
      if (ExpectedFrame(window_) != expected_) QTimer::singleShot(0, window_, place_);
      deleteLater();
    }
    return false;
  }

private:
  QWidget* window_;
  QMargins expected_;
  std::function<void()> place_;
};

}  // namespace

QPoint FitOnScreen(QRect frame, QRect area) {
  return {FitSpan(frame.left(), frame.width(), area.left(), area.width(), area.right() + 1 - frame.width()),
          FitSpan(frame.top(), frame.height(), area.top(), area.height(), area.top())};
}

QPoint KeepDraggedFrameReachable(QRect frame, QRect area) {
  if (area.isEmpty()) return frame.topLeft();
  const int across = std::min(kDragStrip, frame.width()), down = std::min(kDragStrip, frame.height());
  return {std::clamp(frame.left(), area.left() + across - frame.width(), area.right() + 1 - across),
          std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - down))};
}

QPoint CentreOver(QSize size, QRect over, QRect area) {
  const QPoint topLeft = over.topLeft() + QPoint((over.width() - size.width()) / 2, (over.height() - size.height()) / 2);
  return FitOnScreen(QRect(topLeft, size), area);
}

QRect PlaceWindow(QSize size, QRect over, QRect area, QMargins frame) {
  const QSize inner = size.boundedTo(area.size().shrunkBy(frame)).expandedTo(QSize(0, 0));
  const QPoint outer = CentreOver(inner.grownBy(frame), over, area);
  return {outer + QPoint(frame.left(), frame.top()), inner};
}

QPoint PlaceDayHint(QSize size, QRect day, QRect window, std::span<const QRect> texts, QRect area) {
  // The places worth trying: against the day, the window and the area, and
  // against each text on either side of it.
  std::vector<int> xs{day.right() + 1, day.left() - size.width(), window.right() + 1, window.left() - size.width(),
                      area.left(), area.right() + 1 - size.width()};
  std::vector<int> ys{day.top(), day.bottom() + 1 - size.height(), area.top(), area.bottom() + 1 - size.height()};
  for (const QRect& t : texts) {
    xs.insert(xs.end(), {t.right() + 1, t.left() - size.width()});
    ys.insert(ys.end(), {t.bottom() + 1, t.top() - size.height()});
  }
  const auto inside = [](std::vector<int>& starts, int length, int areaStart, int areaLength) {
    for (int& s : starts) s = FitSpan(s, length, areaStart, areaLength, areaStart);
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
  };
  inside(xs, size.width(), area.left(), area.width());
  inside(ys, size.height(), area.top(), area.height());

  const auto covered = [](QRect a, QRect b) -> long long {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
  };
  const auto gap = [](int start, int end, int otherStart, int otherEnd) {
    return std::max({0, otherStart - end, start - otherEnd});
  };
  // Compared in order: the texts of the day's row covered (those beside the
  // day), all texts covered, whether it is over the window at all, the way to
  // the day.
  using Score = std::tuple<long long, long long, bool, int, int>;
  const auto besideDay = [&day](const QRect& t) { return t.top() <= day.bottom() && t.bottom() >= day.top(); };
  std::optional<Score> best;
  QPoint at = area.topLeft();
  for (int x : xs)
    for (int y : ys) {
      const QRect hint(QPoint(x, y), size);
      long long rowCovered = 0, textsCovered = 0;
      for (const QRect& t : texts) {
        const long long c = covered(hint, t);
        textsCovered += c;
        if (besideDay(t)) rowCovered += c;
      }
      const Score score{rowCovered, textsCovered, hint.intersects(window),
                        gap(hint.left(), hint.right() + 1, day.left(), day.right() + 1) +
                            gap(hint.top(), hint.bottom() + 1, day.top(), day.bottom() + 1),
                        std::abs(hint.top() - day.top())};
      if (!best || score < *best) {
        best = score;
        at = hint.topLeft();
      }
    }
  return at;
}

QMargins ExpectedFrame(const QWidget* window) {
  const QWindow* handle = window->windowHandle();
  if (handle != nullptr && handle->isExposed()) return *(SeenFrame() = handle->frameMargins());
  if (SeenFrame()) return *SeenFrame();
  // Some platforms know the frame from the start.
  if (handle != nullptr && !handle->frameMargins().isNull()) return handle->frameMargins();
  return QGuiApplication::platformName() == QLatin1String("xcb") ? kFrameEstimate : QMargins();
}

void KeepOnScreen(QWidget* window) {
  const QRect area = AvailableArea(window);
  if (area.isEmpty()) return;
  const QMargins frame = ExpectedFrame(window);
  const QRect outer = window->geometry().marginsAdded(frame);
  const QPoint at = FitOnScreen(outer, area);
  if (at != outer.topLeft()) window->move(window->pos() + (at - outer.topLeft()));
}

void PlaceOverOwner(QWidget* window) {
  // Placed again for another frame from the size it asked for, not the size it was given.
  const QSize wanted = window->size();
  const auto place = [window, wanted] {
    const QWidget* owner = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr;
    const QScreen* on = owner != nullptr ? owner->screen() : window->screen();
    if (on == nullptr) return;
    const QRect area = on->availableGeometry();
    const QRect over = owner != nullptr ? owner->geometry().marginsAdded(ExpectedFrame(owner)) : area;
    const QRect placed = PlaceWindow(wanted, over, area, ExpectedFrame(window));
    if (window->minimumSize() == window->maximumSize()) window->setFixedSize(placed.size());
    window->setGeometry(placed);
  };
  place();
  PlaceAgainWhenFramed(window, place);
}

void PlaceAgainWhenFramed(QWidget* window, std::function<void()> place) {
  if (window->windowHandle() == nullptr) return;
  new FrameWatch(window, std::move(place));
}

}  // namespace tov
