// "Ok": the placed fleet goes into the player's table and the battle starts.
#include "player/Form1.h"
#include "toolkit/ColourBox.h"

#include <QMenu>
#include <QPushButton>

void Form1::CMDOk_Click() {
    CMDOk->setEnabled(false);
    Form2& battle = TheForm2();
    battle.show();
    battle.raise();
    EDTModifica->menuAction()->setEnabled(false);
    // From here on LBLCella_Click returns at once, so the fleet copied to the grid below can no
    // longer change under the battle.
    battleStarted = true;
    shared.PlayerTurn = true;
    CommitFleetToGrid();
    ResetFleetStatus();
    // Removes the last header highlight of the placement.
    board.PaintHeaders(PaletteColour(PaletteEntry::Header));
}

void Form1::CommitFleetToGrid() {
    for (int s = 0; s < FleetSize; ++s) {
        for (const CellIndex v : ShipTable.at(Slot(s)).cells) {
            // Unused slots hold 0, because ClearPreview zeroes the preview that StoreShipPlacement
            // copies: a ship of length 3 fills three slots and the rest are skipped here.
            if (v != 0 && v <= LastCell) {
                shared.PlayerGrid.at(Slot(v)).shipNumber = static_cast<std::int16_t>(ShipNumberOf(s));
                Cell(v).SetCaption(QString::number(ShipNumberOf(s)));
            }
        }
    }
}

void Form1::ResetFleetStatus() {
    const Colour green = PaletteColour(PaletteEntry::FleetStatus);
    for (int n = 1; n <= FleetSize; ++n) {
        // Squares count from 1 up to the ship's own length, so a shorter ship has fewer squares to
        // reset.
        for (int k = 1; k <= ShipLengthOf(n); ++k) {
            StatusSquare(n, k).SetBackColour(green);
            StatusSquare(n, k).setAccessibleDescription(QStringLiteral("intatta"));
        }
    }
}
