#pragma once

#include "model/CellIndex.h"
#include "model/Colour.h"
#include "model/Ships.h"
#include "rules/ScreenTables.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The start button's captions: the first game's, and the end's, after which
// it ends the program. The menu item that also starts the game reads the same.
inline constexpr std::string_view NewGameCaption = "Inizia una nuova partita";
inline constexpr std::string_view EndCaption = "Fine";

// What the player window shows, as the rules last set it. The window renders
// this and nothing else; the rules read it back where the game decides by
// what is on screen (the colour a cell shows, the end screen).
struct OptionState {
    bool value = false;
    bool enabled = true;
};

// Why a drop was refused, as the message chosen for it.
enum class Refusal { NoShipSelected = 0, OffTheBoard = 1, OnAnotherShip = 2 };
// What a click on the board does with the selected ship: drops it, or refuses.
struct DropOutcome {
    bool placementOk = false;
    Refusal messageKind = Refusal::NoShipSelected;
};

// What a drop on the cell the preview starts from would do, while a ship is
// being placed and its preview was made for that cell and the orientation
// chosen now.
struct DropVerdict {
    CellIndex cell = NoCell; // NoCell: no cell tells a verdict
    int shipNumber = 0;
    bool across = false;
    DropOutcome outcome;
};

// The last change to the fleet on the board: a ship dropped, or taken off
// again by "Modifica Posizione", and the ships still to place after it.
struct FleetNews {
    enum class Change { Placed, Removed };
    int number = 0; // 1 for the first change; 0 before any
    Change change = Change::Placed;
    int shipNumber = 0;
    std::vector<int> stillToPlace; // ship numbers, in the fleet's order
};

struct PlayerScreen : BoardScreen {
    // The ship number each cell shows as caption once the battle starts (0 =
    // no caption).
    std::array<int, CellSlots> cellCaption{};

    std::array<OptionState, FleetSize> shipOption{};
    OptionState horizontalOption;
    OptionState verticalOption;
    bool cancelEnabled = false;
    bool okEnabled = false;
    bool moveMenuEnabled = true;
    std::array<bool, FleetSize> moveItemEnabled = {true, true, true, true, true};
    bool newGameItemEnabled = true;

    bool splashVisible = true;
    bool startButtonVisible = true;
    std::string startCaption{NewGameCaption};
    // The splash is back for good, its button reading "Fine": the game is over.
    [[nodiscard]] bool EndScreen() const { return startCaption == EndCaption; }

    // Status squares [ship number][1..length], index 1 rightmost, with what
    // each tells: nothing before the battle, then intact until hit.
    enum class Square { Unmarked, Intact, Hit };
    std::array<std::array<Colour, LongestShip + 1>, ShipNumberSlots> statusSquare = [] {
        std::array<std::array<Colour, LongestShip + 1>, ShipNumberSlots> squares{};
        squares.fill(AllShowing<LongestShip + 1>(ButtonFaceColour));
        return squares;
    }();
    std::array<std::array<Square, LongestShip + 1>, ShipNumberSlots> statusSquareState{};
    // Sunk markers by ship number (slot 0 unused).
    std::array<bool, ShipNumberSlots> sunkMarker{};

    DropVerdict verdict;
    FleetNews fleetNews;
};

// The player window's controls, as a change names them. The orientation
// options share their frame and change together; the start button and its
// caption lie on the splash and come and go with it.
enum class Control { ShipOption, MoveShipItem, Orientation, Cancel, Ok, MoveMenu, NewGameItem, Splash };

// The player window, told what changed. Each call names what to render again
// from the screen; the calls come in the order the game makes its changes, so
// a message box that follows finds the window up to date.
class PlayerView {
public:
    virtual void CellChanged(CellIndex /*cell*/) {}
    virtual void HeadersChanged() {}
    // ship: the index of the ship option or of the item of "Modifica
    // Posizione"; 0 for the other controls.
    virtual void ControlChanged(Control /*control*/, int /*ship*/) {}
    // Status squares and sunk markers.
    virtual void FleetStatusChanged() {}
    // A ship was dropped or taken off: the screen's fleetNews tells which,
    // once the change is complete.
    virtual void FleetNewsChanged() {}

protected:
    ~PlayerView() = default;
};
