#pragma once

#include <QPoint>

class Form1;
class Form2;
class QAction;
class QMenu;
class QWidget;

// Input as a player gives it, for every test, soak, benchmark and the
// screenshots: synthesised with QTest through the platform's input queue
// (QTEST_QPA_MOUSE_HANDLING), so the window under the pointer decides which
// control gets it, and a click where the splash covers the board lands on the
// splash. Each call returns once the events it caused have been handled.
namespace input {

// The pointer.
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

// Opens the menu with a click on its title in the menu bar, moves onto the
// item and clicks it; the menu closes if the item was disabled, as a person
// would close it. A menu disabled on the menu bar does not open: false.
bool Choose(QMenu& menu, QAction& item);
// Opens the menu and closes it again without a choice.
void OpenAndDismiss(QMenu& menu);
// Opens the menu and, while it is open, clicks the widget.
void ClickWithMenuOpen(QMenu& menu, QWidget& widget);
// Closes whatever menu a click or a move over the menu bar left open.
void CloseOpenMenus();

// The game's moves, on the player window.
void MoveTo(Form1& form1, int cell);
void ClickCell(Form1& form1, int cell);
void SelectShip(Form1& form1, int ship, bool across);
// Selects the ship and its orientation, points at the cell (from another
// cell first if the pointer is already there, since the preview follows moves
// onto a new cell only) and clicks it.
void Place(Form1& form1, int ship, int cell, bool across);
// A fleet that fits: ship i across from cell 1 + 2i (rows A, C, E, G, I),
// leaving out the ship skip.
void PlaceStandardFleet(Form1& form1, int skip = -1);
// Points at a cell of the computer's board and clicks it.
void FireAt(Form2& form2, int cell);

} // namespace input
