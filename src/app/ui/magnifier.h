#pragma once
// A square lens that shows what lies under it twice as large. It opens at a
// given point, moves when dragged, and closes on Esc or on a click.
//
// The desktop is taken once, just before the lens shows (so the lens never
// magnifies itself); the program's own window is drawn live over it. Where
// the window system refuses to give the desktop (some compositors, offscreen),
// the lens shows the program's window alone.
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tov {

class Magnifier : public QWidget {
  Q_OBJECT

public:
  static constexpr int kSide = 500;
  static constexpr int kZoom = 2;

  // source: the program window shown through the lens (also the lens's owner).
  explicit Magnifier(QWidget* source);

  // Shows the lens with its top-left corner at the screen point topLeft.
  void Open(QPoint topLeft = QPoint());
  // The screen rectangle whose picture fills the lens.
  QRect SourceRect() const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  void Refresh();

  QPointer<QWidget> source_;
  QPixmap desktop_;      // the screen as it was when the lens opened
  QPoint desktopOrigin_; // its top-left corner on the virtual desktop
  QImage view_;          // the picture under the lens, at its own size
  QTimer timer_;
  bool pressed_ = false;
  bool dragged_ = false;
  QPoint pressGlobal_;
  QPoint startPos_;
};

}  // namespace tov
