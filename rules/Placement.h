#pragma once

#include "model/CellIndex.h"
#include "model/Module1.h"
#include "model/Ships.h"
#include "rules/ComputerSide.h"
#include "rules/GameHost.h"
#include "rules/PlayerScreen.h"

#include <array>
#include <string_view>

// The player's side of the game, without any window: the start screen, the
// layout of the player's fleet with its live preview, the hand-over to the
// battle, and what the battle shows on the player's board. It takes the
// player's actions as calls that do not care whether a pointer, a key or a
// screen reader made them, keeps what the player window shows in its
// PlayerScreen and tells the window what to render again.
//
// Every action is refused, with nothing changed, when the control it comes
// from is disabled, or covered by the splash: the rules hold whatever the
// input device.
class Placement final {
public:
    // The player's fleet layout, by ship index 0..4.
    struct ShipPlacement {
        // Slot 0 is the cell the ship was dropped on, then the cells to its
        // right (across) or below it (down); slots past its length hold 0.
        std::array<CellIndex, LongestShip> cells{};
        bool placed = false;
    };

    struct Message {
        std::string_view prompt;
        std::string_view title;
    };

    // The load of the player window runs here: options set, palette filled.
    Placement(Module1& shared, GameHost& host, ComputerSide& computer);

    // The window that renders the screen; until then changes go nowhere.
    void Attach(PlayerView& view) { view_ = &view; }

    // The player's actions.
    void PointAt(CellIndex cell); // the pointer arrives on a cell
    // The keyboard's focus cell arrives on a cell: a move onto it, which also
    // shows the preview of a ship chosen or turned since the last move there.
    void FocusAt(CellIndex cell);
    // A click on a cell of the player's board; true if it dropped the selected ship there.
    bool Activate(CellIndex cell);
    void ChooseShip(int ship); // a ship option
    void ChooseOrientation(bool across);
    void Cancel(); // "Annulla"
    void OpenMoveShipMenu();
    void PickShipToMove(int ship); // an item of "Modifica Posizione"
    void ConfirmFleet();           // "Ok"
    void PressStartButton();       // "Inizia una nuova partita", later "Fine"
    void ChooseNewGame();          // the menu item "Inizia una nuova partita"
    void ChooseExit();             // "Esci", and closing the window

    // What the battle shows here: the computer's shots on this board, the
    // damage (status square k, 1..length, 1 rightmost, of ship number n), a
    // sunk ship, and the end screen: the splash again, its button now
    // reading "Fine".
    void ShowShot(CellIndex cell, Colour colour);
    void ShowDamage(int shipNumber, int square, Colour colour);
    void ShowSunk(int shipNumber);
    void ShowEnd();

    [[nodiscard]] const PlayerScreen& Screen() const { return screen_; }
    // The ship number a cell belongs to in the player's layout, 0 for water.
    [[nodiscard]] int ShipOn(CellIndex cell) const;
    // Whether the computer has fired at the cell.
    [[nodiscard]] bool FiredAt(CellIndex cell) const { return shared_.PlayerGrid.at(Slot(cell)).shot; }

    // The fields of the player window's procedures, for the window and tests.
    [[nodiscard]] int SelectedShip() const { return selectedShip; }
    [[nodiscard]] bool Placing() const { return placing; }
    [[nodiscard]] bool Horizontal() const { return horizontal; }
    [[nodiscard]] bool PreviewValid() const { return previewValid; }
    [[nodiscard]] bool Collision() const { return collision; }
    [[nodiscard]] CellIndex LastSeenCell() const { return lastCell; }
    [[nodiscard]] const ShipPlacement& PlacedShip(int ship) const { return ShipTable.at(Slot(ship)); }
    [[nodiscard]] bool BattleStarted() const { return battleStarted_; }
    // Whether the preview on record was made for this cell, in the orientation chosen now.
    [[nodiscard]] bool PreviewIsFor(CellIndex c) const;

    // The choice of a refused drop and its message, as the cell click makes it.
    [[nodiscard]] DropOutcome CheckPlacementOutcome() const;
    [[nodiscard]] static Message SelectPlacementMessage(Refusal messageKind);

private:
    // Start and end (Placement.cpp).
    void Form_Load();
    void CMDIncomincia_Click();
    void MNTNuova_Click();

    // The headers of the cell's column and row highlighted.
    void HighlightHeaders(CellSplit at);

    // Ship selection and placement (PlacementWorkflow.cpp).
    void OPTNave_Click(int ship);
    void OPTOrizzontale_Click();
    void OPTVerticale_Click();
    void CMDannulla_Click();
    [[nodiscard]] bool LBLCella_Click();
    void EDTModifica_Click();
    void EDTNave_Click(int ship);
    void BeginPlacement();
    void LockOtherShipOptions(int ship);
    void EndShipSelection();
    void StoreShipPlacement();
    void TellFleetChange(FleetNews::Change change, int ship);
    void PaintPlacedShips();
    void ResetBoardColours();

    // Placement preview (PlacementPreview.cpp).
    void LBLCella_MouseMove(CellIndex c);
    void MoveOnto(CellIndex c);
    [[nodiscard]] bool CellLooksTaken(CellIndex c) const;
    void ShowShipPreview(CellIndex c);
    // The zero-based column of each cell of a preview down a column, and
    // whether the preview runs into the next column.
    struct ColumnWrap {
        std::array<int, LongestShip> previewColumns{};
        bool columnWrap = false;
    };
    [[nodiscard]] ColumnWrap CheckColumnWrap() const;
    void ClearPreview();
    void CheckPreviewOverlap();
    void PaintPreviewCells(Colour colour);
    // The verdict the screen shows, worked out again from the preview on
    // record: after every action, and before the window or a message box can
    // read it.
    void ShowVerdict();

    // Battle hand-over (PlacementHandOver.cpp).
    void CMDOk_Click();
    void CommitFleetToGrid();
    void ResetFleetStatus();

    // Every change of what shows goes through these, so the screen always
    // holds what was painted last.
    void PaintCell(int cell, Colour colour);
    // Setting an option's value to true raises its Click at once, inside the
    // assignment, as the player's click does; false raises nothing.
    void SetShipOptionValue(int ship, bool value);
    void SetShipOptionEnabled(int ship, bool enabled);
    void SetOrientationValue(OptionState& option, bool value);
    // Sets what the control shows and, if that changed, tells the window.
    void SetControl(bool& shown, bool value, Control control, int ship = 0);

    [[nodiscard]] Colour PaletteColour(int entry) const { return shared_.PaletteColour(entry); }
    [[nodiscard]] bool Covered() const { return screen_.splashVisible; }

    Module1& shared_;
    GameHost& host_;
    ComputerSide& computer_;
    PlayerView* view_;
    PlayerScreen screen_;

    // Ship selection and placement.
    int selectedShip = 0;
    int shipLength = 0;
    bool placing = false;
    bool horizontal = false;
    bool optionGuard = false;
    std::array<ShipPlacement, FleetSize> ShipTable{};

    // Preview of the selected ship under the pointer.
    CellIndex lastCell = 0;
    std::array<int, LongestShip> preview{};
    bool previewValid = false;
    bool collision = false;
    bool keepPreview = false;
    // Where and which way the selected ship's preview was computed last; 0
    // until the selection has one. A drop on another cell, or after the
    // orientation changed, computes it there first.
    CellIndex previewCell = 0;
    bool previewAcross = false;

    // Set by "Ok": from then on the player's board only receives the
    // computer's shots, and a click on it does nothing.
    bool battleStarted_ = false;
};
