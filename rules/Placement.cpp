// The player's side around the placement: the load, the start screen and its
// end, "Esci", the screen's bookkeeping and what the battle shows here.
#include "rules/Placement.h"

#include <algorithm>

// Game passes itself as computer while it is still being constructed, so the reference is only
// stored here and must not be called. view_ starts on a view that does nothing, which lets
// Form_Load report changes before Attach supplies a window.
Placement::Placement(Module1& shared, GameHost& host, ComputerSide& computer)
    : shared_(shared)
    , host_(host)
    , computer_(computer)
    , view_(&NoView<PlayerView>()) {
    Form_Load();
}

void Placement::Form_Load() {
    for (int i = 0; i < FleetSize; ++i) {
        SetShipOptionValue(i, false);
    }
    SetOrientationValue(screen_.horizontalOption, true); // its Click sets horizontal
    SetOrientationValue(screen_.verticalOption, false);
    lastCell = 0;
    previewValid = false;
    selectedShip = NoShipSelected;
    shared_.InitPalette();
}

void Placement::PressStartButton() {
    if (!screen_.splashVisible || !screen_.startButtonVisible) {
        return; // the button lies on the splash
    }
    CMDIncomincia_Click();
}

// Hiding the splash is what opens the board: Covered() reads splashVisible, and the actions that
// test it are refused until then.
void Placement::CMDIncomincia_Click() {
    SetControl(screen_.splashVisible, false, Control::Splash);
    SetControl(screen_.startButtonVisible, false, Control::Splash);
    // At the end of the game the same button reads "Fine" and ends the program.
    if (screen_.EndScreen()) {
        host_.EndProgram();
    }
}

void Placement::ChooseNewGame() {
    if (screen_.newGameItemEnabled) {
        MNTNuova_Click();
    }
}

void Placement::MNTNuova_Click() {
    SetControl(screen_.splashVisible, false, Control::Splash);
    SetControl(screen_.startButtonVisible, false, Control::Splash);
    // ChooseNewGame tests this flag, so a second choice of the item does nothing.
    SetControl(screen_.newGameItemEnabled, false, Control::NewGameItem);
}

void Placement::ChooseExit() {
    host_.EndProgram();
}

void Placement::ShowShot(CellIndex cell, Colour colour) {
    PaintCell(cell, colour);
}

void Placement::ShowDamage(int shipNumber, int square, Colour colour) {
    screen_.statusSquare.at(Slot(shipNumber)).at(Slot(square)) = colour;
    screen_.statusSquareState.at(Slot(shipNumber)).at(Slot(square)) = PlayerScreen::Square::Hit;
    view_->FleetStatusChanged();
}

void Placement::ShowSunk(int shipNumber) {
    screen_.sunkMarker.at(Slot(shipNumber)) = true;
    view_->FleetStatusChanged();
}

// With the splash visible again, Covered() refuses the board's actions while PressStartButton is
// accepted once more.
void Placement::ShowEnd() {
    // Splash, button and caption come together: the window shows the end at once.
    screen_.splashVisible = true;
    screen_.startButtonVisible = true;
    screen_.startCaption = EndCaption;
    view_->ControlChanged(Control::Splash, 0);
}

// Expects a cell on the board: 0 marks an empty slot, so asking about 0 would match the first ship
// that has one.
int Placement::ShipOn(CellIndex cell) const {
    const auto holds = [cell](const ShipPlacement& ship) {
        return std::find(ship.cells.begin(), ship.cells.end(), cell) != ship.cells.end();
    };
    const auto ship = std::find_if(ShipTable.begin(), ShipTable.end(), holds);
    return ship == ShipTable.end() ? 0 : ShipNumberOf(static_cast<int>(ship - ShipTable.begin()));
}

void Placement::PaintCell(int cell, Colour colour) {
    if (screen_.PaintCell(cell, colour)) {
        // The window may read the cell's verdict as it renders the cell.
        ShowVerdict();
        view_->CellChanged(static_cast<CellIndex>(cell));
    }
}

void Placement::SetShipOptionValue(int ship, bool value) {
    bool& shown = screen_.shipOption.at(Slot(ship)).value;
    if (shown == value) {
        return; // an option already selected raises no Click
    }
    // Stored before the Click runs, because OPTNave_Click comes back into this method to clear the
    // options of ships already placed. Unlike the orientation pair, ship options do not clear one
    // another here.
    shown = value;
    view_->ControlChanged(Control::ShipOption, ship);
    if (value) {
        OPTNave_Click(ship);
    }
}

void Placement::SetShipOptionEnabled(int ship, bool enabled) {
    SetControl(screen_.shipOption.at(Slot(ship)).enabled, enabled, Control::ShipOption, ship);
}

// option must be one of the two members of screen_: it is recognised by address, and whatever is
// not horizontalOption counts as vertical. Clearing an option does not select the other.
void Placement::SetOrientationValue(OptionState& option, bool value) {
    if (option.value == value) {
        return;
    }
    // The two orientation options share their frame: one clears the other.
    const bool across = &option == &screen_.horizontalOption;
    option.value = value;
    if (value) {
        (across ? screen_.verticalOption : screen_.horizontalOption).value = false;
    }
    // The view hears of the change before the Click runs, so the options are already new while the
    // field horizontal still holds the old direction.
    view_->ControlChanged(Control::Orientation, 0);
    if (value) {
        if (across) {
            OPTOrizzontale_Click();
        } else {
            OPTVerticale_Click();
        }
    }
}

void Placement::SetControl(bool& shown, bool value, Control control, int ship) {
    if (shown != value) {
        shown = value;
        view_->ControlChanged(control, ship);
    }
}

void Placement::HighlightHeaders(CellSplit at) {
    screen_.HighlightHeaders(at, PaletteColour(PaletteEntry::Header),
                             PaletteColour(PaletteEntry::HeaderHighlight));
    view_->HeadersChanged();
}
