#include "app/ui/magnifier.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace tov {
namespace {

constexpr int kRefreshMs = 100;
constexpr int kBorder = 3;

}  // namespace

Magnifier::Magnifier(QWidget* source)
    : QWidget(source, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), source_(source) {
  setObjectName(QStringLiteral("Mag"));
  setAccessibleName(QStringLiteral("זכוכית מגדלת"));
  setFixedSize(kSide, kSide);
  setCursor(Qt::SizeAllCursor);
  setFocusPolicy(Qt::StrongFocus);
  timer_.setInterval(kRefreshMs);
  connect(&timer_, &QTimer::timeout, this, [this] {
    Refresh();
    update();
  });
}

QRect Magnifier::SourceRect() const {
  const int side = kSide / kZoom;
  const int inset = (kSide - side) / 2;
  return {geometry().topLeft() + QPoint(inset, inset), QSize(side, side)};
}

void Magnifier::Open(QPoint topLeft) {
  if (isVisible()) hide();
  move(topLeft);
  // Take the desktop before the lens is on it; null where that is refused.
  QScreen* screen = QGuiApplication::screenAt(topLeft + QPoint(kSide / 2, kSide / 2));
  if (screen == nullptr && source_) screen = source_->screen();
  desktop_ = screen ? screen->grabWindow(0) : QPixmap();
  desktopOrigin_ = screen ? screen->geometry().topLeft() : QPoint();
  Refresh();
  show();
  raise();
  activateWindow();
  setFocus(Qt::ActiveWindowFocusReason);
  timer_.start();
}

void Magnifier::Refresh() {
  const QRect area = SourceRect();
  QImage image(area.size(), QImage::Format_RGB32);
  image.fill(source_ ? source_->palette().color(QPalette::Window) : QColor(Qt::gray));
  QPainter p(&image);
  if (!desktop_.isNull()) {
    const qreal ratio = desktop_.devicePixelRatio();
    const QRect shot(desktopOrigin_, desktop_.size() / ratio);
    const QRect part = shot.intersected(area);
    if (!part.isEmpty()) {
      const QRect from((part.topLeft() - shot.topLeft()) * ratio, part.size() * ratio);
      p.drawPixmap(QRect(part.topLeft() - area.topLeft(), part.size()), desktop_, from);
    }
  }
  if (source_ && source_->isVisible()) {
    const QRect window(source_->mapToGlobal(QPoint(0, 0)), source_->size());
    const QRect part = window.intersected(area);
    if (!part.isEmpty())
      p.drawPixmap(QRect(part.topLeft() - area.topLeft(), part.size()),
                   source_->grab(QRect(part.topLeft() - window.topLeft(), part.size())));
  }
  p.end();
  view_ = image;
}

void Magnifier::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(rect(), view_);
  p.setPen(QPen(QColor(0x42, 0x37, 0x3B), kBorder));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(rect()).adjusted(kBorder / 2.0, kBorder / 2.0, -kBorder / 2.0, -kBorder / 2.0));
}

void Magnifier::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void Magnifier::mousePressEvent(QMouseEvent* event) {
  pressed_ = true;
  dragged_ = false;
  pressGlobal_ = event->globalPosition().toPoint();
  startPos_ = pos();
}

void Magnifier::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_) return;
  const QPoint delta = event->globalPosition().toPoint() - pressGlobal_;
  if (!dragged_ && delta.manhattanLength() < QApplication::startDragDistance()) return;
  dragged_ = true;
  move(startPos_ + delta);
  Refresh();
  update();
}

void Magnifier::mouseReleaseEvent(QMouseEvent*) {
  if (pressed_ && !dragged_) close();
  pressed_ = false;
  dragged_ = false;
}

void Magnifier::hideEvent(QHideEvent* event) {
  timer_.stop();
  desktop_ = QPixmap();
  QWidget::hideEvent(event);
}

}  // namespace tov
