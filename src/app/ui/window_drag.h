#pragma once
// Moving a window by dragging any of its registered widgets: once the mouse
// has moved a drag's distance with the left button down, the window follows
// it, by as much as the mouse moved since the press, until the button comes
// up; the edges of the screen under the mouse hold it back, so that its top
// stays on the screen and a strip of it sideways. A click moves nothing.
// Other buttons do nothing here and go on to the widget.
#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

namespace tov {

class WindowDragger : public QObject {
  Q_OBJECT

public:
  explicit WindowDragger(QObject* parent = nullptr);

  // A left press on the widget drags its top-level window. Presses that the
  // widget's children leave unhandled reach it too.
  void Register(QWidget* widget);

  // True while the window follows the mouse.
  bool Following() const { return following_ && !pressed_.isNull(); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QPointer<QWidget> pressed_;  // the window a left press on a handle may drag
  bool following_ = false;
  QPoint pressGlobal_;
  QPoint windowStart_;
};

}  // namespace tov
