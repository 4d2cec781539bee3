#pragma once

#include "model/CellIndex.h"

#include <QString>
#include <functional>

class QObject;

// What a screen reader says of the board: each cell by its column and row,
// and its state as the cell's description. Nothing here changes what shows.
namespace speech {

// "Colonna 4, riga C".
QString CellName(CellIndex cell);
// The state of a cell: "non colpita", "colpita", "mancata"; on the player's
// board a ship's number comes first ("nave 3, colpita").
QString CellState(int shipNumber, bool shot);
// "colpita" or "mancata".
QString ShotState(bool hit);
QString ColumnHeaderName(int k);
QString RowHeaderName(int k);
// Status square k (1..length) of ship number n, and its state.
QString StatusSquareName(int shipNumber, int k);
QString SunkMarkerName(int shipNumber);
// The player's own ship sunk: "tuo Sottomarino affondato", "tua Fregata affondata".
QString YourShipSunk(int shipNumber);
QString ShipPictureName(int shipNumber);

// Whether anyone hears the descriptions change: an assistive technology, or
// a test's listener.
bool Listening();
// Tells whoever listens that the object's description changed.
void DescriptionChanged(QObject& object);
// A listener that hears every description change in place of an assistive
// technology, for tests on a platform that has none (offscreen); an empty
// one gives the platform back its own.
void Listen(std::function<void(QObject&)> listener);

} // namespace speech
