// "Ok": the placed fleet goes into the player's table and the battle starts.
#include "rules/Placement.h"

void Placement::ConfirmFleet() {
    // EndShipSelection enables "Ok" only when all five ships are placed, and taking one off
    // disables it, so the hand-over finds a full ShipTable.
    if (!Covered() && screen_.okEnabled) {
        CMDOk_Click();
    }
}

void Placement::CMDOk_Click() {
    battleStarted_ = true;
    // From now on the orientation decides nothing.
    view_->ControlChanged(Control::Orientation, 0);
    SetControl(screen_.okEnabled, false, Control::Ok);
    computer_.ShowComputerWindow(); // the battle begins, with the player's turn
    SetControl(screen_.moveMenuEnabled, false, Control::MoveMenu);
    CommitFleetToGrid();
    ResetFleetStatus();
    // Removes the last header highlight of the placement.
    screen_.PaintHeaders(PaletteColour(PaletteEntry::Header));
    view_->HeadersChanged();
}

void Placement::CommitFleetToGrid() {
    for (int s = 0; s < FleetSize; ++s) {
        for (const CellIndex v : ShipTable.at(Slot(s)).cells) {
            // Slots past a ship's length hold 0 and belong to no cell.
            if (v != 0 && v <= LastCell) {
                shared_.PlayerGrid.at(Slot(v)).shipNumber = static_cast<std::int16_t>(ShipNumberOf(s));
                screen_.cellCaption.at(Slot(v)) = ShipNumberOf(s);
                view_->CellChanged(v);
            }
        }
    }
}

void Placement::ResetFleetStatus() {
    const Colour green = PaletteColour(PaletteEntry::FleetStatus);
    for (int n = 1; n <= FleetSize; ++n) {
        // Squares count from 1, so a ship of length 3 resets squares 1 to 3 and slot 0 stays
        // untouched.
        for (int k = 1; k <= ShipLengthOf(n); ++k) {
            screen_.statusSquare.at(Slot(n)).at(Slot(k)) = green;
            screen_.statusSquareState.at(Slot(n)).at(Slot(k)) = PlayerScreen::Square::Intact;
        }
    }
    view_->FleetStatusChanged();
}
