#include "app/ui/week_background.h"

#include <QPainter>

#include "app/resources/resources.h"

namespace tov {

const QImage& WeekBackgroundPicture() {
  static const QImage picture = [] {
    const std::string_view jpeg = WeekBackgroundJpeg();
    QImage image = QImage::fromData(reinterpret_cast<const uchar*>(jpeg.data()), static_cast<int>(jpeg.size()));
    if (image.isNull()) {  // never expected: a plain paper colour rather than nothing
      image = QImage(kWeekPictureWidth, kWeekPictureHeight, QImage::Format_RGB32);
      image.fill(QColor(0xF3, 0xE8, 0xD4));
    }
    return image;
  }();
  return picture;
}

WeekBackground::WeekBackground(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void WeekBackground::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(rect(), WeekBackgroundPicture());
}

}  // namespace tov
