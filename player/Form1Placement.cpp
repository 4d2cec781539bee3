// Choosing a ship and an orientation, dropping it on the board, cancelling,
// taking a placed ship off the board again, and enabling "Ok" once the whole
// fleet lies on the board.
#include "player/Form1.h"
#include "toolkit/Accessibility.h"
#include "toolkit/ColourBox.h"

#include <QAction>
#include <QPushButton>

void Form1::OPTNave_Click(int ship) {
    BeginPlacement();
    LockOtherShipOptions(ship);
    selectedShip = ship;
    shipLength = Ships.at(Slot(ship)).length;
}

void Form1::OPTOrizzontale_Click() {
    horizontal = true;
}

void Form1::OPTVerticale_Click() {
    horizontal = false;
}

void Form1::BeginPlacement() {
    placing = true;
}

void Form1::LockOtherShipOptions(int ship) {
    // While EndShipSelection re-enables the options it must not be undone by
    // a Click its own changes raise.
    if (!optionGuard) {
        CMDannulla->setEnabled(true);
        for (int j = 0; j < FleetSize; ++j) {
            if (j == ship) {
                continue;
            }
            OPTNave.at(Slot(j))->setEnabled(false);
            if (ShipTable.at(Slot(j)).placed) {
                OPTNave.at(Slot(j))->SetValue(false);
                OPTNave.at(Slot(j))->setEnabled(false);
            }
        }
    }
    optionGuard = false;
}

void Form1::EndShipSelection() {
    CMDannulla->setEnabled(false);
    int placedCount = FleetSize;
    selectedShip = NoShipSelected;
    for (int j = 0; j < FleetSize; ++j) {
        optionGuard = true;
        if (!ShipTable.at(Slot(j)).placed) {
            OPTNave.at(Slot(j))->setEnabled(true);
            OPTNave.at(Slot(j))->SetValue(false);
            --placedCount;
        }
    }
    CMDOk->setEnabled(placedCount == FleetSize);
    optionGuard = false;
    previewValid = false;
}

void Form1::CMDannulla_Click() {
    if (selectedShip < 0 || selectedShip >= FleetSize) {
        return; // only enabled while a ship is selected
    }
    OPTNave.at(Slot(selectedShip))->SetValue(false);
    placing = false;
    EndShipSelection();
}

void Form1::LBLCella_Click(int /*index*/) {
    // The battle's marks on this board must stay: the board takes no more
    // placements once the fleet has been handed over.
    if (battleStarted) {
        return;
    }
    CheckPlacementOutcome();
    if (placementOk) {
        StoreShipPlacement();
        OptionButton& option = *OPTNave.at(Slot(selectedShip));
        option.SetValue(true); // already selected; a Click it raises is undone below
        option.setEnabled(false);
        placing = false;
        keepPreview = true;
        EndShipSelection();
    } else {
        SelectPlacementMessage();
        platform.messages.Show(messagePrompt, messageTitle);
    }
    ResetBoardColours();
    PaintPlacedShips();
}

void Form1::CheckPlacementOutcome() {
    placementOk = false;
    if (previewValid && !collision) {
        placementOk = true;
        return;
    }
    // Later rules win: no ship selected over collision over off the board.
    if (!previewValid) {
        messageKind = 1;
    }
    if (collision) {
        messageKind = 2;
    }
    if (selectedShip == NoShipSelected) {
        messageKind = 0;
    }
}

void Form1::SelectPlacementMessage() {
    switch (messageKind) {
    case 0:
        messagePrompt = QStringLiteral("Selezionare la nave");
        messageTitle = QStringLiteral("Nessuna nave selezionata");
        break;
    case 1:
        messagePrompt = QStringLiteral("Posiziona la nave nella griglia");
        messageTitle = QStringLiteral("Posizione fuori dalla griglia ");
        break;
    case 2:
        messagePrompt = QStringLiteral("Non puoi posizionare la nave sopra un altra nave");
        messageTitle = QStringLiteral("Collisione con un altra nave");
        break;
    default:
        break;
    }
}

void Form1::StoreShipPlacement() {
    ShipPlacement& entry = ShipTable.at(Slot(selectedShip));
    for (std::size_t k = 0; k < entry.cells.size(); ++k) {
        entry.cells.at(k) = static_cast<CellIndex>(preview.at(k));
    }
    entry.placed = true;
    DescribeShipCells(entry, ShipNumberOf(selectedShip));
}

void Form1::PaintPlacedShips() {
    for (int s = 0; s < FleetSize; ++s) {
        for (const CellIndex cell : ShipTable.at(Slot(s)).cells) {
            if (cell != 0) {
                Cell(cell).SetBackColour(PaletteColour(PaletteEntry::FirstShip + s));
            }
        }
    }
}

void Form1::EDTModifica_Click() {
    // Only placed ships can be picked.
    for (int j = 0; j < FleetSize; ++j) {
        EDTNave.at(Slot(j))->setEnabled(ShipTable.at(Slot(j)).placed);
    }
}

void Form1::EDTNave_Click(int ship) {
    OptionButton& option = *OPTNave.at(Slot(ship));
    option.setEnabled(true);
    option.SetValue(false);
    CMDOk->setEnabled(false);
    DescribeShipCells(ShipTable.at(Slot(ship)), 0);
    ShipTable.at(Slot(ship)) = {};
    ResetBoardColours();
    PaintPlacedShips();
    // The preview on record belongs to the previous selection: a click before
    // the pointer has moved must not store it for this ship.
    previewValid = false;
    collision = false;
    option.SetValue(true); // its Click selects the ship
    OPTNave_Click(ship);
}

void Form1::DescribeShipCells(const ShipPlacement& ship, int shipNumber) {
    for (const CellIndex cell : ship.cells) {
        if (cell != 0) {
            Cell(cell).setAccessibleDescription(speech::CellState(shipNumber, false));
        }
    }
}
