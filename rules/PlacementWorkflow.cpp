// Choosing a ship and an orientation, dropping it on the board, cancelling,
// taking a placed ship off the board again, and enabling "Ok" once the whole
// fleet lies on the board.
#include "rules/Placement.h"

#include <utility>

void Placement::ChooseShip(int ship) {
    if (Covered() || ship < 0 || ship >= FleetSize) {
        return;
    }
    const OptionState& option = screen_.shipOption.at(Slot(ship));
    if (option.enabled) {
        SetShipOptionValue(ship, true); // a selected option stays selected, with no Click
        ShowVerdict();
    }
}

void Placement::ChooseOrientation(bool across) {
    if (!Covered()) {
        SetOrientationValue(across ? screen_.horizontalOption : screen_.verticalOption, true);
        ShowVerdict();
    }
}

void Placement::Cancel() {
    if (!Covered() && screen_.cancelEnabled) {
        CMDannulla_Click();
        ShowVerdict();
    }
}

bool Placement::Activate(CellIndex cell) {
    if (Covered() || !IsOnBoard(cell)) {
        return false;
    }
    // A drop goes where the player aims: when the preview on record was not
    // made for this cell and this orientation (the ship was chosen, or turned,
    // with the pointer or the focus already resting there), it is made now,
    // as a move onto the cell makes it.
    if (placing && !PreviewIsFor(cell)) {
        MoveOnto(cell);
    }
    const bool dropped = LBLCella_Click();
    ShowVerdict();
    return dropped;
}

void Placement::OpenMoveShipMenu() {
    if (screen_.moveMenuEnabled) {
        EDTModifica_Click();
    }
}

void Placement::PickShipToMove(int ship) {
    if (screen_.moveMenuEnabled && ship >= 0 && ship < FleetSize && screen_.moveItemEnabled.at(Slot(ship))) {
        EDTNave_Click(ship);
        ShowVerdict();
        TellFleetChange(FleetNews::Change::Removed, ship);
    }
}

void Placement::OPTNave_Click(int ship) {
    previewCell = 0; // a new selection has no preview yet
    BeginPlacement();
    LockOtherShipOptions(ship);
    selectedShip = ship;
    shipLength = ShipLengths.at(Slot(ship));
}

void Placement::OPTOrizzontale_Click() {
    horizontal = true;
}

void Placement::OPTVerticale_Click() {
    horizontal = false;
}

void Placement::BeginPlacement() {
    placing = true;
}

void Placement::LockOtherShipOptions(int ship) {
    // While EndShipSelection re-enables the options it must not be undone by
    // a Click its own changes raise.
    if (!optionGuard) {
        SetControl(screen_.cancelEnabled, true, Control::Cancel);
        for (int j = 0; j < FleetSize; ++j) {
            if (j == ship) {
                continue;
            }
            SetShipOptionEnabled(j, false);
            if (ShipTable.at(Slot(j)).placed) {
                SetShipOptionValue(j, false);
                SetShipOptionEnabled(j, false);
            }
        }
    }
    optionGuard = false;
}

void Placement::EndShipSelection() {
    SetControl(screen_.cancelEnabled, false, Control::Cancel);
    int placedCount = FleetSize;
    selectedShip = NoShipSelected;
    for (int j = 0; j < FleetSize; ++j) {
        optionGuard = true;
        if (!ShipTable.at(Slot(j)).placed) {
            SetShipOptionEnabled(j, true);
            SetShipOptionValue(j, false);
            --placedCount;
        }
    }
    SetControl(screen_.okEnabled, placedCount == FleetSize, Control::Ok);
    optionGuard = false;
    previewValid = false;
}

void Placement::CMDannulla_Click() {
    if (selectedShip < 0 || selectedShip >= FleetSize) {
        return; // only enabled while a ship is selected
    }
    SetShipOptionValue(selectedShip, false);
    placing = false;
    EndShipSelection();
    // The dropped choice leaves nothing behind: a preview left on the board
    // would look like a ship to the next one.
    ResetBoardColours();
    PaintPlacedShips();
}

