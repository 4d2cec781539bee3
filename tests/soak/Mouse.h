#pragma once

#include <QPoint>

class QAction;
class QMenu;
class QWidget;

// Pointer input as a person gives it, through the platform's input queue: the
// window under the pointer decides which control gets it, so a click where
// the splash covers the board lands on the splash.
namespace mouse {

void MoveOnto(QWidget& widget);
void MoveTo(QWidget& widget, QPoint at);
void Click(QWidget& widget);
void ClickAt(QWidget& widget, QPoint at);
// On the round indicator of an option: always inside its hit area.
void ClickOption(QWidget& option);
// Qt turns the second press into a double-click event.
void DoubleClick(QWidget& widget);
void RightClick(QWidget& widget);
// Presses over one widget and lets go over another of the same window.
void Drag(QWidget& from, QWidget& to);
// Presses over the widget, strays onto another and comes back to let go: a click.
void WobblyClick(QWidget& widget, QWidget& strayOnto);

// Opens the menu (its Click comes first) and clicks the item; the menu closes
// if the item was disabled, as a person would close it. A menu disabled on
// the menu bar does not open: false.
bool Choose(QMenu& menu, QAction& item);
// Opens the menu and closes it again without a choice.
void OpenAndDismiss(QMenu& menu);
// Opens the menu and, while it is open, clicks the widget.
void ClickWithMenuOpen(QMenu& menu, QWidget& widget);
// Closes whatever menu a click or a move over the menu bar left open.
void CloseOpenMenus();

} // namespace mouse
