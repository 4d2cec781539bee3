/*
 * Plays the battle one accepted click at a time. FireAt drops clicks that cannot count,
 * LBLCella_Click settles the player's shot, and targeting_ then answers, reaching the player's
 * side through PaintPlayerShot and DamagePlayerShip. Changes are written to screen_ first and
 * announced to view_ afterwards, so the view can read the new state when it is called. PlayerTurn
 * in the shared state decides whether a click may fire.
 */
#include "rules/Battle.h"

#include <string>

namespace {

std::string ShotsMessage(std::string_view before, int shots) {
    return std::string(before) + std::to_string(shots) + " colpi";
}

} // namespace

Battle::Battle(Module1& shared, RandomSource& random, GameHost& host, Placement& player)
    : shared_(shared)
    , host_(host)
    , player_(player)
    , view_(&NoView<ComputerView>())
    , targeting_(shared, random, *this) {
    // Runs in the constructor's body because the counters are declared after targeting_: their own
    // initialisers have to be done before the ship lengths go in.
    Form_Load(random);
}

void Battle::Form_Load(RandomSource& random) {
    for (int n = 1; n <= FleetSize; ++n) {
        playerShipsLeft.at(Slot(n)) = ShipLengthOf(n);
        computerShipsLeft.at(Slot(n)) = ShipLengthOf(n);
    }
    fleet_.PlaceComputerFleet(random, shared_.ComputerGrid);
}

void Battle::ShowWindow() {
    if (!screen_.windowVisible) {
        screen_.windowVisible = true;
        view_->VisibilityChanged();
    }
}

void Battle::PaintCell(CellIndex cell, Colour colour) {
    if (screen_.PaintCell(cell, colour)) {
        view_->CellChanged(cell);
    }
}

void Battle::SplitCellIndex(CellIndex n) {
    // The leading :: selects the free function; without it the name would find this member, which
    // returns nothing.
    const CellSplit at = ::SplitCellIndex(n);
    cellColumn = at.column;
    cellRow = at.row;
}

void Battle::HighlightHeaders() {
    screen_.HighlightHeaders({cellColumn, cellRow}, PaletteColour(PaletteEntry::Header),
                             PaletteColour(PaletteEntry::HeaderHighlight));
    view_->HeadersChanged();
}

void Battle::PointAt(CellIndex cell) {
    // A hidden window has no pointer to follow, and only cells on the board may go on to be split
    // into column and row.
    if (screen_.windowVisible && IsOnBoard(cell)) {
        LBLCella_MouseMove(cell);
    }
}

void Battle::LBLCella_MouseMove(CellIndex index) {
    SplitCellIndex(index);
    HighlightHeaders();
}

void Battle::FireAt(CellIndex cell) {
    if (screen_.windowVisible && IsOnBoard(cell)) {
        LBLCella_Click(cell);
    }
}

void Battle::LBLCella_Click(CellIndex index) {
    if (!shared_.PlayerTurn) {
        host_.ShowMessage("Aspetta il tuo turno", "  ELABORAZIONE DELLE INFORMAZIONI   ");
        return;
    }
    GridCell& target = shared_.ComputerGrid.at(Slot(index));
    if (target.shot) {
        host_.ShowMessage("Scegli un altra casella", "   CASELLA GIA UTILIZZATA   ");
        return;
    }
    // Counted once the shot is fired: the victory names shots, and a refused
    // click on a used cell fires none.
    ++playerShots;
    // Replaces the whole record, so the sunk and reply fields fall back to their defaults before
    // this turn fills them in. It must therefore come before the damage is counted.
    news_ = {news_.number + 1, index, target.shipNumber != 0};
    if (target.shipNumber != 0) {
        // The mark is set before PaintCell, which may notify the view at once.
        screen_.cellMark.at(Slot(index)) = ComputerScreen::Mark::Hit;
        PaintCell(index, PaletteColour(PaletteEntry::Red));
        target.shot = true;
        DamageComputerShip(index);
        if (computerSunk == FleetSize) {
            return; // the winning shot: the computer does not fire again
        }
    } else {
        target.shot = true;
        screen_.cellMark.at(Slot(index)) = ComputerScreen::Mark::Miss;
        PaintCell(index, PaletteColour(PaletteEntry::Miss));
    }
    // Cleared before the computer fires, so the turn has already passed when the reply starts.
    shared_.PlayerTurn = false;
    targeting_.ComputerTurn();
}

void Battle::DamageComputerShip(CellIndex cell) {
    const int n = shared_.ComputerGrid.at(Slot(cell)).shipNumber;
    // Used cells are refused earlier, so each cell counts once: a ship of length 3 goes 3, 2, 1, 0
    // and sinks on its third hit.
    if (--computerShipsLeft.at(Slot(n)) == 0) {
        screen_.sunkMarker.at(Slot(n)) = true;
        news_.sunk = n;
        view_->MarkersChanged();
        ++computerSunk;
    }
    if (computerSunk == FleetSize) {
        host_.ShowMessage(ShotsMessage("Complimenti, hai vinto in ", playerShots), "VITTORIA");
        ShowEndScreen();
    }
}

void Battle::PaintPlayerShot(CellIndex cell, bool hit) {
    news_.reply = cell;
    player_.ShowShot(cell, PaletteColour(hit ? PaletteEntry::Red : PaletteEntry::Miss));
}

// Returns whether this shot sank the ship. For a ship of length 3, the first hit leaves 2 and
// reddens square 3; the third leaves 0 and reddens square 1.
bool Battle::DamagePlayerShip(CellIndex cell) {
    const int n = shared_.PlayerGrid.at(Slot(cell)).shipNumber;
    news_.replyShip = n;
    int& left = playerShipsLeft.at(Slot(n));
    --left;
    // The first hit reddens the leftmost square (the highest index), the
    // sinking hit square 1, so the red fills each row from left to right.
    player_.ShowDamage(n, left + 1, PaletteColour(PaletteEntry::Red));
    if (left == 0) {
        news_.replySunk = n;
        player_.ShowSunk(n);
        ++playerSunk;
    }
    if (playerSunk == FleetSize) {
        host_.ShowMessage(ShotsMessage("Mi dispiace, hai perso in ", targeting_.computerShots),
                          "Tutta la tua flotta è stata distrutta");
        ShowEndScreen();
    }
    return left == 0;
}

void Battle::ShowEndScreen() {
    player_.ShowEnd();
    // With this flag off, PointAt and FireAt ignore further input, so no shot follows the end of
    // the game.
    screen_.windowVisible = false;
    view_->VisibilityChanged();
}
