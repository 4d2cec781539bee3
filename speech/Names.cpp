/*
 * Builds the Italian phrases for ships, cells, headers and status squares from the arguments
 * alone, keeping no state. Ship wording goes through ShipOf, whose checked lookup starts at number
 * 1, so 0 for water must be handled before it. The words for a drop verdict come from
 * VerdictWords, which itself calls ShipName here.
 */
#include "speech/Names.h"

#include "model/Ships.h"
#include "speech/News.h"
#include "speech/Wording.h"

namespace speech {

std::string ShipName(int shipNumber) {
    return std::string(ShipOf(shipNumber).menuCaption);
}

std::string CellName(CellIndex cell) {
    const CellSplit at = SplitCellIndex(cell);
    // Rows count from 1 and the letters from 0: cell 34 splits into column 4 and row 4, and letter
    // index 3 gives "riga D".
    return "Colonna " + std::to_string(at.column) + ", riga " +
           std::string(RowLetters.at(static_cast<std::size_t>(at.row - 1)));
}

std::string ShotState(bool hit) {
    return hit ? "colpita" : "mancata";
}

std::string TargetState(bool firedAt, bool hit) {
    return firedAt ? ShotState(hit) : "non colpita";
}

std::string OwnCellState(CellIndex cell, int shipNumber, bool shot, const DropVerdict& verdict) {
    std::string state;
    if (shipNumber == 0) {
        state = shot ? ShotState(false) : std::string();
    } else {
        state = shot ? ShipName(shipNumber) + ' ' + Agreed(shipNumber, "colpit") : ShipName(shipNumber);
    }
    // The verdict is added on its own cell only; over untouched water it stands alone, without a
    // leading comma.
    if (verdict.cell != cell) {
        return state;
    }
    return state.empty() ? VerdictWords(verdict) : state + ", " + VerdictWords(verdict);
}

std::string ShipLength(int shipNumber) {
    return std::to_string(ShipOf(shipNumber).length) + " caselle";
}

std::string Edge() {
    return "Bordo della griglia";
}

std::string ColumnHeaderName(int k) {
    return "Colonna " + std::to_string(k + 1);
}

// Here k counts from 0 and indexes the letters directly, unlike the row in CellName.
std::string RowHeaderName(int k) {
    return "Riga " + std::string(RowLetters.at(static_cast<std::size_t>(k)));
}

std::string StatusSquareName(int shipNumber, int k, PlayerScreen::Square state) {
    const int length = ShipOf(shipNumber).length;
    // Turns k, counted from the right, into a position from the left: with length 4, k 1 is
    // "casella 4 di 4".
    std::string square = ShipName(shipNumber) + ", casella " + std::to_string(length + 1 - k) + " di " +
                         std::to_string(length);
    switch (state) {
    case PlayerScreen::Square::Unmarked:
        break;
    case PlayerScreen::Square::Intact:
        return square + ", intatta";
    case PlayerScreen::Square::Hit:
        return square + ", " + ShotState(true);
    }
    return square;
}

std::string SunkMarkerName(int shipNumber) {
    return ShipName(shipNumber) + ' ' + Agreed(shipNumber, "affondat");
}

std::string ShipPictureName(int shipNumber) {
    return ShipName(shipNumber);
}

std::string SplashDescription() {
    return "Nave ormeggiata in porto";
}

std::string NoShipToMove() {
    return "nessuna nave da spostare";
}

} // namespace speech
