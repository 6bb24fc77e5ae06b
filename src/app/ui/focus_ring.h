#pragma once
// The ring around the control that has the keyboard focus, drawn the same in
// every window of the program: the controls' own styles (and the windows'
// style sheets) show the focus unevenly or not at all.
class QApplication;

namespace tov {

// How far the ring reaches into the control from its edges, in pixels: a
// control's own text keeps this far from them.
inline constexpr int kFocusRingWidth = 4;

// From then on a control that takes the focus otherwise than by a click (Tab,
// a shortcut, its window opening or coming to the front) shows the ring until
// it loses the focus; one the mouse clicked shows none.
void InstallFocusRing(QApplication& app);

}  // namespace tov
