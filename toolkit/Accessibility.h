#pragma once

#include "model/CellIndex.h"

#include <QString>
#include <vector>

// What a screen reader says of the game: each cell by its column and row,
// its state as the cell's description, and the news of a drop or a turn.
// Nothing here changes what shows. The words avoid the signs a screen reader
// reads out at its usual punctuation level (colon, hyphen, brackets).
namespace speech {

// The ship's name as it is said: the carrier's without the hyphen, as its
// menu item has it ("PortaAerei").
QString ShipName(int shipNumber);
// "Colonna 4, riga C".
QString CellName(CellIndex cell);
// A cell of the computer's board: "non colpita", "colpita", "mancata".
QString TargetState(bool firedAt, bool hit);
// "colpita" or "mancata".
QString ShotState(bool hit);
// A cell of the player's own board: nothing for untouched water, "mancata"
// for water fired at, the ship's name ("Fregata"), "Fregata colpita".
QString OwnCellState(int shipNumber, bool shot);
// What a drop of the selected ship on this cell would do, as the preview
// shows it: "Fregata in orizzontale, entra", "..., esce dalla griglia",
// "..., sopra un'altra nave".
enum class Fit { Fits, OffTheBoard, OnAnotherShip };
QString DropVerdict(int shipNumber, bool across, Fit fit);
// A ship option's length: "4 caselle".
QString ShipLength(int shipNumber);
// The news of a drop: "Fregata posizionata. Da posizionare Motoscafo e
// PortaAerei."; with the fleet complete, "... Flotta completa, premi Ok.".
QString Placed(int shipNumber, const std::vector<int>& stillToPlace);
// The edge of the board: the strips around it, and an arrow that meets it.
QString Edge();
// The news of a turn: the shot ("Mancata.", "Colpita. Fregata affondata,
// restano 3 navi."), then the computer's reply ("Il computer spara su
// Colonna 3, riga D e manca.", "... e colpisce il tuo Motoscafo.", "... e
// affonda la tua Fregata."). No reply: the game is over.
struct Turn {
    bool hit = false;
    int sunk = 0;      // the computer's ship sunk, 0 for none
    int shipsLeft = 0; // the computer's ships still afloat
    CellIndex reply = NoCell;
    int replyShip = 0; // the player's ship hit by the reply, 0 for water
    bool replySunk = false;
};
QString TurnNews(const Turn& turn);
QString ColumnHeaderName(int k);
QString RowHeaderName(int k);
// Status square k (1..length, 1 rightmost) of ship number n, as it lies in
// its row left to right, and its state: "Fregata, casella 1 di 4, colpita".
QString StatusSquareName(int shipNumber, int k, const QString& state);
QString SunkMarkerName(int shipNumber);
QString ShipPictureName(int shipNumber);

} // namespace speech
