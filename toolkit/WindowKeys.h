#pragma once

class QWidget;

// The keyboard as desktop players expect it on a game window, on top of what
// Qt does itself: Return and Enter click the focused push button (Qt only
// takes Space), F10 opens the first menu of the menu bar (Alt alone already
// selects the menu bar), and F10 or Escape on an open menu closes the menus.
// An open menu tells a screen reader its name, and one with nothing to
// choose in it takes the screen reader's focus. Called once the window's
// controls exist.
namespace keys {

void PrepareWindow(QWidget& window);

} // namespace keys
