#include "app/ui/zoom_layout.h"

#include <QFontMetrics>
#include <QLabel>
#include <cmath>

namespace tov {

void ZoomLayout::Place(QWidget* widget, QRect base, Face face, int pixelSize, bool bold) {
  placed_.push_back({widget, base, face, pixelSize, bold, {}});
}

int ZoomLayout::Scaled(int pixels) const { return static_cast<int>(std::lround(pixels * zoom_ / 100.0)); }

void ZoomLayout::Apply(int zoom) {
  zoom_ = zoom;
  for (const Placed& p : placed_) {
    p.widget->setGeometry(Scaled(p.base.x()), Scaled(p.base.y()), Scaled(p.base.width()), Scaled(p.base.height()));
    p.widget->setFont(TovFont(p.face, Scaled(p.pixelSize), p.bold));
  }
  for (Placed& p : placed_) p.fittedText = QString();
  FitLabelsToWidth();
}

void ZoomLayout::FitLabelsToWidth() {
  for (Placed& p : placed_) {
    auto* label = qobject_cast<QLabel*>(p.widget);
    if (label == nullptr || label->text().isEmpty() || label->text() == p.fittedText) continue;
    p.fittedText = label->text();
    const int full = Scaled(p.pixelSize);
    int size = full;
    QFont font = TovFont(p.face, size, p.bold);
    while (size > full * 6 / 10 && QFontMetrics(font).horizontalAdvance(label->text()) > label->width()) {
      font = TovFont(p.face, --size, p.bold);
    }
    if (label->font() != font) label->setFont(font);
  }
}

}  // namespace tov
