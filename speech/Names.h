#pragma once

#include "model/CellIndex.h"
#include "rules/PlayerScreen.h"

#include <string>

// The names and states a screen reader says of the game's controls, in
// UTF-8. The words avoid the signs a screen reader reads out at its usual
// punctuation level (colon, hyphen, brackets).
namespace speech {

// The ship's name as it is said: the carrier's without the hyphen, as its
// menu item has it ("PortaAerei").
std::string ShipName(int shipNumber);
// "Colonna 4, riga C".
std::string CellName(CellIndex cell);
// A cell of the computer's board: "non colpita", "colpita", "mancata".
std::string TargetState(bool firedAt, bool hit);
// "colpita" or "mancata".
std::string ShotState(bool hit);
// A cell of the player's own board: nothing for untouched water, "mancata"
// for water fired at, the ship's name ("Fregata"), "Fregata colpita"; and,
// where the verdict lies, what a drop there would do ("Fregata in
// orizzontale, entra").
std::string OwnCellState(CellIndex cell, int shipNumber, bool shot, const DropVerdict& verdict);
// A ship option's length: "4 caselle".
std::string ShipLength(int shipNumber);
// The edge of the board: the strips around it, and an arrow that meets it.
std::string Edge();
std::string ColumnHeaderName(int k);
std::string RowHeaderName(int k);
// Status square k (1..length, 1 rightmost) of ship number n, as it lies in
// its row left to right, and its state: "Fregata, casella 1 di 4, colpita".
std::string StatusSquareName(int shipNumber, int k, PlayerScreen::Square state);
std::string SunkMarkerName(int shipNumber);
std::string ShipPictureName(int shipNumber);
// The splash, the picture the start button lies on.
std::string SplashDescription();
// "Modifica Posizione" opened with no ship on the board.
std::string NoShipToMove();

} // namespace speech
