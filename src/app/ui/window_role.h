#pragma once
// A window made of a plain widget is, to a screen reader, a filler of no kind
// (Qt gives a plain widget the client role): the program's windows are
// frames, as any program's windows are.

namespace tov {

// From now on a plain widget that is a window of its own (not a tool window,
// a dialog or a menu, which have roles of their own) reports the window role.
void InstallWindowRole();

}  // namespace tov
