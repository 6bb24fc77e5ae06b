#include "app/ui/week_background.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tov {
namespace {

// The picture lies 55 pixels below the top of the window; the rows are drawn
// where the week's labels stand (their tops are given in window pixels).
constexpr int kTop = 55;
constexpr int kRowTops[8] = {212, 280, 346, 412, 479, 546, 612, 690};

const QColor kParchmentLight(0xFB, 0xF5, 0xEA);
const QColor kParchment(0xF3, 0xE8, 0xD4);
const QColor kDarkBand(0x5E, 0x40, 0x2A);
const QColor kDarkBandSabbath(0x4A, 0x31, 0x20);
const QColor kFrame(0xB8, 0x95, 0x6A);

void DrawPicture(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient page(0, 0, 0, kWeekPictureHeight);
  page.setColorAt(0, QColor(0xF6, 0xEC, 0xDA));
  page.setColorAt(1, QColor(0xE9, 0xD8, 0xBA));
  p.fillRect(QRect(0, 0, kWeekPictureWidth, kWeekPictureHeight), page);

  // A thin frame around the month captions and the week.
  p.setPen(QPen(kFrame, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(12, 14, 1000, 700), 14, 14);

  // Month captions: a soft strip.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xFA, 0xF0, 170));
  p.drawRoundedRect(QRectF(24, 121 - kTop - 2, 976, 62), 10, 10);

  for (int row = 0; row < 7; ++row) {
    const double top = kRowTops[row] - kTop + 1;
    const double height = kRowTops[row + 1] - kRowTops[row] - 3;
    const bool sabbath = row == 6;
    // The light middle.
    p.setBrush(row % 2 ? kParchment : kParchmentLight);
    if (sabbath) p.setBrush(QColor(0xF0, 0xE1, 0xC6));
    p.drawRoundedRect(QRectF(24, top, 976, height), 8, 8);
    // Dark bands behind the white texts.
    const QColor band = sabbath ? kDarkBandSabbath : kDarkBand;
    p.setBrush(band);
    QPainterPath right;
    right.addRoundedRect(QRectF(848, top, 152, height), 8, 8);
    p.drawPath(right);
    QPainterPath left;
    left.addRoundedRect(QRectF(24, top, 226, height), 8, 8);
    p.drawPath(left);
    // A hairline between the day in letters and the weekday name.
    p.setPen(QPen(QColor(0xD3, 0xB8, 0x8E, 120), 1));
    p.drawLine(QPointF(919.5, top + 10), QPointF(919.5, top + height - 10));
    p.drawLine(QPointF(101.5, top + 10), QPointF(101.5, top + height - 10));
    p.setPen(Qt::NoPen);
  }
}

}  // namespace

QImage WeekBackgroundPicture() {
  QImage image(kWeekPictureWidth, kWeekPictureHeight, QImage::Format_RGB32);
  QPainter p(&image);
  DrawPicture(p);
  return image;
}

TWeekBackground::TWeekBackground(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TWeekBackground::paintEvent(QPaintEvent*) {
  // Drawn at the widget's size rather than stretched, so a zoomed week stays sharp.
  QPainter p(this);
  p.scale(double(width()) / kWeekPictureWidth, double(height()) / kWeekPictureHeight);
  DrawPicture(p);
}

}  // namespace tov
