#pragma once
// Where a window goes on the screen: all of it on the screen's available area
// when it fits, and the corner a right-to-left program starts from when not.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tov {

// The top-left point nearest to frame's own at which the frame lies inside
// `area`. A frame wider than the area has its right edge on the area's right
// edge; a frame taller than the area has its top on the area's top.
QPoint FitOnScreen(QRect frame, QRect area);

// The top-left point of a frame of `size` centred over `over`, then fitted
// on `area`.
QPoint CentreOver(QSize size, QRect over, QRect area);

// Moves a window so that it lies on the available area of its screen, frame
// included.
void KeepOnScreen(QWidget* window);
// Before a window opens: no larger than the available area of its owner's
// screen (a window of fixed size included), centred over its owner (over the
// screen when it has none) and all of it on the screen.
void PlaceOverOwner(QWidget* window);

// KeepOnScreen once the window is up: a window placed before it was first
// shown did not know its frame yet.
void KeepOnScreenWhenShown(QWidget* window);

}  // namespace tov
