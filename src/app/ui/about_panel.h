#pragma once
// The about panel of the main window: the notice on how the times are
// computed and on their use, the link to the terms of use and a signature.
// It lies over the week, hidden until the about button shows it, and its
// drag bar moves it around inside the window.
#include <QFrame>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QStringList>

class QLabel;
class QPushButton;
class QToolButton;

namespace tov {

// The notice, line by line (empty strings are empty lines).
QStringList AboutNoticeLines();

// The top-left point nearest to `wanted` at which a box of `size` lies inside
// an area of `area` (the area's top-left when the box is larger).
QPoint ClampInside(QPoint wanted, QSize size, QSize area);

// A bar along the top of a widget: dragging it with the left button moves
// that widget inside its parent.
class DragBar : public QWidget {
  Q_OBJECT

public:
  DragBar(const QString& caption, QWidget* moved, QWidget* parent);
  QString Caption() const { return caption_; }

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  QString caption_;
  QWidget* moved_;
  bool dragging_ = false;
  QPoint pressGlobal_;
  QPoint startPos_;
};

class AboutPanel : public QFrame {
  Q_OBJECT

public:
  static constexpr QRect kHome{96, 120, 729, 481};
  static constexpr int kBarHeight = 20;
  static constexpr int kFontPixels = 13;

  // Placed at kHome of the parent, hidden.
  explicit AboutPanel(QWidget* parent);

  DragBar* TitleBar() const { return titleBar_; }
  QToolButton* CloseButton() const { return close_; }
  // The notice as shown (the lines joined by line breaks).
  QString Notice() const;

  // Size, place and letters grow with the window's zoom; the panel goes back
  // to its home place.
  void SetZoom(int percent);

public slots:
  // Shown when hidden, hidden when shown. Shown, it takes the keyboard focus
  // (Esc hides it); hidden, it gives the focus back to where it was.
  void Toggle();

signals:
  // The user asked for the terms of use.
  void TermsOfUseRequested();

protected:
  void hideEvent(QHideEvent* event) override;

private:
  void ApplyFont(int pixels);

  DragBar* titleBar_ = nullptr;
  QToolButton* close_ = nullptr;
  QLabel* notice_ = nullptr;
  QPointer<QWidget> focusBefore_;  // what had the focus when the panel was shown
};

}  // namespace tov