bool Placement::LBLCella_Click() {
    // The battle's marks on this board must stay: the board takes no more
    // placements once the fleet has been handed over.
    if (battleStarted_) {
        return false;
    }
    const DropOutcome outcome = CheckPlacementOutcome();
    const int ship = selectedShip;
    if (outcome.placementOk) {
        StoreShipPlacement();
        SetShipOptionValue(selectedShip, true); // already selected: raises nothing
        SetShipOptionEnabled(selectedShip, false);
        placing = false;
        keepPreview = true;
        EndShipSelection();
    } else {
        const Message message = SelectPlacementMessage(outcome.messageKind);
        ShowVerdict(); // a screen reader may read the cell while the box is up
        host_.ShowMessage(message.prompt, message.title);
    }
    ResetBoardColours();
    PaintPlacedShips();
    if (outcome.placementOk) {
        ShowVerdict();
        TellFleetChange(FleetNews::Change::Placed, ship);
    }
    return outcome.placementOk;
}

DropOutcome Placement::CheckPlacementOutcome() const {
    DropOutcome outcome;
    if (previewValid && !collision) {
        outcome.placementOk = true;
        return outcome;
    }
    // Later rules win: no ship selected over collision over off the board.
    if (!previewValid) {
        outcome.messageKind = Refusal::OffTheBoard;
    }
    if (collision) {
        outcome.messageKind = Refusal::OnAnotherShip;
    }
    if (selectedShip == NoShipSelected) {
        outcome.messageKind = Refusal::NoShipSelected;
    }
    return outcome;
}

Placement::Message Placement::SelectPlacementMessage(Refusal messageKind) {
    switch (messageKind) {
    case Refusal::NoShipSelected:
        return {"Selezionare la nave", "Nessuna nave selezionata"};
    case Refusal::OffTheBoard:
        return {"Posiziona la nave nella griglia", "Posizione fuori dalla griglia "};
    case Refusal::OnAnotherShip:
        return {"Non puoi posizionare la nave sopra un altra nave", "Collisione con un altra nave"};
    }
    return {};
}

void Placement::StoreShipPlacement() {
    ShipPlacement& entry = ShipTable.at(Slot(selectedShip));
    for (std::size_t k = 0; k < entry.cells.size(); ++k) {
        entry.cells.at(k) = static_cast<CellIndex>(preview.at(k));
    }
    entry.placed = true;
}

void Placement::TellFleetChange(FleetNews::Change change, int ship) {
    FleetNews news{screen_.fleetNews.number + 1, change, ShipNumberOf(ship), {}};
    for (int other = 0; other < FleetSize; ++other) {
        if (!ShipTable.at(Slot(other)).placed) {
            news.stillToPlace.push_back(ShipNumberOf(other));
        }
    }
    screen_.fleetNews = std::move(news);
    view_->FleetNewsChanged();
}

void Placement::ResetBoardColours() {
    const Colour neutral = shared_.DefaultColour();
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        PaintCell(cell, neutral);
    }
}

void Placement::PaintPlacedShips() {
    for (int s = 0; s < FleetSize; ++s) {
        for (const CellIndex cell : ShipTable.at(Slot(s)).cells) {
            if (cell != 0) {
                PaintCell(cell, PaletteColour(PaletteEntry::FirstShip + s));
            }
        }
    }
}

void Placement::EDTModifica_Click() {
    // Only placed ships can be picked.
    for (int j = 0; j < FleetSize; ++j) {
        SetControl(screen_.moveItemEnabled.at(Slot(j)), ShipTable.at(Slot(j)).placed, Control::MoveShipItem,
                   j);
    }
}

void Placement::EDTNave_Click(int ship) {
    SetShipOptionEnabled(ship, true);
    SetShipOptionValue(ship, false);
    SetControl(screen_.okEnabled, false, Control::Ok);
    ShipTable.at(Slot(ship)) = {};
    ResetBoardColours();
    PaintPlacedShips();
    // The preview on record belongs to the previous selection: a click before
    // the pointer has moved must not store it for this ship.
    previewValid = false;
    collision = false;
    SetShipOptionValue(ship, true); // its Click selects the ship
    OPTNave_Click(ship);
}
