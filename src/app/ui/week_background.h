#pragma once
// The picture behind the week: parchment rows with dark bands behind the
// white texts (the day in letters and the weekday on the right, the civil
// day and the sun times on the left).
#include <QImage>
#include <QWidget>

namespace tov {

constexpr int kWeekPictureWidth = 1024;
constexpr int kWeekPictureHeight = 724;

// The picture at its own size, 1024 x 724.
QImage WeekBackgroundPicture();

class TWeekBackground : public QWidget {
  Q_OBJECT
public:
  explicit TWeekBackground(QWidget* parent = nullptr);

protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace tov
