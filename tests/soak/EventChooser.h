#pragma once

#include "Dice.h"
#include "Invariants.h"
#include "testsupport/GameSession.h"

#include <functional>
#include <string>
#include <vector>

class QMenu;
class QAction;
class QPoint;
class QWidget;

// One user event, planned: what it is in words, the input that makes it, and
// what the player knows about it for the rules.
struct PlannedEvent {
    std::string description;
    std::function<void()> feed;
    EventFacts facts;
};

// How one game is played, drawn once per game: how it starts, how much
// nonsense goes into the placement and the battle, whether the player aims at
// the computer's ships (and mostly wins) or at its water (and mostly loses),
// whether the player quits early, and how the program is ended.
struct PlayStyle {
    enum class Ending { Fine, Exit, Close, UncoverThenExit, UncoverThenClose };

    bool startWithMenu = false;
    int splashDawdle = 0;
    double placementNoise = 0.0;
    double battleNoise = 0.0;
    bool aggressive = true;
    double aim = 0.5;
    int quitAtEvent = 0; // 0: plays on to the end screen
    bool quitByClosing = false;
    Ending ending = Ending::Fine;
    int endDawdle = 0;

    static PlayStyle Draw(Dice& dice);
    [[nodiscard]] std::string Describe() const;
};

// Picks the next event from what is enabled and visible on the windows now:
// mostly what a sensible player does in the phase the game is in, sometimes
// nonsense. It reads the boards, the computer's included, only to aim.
class EventChooser {
public:
    EventChooser(GameSession& session, Dice& dice, const PlayStyle& style);

    [[nodiscard]] PlannedEvent Next(int eventIndex);

private:
    // The phases (EventChooser.cpp).
    PlannedEvent Splash();
    PlannedEvent Placement();
    PlannedEvent Battle();
    PlannedEvent EndScreen();
    PlannedEvent AfterEnd();
    PlannedEvent Quit(bool byClosing);
    [[nodiscard]] bool Fits(int ship, int cell, bool across) const;
    [[nodiscard]] int FittingCell(int ship, bool across, int avoid);
    [[nodiscard]] int Target();

    // Nonsense (EventNoise.cpp).
    PlannedEvent PlacementNoise();
    PlannedEvent BattleNoise();
    PlannedEvent IdleNoise();
    PlannedEvent ClickWhereTheShipDoesNotFit();

    // The events themselves (EventNoise.cpp).
    [[nodiscard]] PlannedEvent ClickPlayerCell(int cell, bool doubleClick = false) const;
    [[nodiscard]] PlannedEvent MoveOntoPlayerCell(int cell) const;
    PlannedEvent FireAt(int cell, bool doubleClick = false);
    PlannedEvent MoveOntoComputerCell(int cell);
    PlannedEvent Sweep(bool computerBoard);
    PlannedEvent Drag(bool computerBoard);
    // A right click, a click that strays and comes back, or a click while a menu is open.
    PlannedEvent OddClick(bool computerBoard, int cell);
    PlannedEvent ClickWidget(QWidget& widget, const std::string& what);
    PlannedEvent ClickOption(QWidget& option, const std::string& what);
    PlannedEvent ClickAnywhere(QWidget& window, const std::string& windowName);
    PlannedEvent MoveAnywhere(QWidget& window, const std::string& windowName);
    PlannedEvent Choose(QMenu& menu, QAction& item, const std::string& what);
    PlannedEvent PickMoveShipItem(int ship);
    PlannedEvent OpenAndDismiss(QMenu& menu, const std::string& what);
    PlannedEvent ClickRandomControl();
    [[nodiscard]] int RandomCell() { return dice_.Between(FirstCell, LastCell); }
    [[nodiscard]] std::vector<int> ComputerCells(bool fired, int wantShip) const;

    GameSession& session_;
    Dice& dice_;
    PlayStyle style_;
    int plannedCell_ = NoCell; // where the selected ship is to go
    int splashDawdle_;
    int endDawdle_;
    int afterEndDawdle_ = 0;
};

// "cell 37 (G4)": the index and the row letter with the column number.
std::string CellName(int cell);
