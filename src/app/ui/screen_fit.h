#pragma once
// Where a window goes on the screen: all of it, its window manager's frame
// included, on the screen's available area when it fits, and the corner a
// right-to-left program starts from when not.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <span>

class QWidget;

namespace tov {

// The top-left point nearest to frame's own at which the frame lies inside
// `area`. A frame wider than the area has its right edge on the area's right
// edge; a frame taller than the area has its top on the area's top.
QPoint FitOnScreen(QRect frame, QRect area);

// Where a window dragged to `frame` stops, as desktops stop a window moved by
// its title bar: its top no higher than the area's top and no lower than a
// strip of kDragStrip pixels above the area's bottom, and a strip of as many
// pixels of it on the area sideways (the whole frame where it is narrower or
// lower than that).
constexpr int kDragStrip = 80;
QPoint KeepDraggedFrameReachable(QRect frame, QRect area);

// The top-left point of a frame of `size` centred over `over`, then fitted
// on `area`.
QPoint CentreOver(QSize size, QRect over, QRect area);

// The rectangle of a window's own area (its frame's inside) for a window of
// `size` in a frame of `frame` margins: no larger than `area` less the frame,
// the frame centred over `over` and all of it on `area`.
QRect PlaceWindow(QSize size, QRect over, QRect area, QMargins frame);

// Where a hint of `size` about a day goes, all of it inside `area`: where it
// covers the least of the texts of the day's row (those of `texts` beside the
// day, the day among them), then the least of all `texts`; among such places,
// one beside `window` rather than over it where the screen has room, then the
// nearest to the day, its top nearest the day's.
QPoint PlaceDayHint(QSize size, QRect day, QRect window, std::span<const QRect> texts, QRect area);

// The frame the window manager puts around the window: its own once it is up.
// Before that (an X11 window manager frames a window only as it maps it) the
// frame last seen around a window of the program, or an estimate before any.
QMargins ExpectedFrame(const QWidget* window);

// Moves a window so that it lies on the available area of its screen, frame
// included.
void KeepOnScreen(QWidget* window);
// Before a window opens: no larger than the available area of its owner's
// screen less its frame (a window of fixed size included), centred over its
// owner (over the screen when it has none) and all of it on the screen; once
// it is up, placed again if its frame is not the one expected.
void PlaceOverOwner(QWidget* window);

// Calls `place` again once the window, just shown, is up, when its frame
// turned out other than ExpectedFrame said before.
void PlaceAgainWhenFramed(QWidget* window, std::function<void()> place);

}  // namespace tov
