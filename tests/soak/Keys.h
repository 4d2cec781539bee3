#pragma once

#include <Qt>

class IndexedLabel;
class QAction;
class QMenu;
class QWidget;

// Keys as a person types them, through the platform's input queue: they go
// to the window in front, to an open menu first, and shortcuts, Tab and the
// focus widget see them as a player's. A window the game has hidden takes no
// keys, whatever Qt still thinks is active.
namespace keyboard {

// The window the keys go to, or nullptr when none shows.
QWidget* WindowTakingKeys();
// The control the next key reaches: the open menu, else the focus widget of
// the window taking the keys; nullptr when there is none.
QWidget* Receiver();
// The board cell the next key reaches, if it is one and enabled.
const IndexedLabel* FocusedCell();

// Presses and lets go of the key; nothing when no window takes keys.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Alt pressed and let go alone: the menu bar's keyboard mode, or out of it.
void PressAlt();
// The window manager brings the window to the front: it takes the keys.
void BringToFront(QWidget& window);

// F10 opens the first menu, Right walks the menu bar to the menu, Down its
// items to the one wanted, and Return triggers it; Escape where the player
// cannot get there (a disabled menu or item). False if it was not triggered.
bool Choose(QMenu& menu, QAction& item);
// Closes the open menus and takes the menu bars out of their keyboard mode,
// as Escape does: no event leaves a menu open for the next.
void LeaveMenus();

} // namespace keyboard
