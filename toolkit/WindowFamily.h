#pragma once

class QWidget;
class QWindow;

// How the game's windows belong together where the compositor places every
// window itself (Wayland): the player window is the main window, and the
// computer window and every message box are its transients. A compositor
// keeps a transient in front of the window it belongs to and hides it with
// that window: mutter and KWin minimise the transients of a window with it,
// so a box that belonged to the computer window went with it and left the
// player window blocked with nothing to answer. Under X11 none of this
// applies: the windows open at their designed places, and a box has no
// parent window at all.
namespace family {

// The compositor places every window, and ignores a program's move().
[[nodiscard]] bool CompositorPlacesWindows();

// Makes the window a transient of the main window, where the compositor
// places windows; elsewhere it leaves both alone.
void Join(QWidget& window, QWidget& mainWindow);

// The window at the root of the window's transients: the one a box is given
// as its parent, whichever game window it came from.
[[nodiscard]] QWindow* MainWindowOf(QWindow* window);

// Where the compositor places windows, the window keeps its height and stays
// resizable in width: a tiling compositor (sway) tiles a window at any size,
// smaller than its minimum too, unless its minimum and maximum agree in one
// direction; such a window floats at its own size, and a stacking compositor
// still lets the player widen it.
void FloatWhereTiled(QWidget& window);

} // namespace family
