#pragma once

class Form1;
class Form2;
class QAction;
class QMenu;
class QWidget;

// Input as a player gives it, synthesised with QTest through the platform's
// input queue (QTEST_QPA_MOUSE_HANDLING): enter, move, press, release. Each
// call returns once the events it caused have been handled.
namespace input {

void Click(QWidget& widget);
// On the round indicator: always inside the option's hit area.
void ClickOption(QWidget& option);
void MoveOnto(QWidget& widget);
// Opens the menu (its Click comes first) and picks the item; a disabled item
// does nothing. False if the menu never opened.
bool Choose(QMenu& menu, QAction& item);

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
