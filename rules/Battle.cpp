/*
 * Plays the battle out on the two shared grids, one player shot at a time. FireAt leads to
 * LBLCella_Click, which marks the shot, takes the damage off the counters, lets targeting_ answer
 * through the TargetingHost overrides, records the turn in news_ and then tests for the end. The
 * computer's side is kept in screen_ and announced through view_, while hits on the player's fleet
 * go to player_. ShowWindow has to come first, since shots and pointer moves are ignored while the
 * window is hidden.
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
    // Has to run in the body: the counters it fills are declared after targeting_ and get their
    // zeros only once targeting_ is built.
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
        // The battle begins with the player's shot.
        shared_.PlayerTurn = true;
        view_->VisibilityChanged();
    }
}

void Battle::PaintCell(CellIndex cell, Colour colour) {
    if (screen_.PaintCell(cell, colour)) {
        view_->CellChanged(cell);
    }
}

ComputerScreen::Mark Battle::MarkOf(CellIndex cell) const {
    const GridCell& on = shared_.ComputerGrid.at(Slot(cell));
    // The ship number is in the grid from the load on, so the shot has to be tested first, or the
    // mark would give away the fleet.
    if (!on.shot) {
        return ComputerScreen::Mark::NotFiredAt;
    }
    return on.shipNumber != 0 ? ComputerScreen::Mark::Hit : ComputerScreen::Mark::Miss;
}

void Battle::HighlightHeaders(CellSplit at) {
    screen_.HighlightHeaders(at, PaletteColour(PaletteEntry::Header),
                             PaletteColour(PaletteEntry::HeaderHighlight));
    view_->HeadersChanged();
}

void Battle::PointAt(CellIndex cell) {
    if (screen_.windowVisible && IsOnBoard(cell)) {
        LBLCella_MouseMove(cell);
    }
}

void Battle::LBLCella_MouseMove(CellIndex index) {
    HighlightHeaders(SplitCellIndex(index));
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
    if (target.shipNumber != 0) {
        PaintCell(index, PaletteColour(PaletteEntry::Red));
        target.shot = true;
        DamageComputerShip(index);
    } else {
        target.shot = true;
        PaintCell(index, PaletteColour(PaletteEntry::Miss));
    }
    CellIndex reply = NoCell;
    // The winning shot: the computer does not fire again.
    if (computerSunk != FleetSize) {
        // A click that arrives while the computer is still playing meets this flag and gets the
        // wait message instead of a second shot.
        shared_.PlayerTurn = false;
        reply = targeting_.ComputerTurn();
        shared_.PlayerTurn = true;
    }
    // TurnOf reads the counters, so both shots must be done by now; EndIfOver comes last because
    // it may hide the window.
    news_ = TurnOf(index, reply);
    view_->TurnPlayed();
    EndIfOver();
}

// Needs a cell that carries a ship and was not fired at before; LBLCella_Click sees to both, so
// each cell is taken off its ship's count once.
void Battle::DamageComputerShip(CellIndex cell) {
    const int n = shared_.ComputerGrid.at(Slot(cell)).shipNumber;
    if (--computerShipsLeft.at(Slot(n)) == 0) {
        screen_.sunkMarker.at(Slot(n)) = true;
        view_->MarkersChanged();
        ++computerSunk;
    }
}

void Battle::PaintPlayerShot(CellIndex cell, bool hit) {
    player_.ShowShot(cell, PaletteColour(hit ? PaletteEntry::Red : PaletteEntry::Miss));
}

bool Battle::DamagePlayerShip(CellIndex cell) {
    const int n = shared_.PlayerGrid.at(Slot(cell)).shipNumber;
    int& left = playerShipsLeft.at(Slot(n));
    // Squares count hits, not places on the ship: with length 4 the first hit leaves 3 and reddens
    // square 4, the fourth leaves 0 and reddens square 1.
    --left;
    // The first hit reddens the leftmost square (the highest index), the
    // sinking hit square 1, so the red fills each row from left to right.
    player_.ShowDamage(n, left + 1, PaletteColour(PaletteEntry::Red));
    if (left == 0) {
        player_.ShowSunk(n);
        ++playerSunk;
    }
    return left == 0;
}

TurnNews Battle::TurnOf(CellIndex shot, CellIndex reply) const {
    TurnNews turn;
    turn.number = playerShots;
    turn.shot = shot;
    const int hit = shared_.ComputerGrid.at(Slot(shot)).shipNumber;
    turn.hit = hit != 0;
    // The shot hit a cell never fired at: a ship with nothing left sank now.
    turn.sunk = hit != 0 && computerShipsLeft.at(Slot(hit)) == 0 ? hit : 0;
    turn.shipsLeft = FleetSize - computerSunk;
    turn.reply = reply;
    if (reply != NoCell) {
        turn.replyShip = shared_.PlayerGrid.at(Slot(reply)).shipNumber;
        turn.replySunk =
            turn.replyShip != 0 && playerShipsLeft.at(Slot(turn.replyShip)) == 0 ? turn.replyShip : 0;
    }
    return turn;
}

void Battle::EndIfOver() {
    // Both fleets cannot be gone at once, as the winning shot gets no reply.
    if (computerSunk == FleetSize) {
        host_.ShowMessage(ShotsMessage("Complimenti, hai vinto in ", playerShots), "VITTORIA");
        ShowEndScreen();
    } else if (playerSunk == FleetSize) {
        host_.ShowMessage(ShotsMessage("Mi dispiace, hai perso in ", targeting_.computerShots),
                          "Tutta la tua flotta è stata distrutta");
        ShowEndScreen();
    }
}

void Battle::ShowEndScreen() {
    player_.ShowEnd();
    screen_.windowVisible = false;
    view_->VisibilityChanged();
}
