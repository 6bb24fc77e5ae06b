#pragma once
// The picture behind the week, stretched over the widget.
#include <QImage>
#include <QWidget>

namespace tov {

constexpr int kWeekPictureWidth = 1024;
constexpr int kWeekPictureHeight = 724;

// The picture carried inside the program (also written to Tovanor.JPG).
const QImage& WeekBackgroundPicture();

class WeekBackground : public QWidget {
  Q_OBJECT
public:
  explicit WeekBackground(QWidget* parent = nullptr);

protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace tov
