#pragma once
// Widgets laid out in pixels of the 100 % window, each with its font, placed
// and sized again for a zoom; a label whose text is wider than it is written
// smaller rather than cut off.
#include <QRect>
#include <QString>
#include <vector>

#include "app/ui/fonts.h"

class QWidget;

namespace tov {

class ZoomLayout {
public:
  void Place(QWidget* widget, QRect base, Face face, int pixelSize, bool bold = true);
  // Every widget at its place and in its font for `zoom` percent.
  void Apply(int zoom);
  void FitLabelsToWidth();
  int Scaled(int pixels) const;
  int Zoom() const { return zoom_; }

private:
  struct Placed {
    QWidget* widget;
    QRect base;
    Face face;
    int pixelSize;
    bool bold;
    // The text last fitted at this zoom: an unchanged label is not measured
    // again, as measuring shapes the whole text.
    QString fittedText;
  };
  std::vector<Placed> placed_;
  int zoom_ = 100;
};

}  // namespace tov
