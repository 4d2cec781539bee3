#pragma once

#include "Dice.h"
#include "Invariants.h"
#include "testsupport/GameSession.h"

#include <Qt>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QMenu;
class QAction;
class QPoint;
class QWidget;

// What gives an event: the pointer, the keyboard, a screen reader's action,
// or the window manager (a window brought to the front or closed).
enum class Hand { Pointer, Keyboard, ScreenReader, WindowManager };

// One user event, planned: what it is in words, the input that makes it, and
// what the player knows about it for the rules.
struct PlannedEvent {
    std::string description;
    std::function<void()> feed;
    EventFacts facts;
    Hand hand = Hand::Pointer;
};

// How one game is played, drawn once per game: how it starts, how much
// nonsense goes into the placement and the battle, whether the player aims at
// the computer's ships (and mostly wins) or at its water (and mostly loses),
// whether the player quits early, how the program is ended, and what the
// player plays with: the pointer alone, the keyboard alone, mostly a screen
// reader, or all three mixed.
struct PlayStyle {
    enum class Ending { Fine, Exit, Close, UncoverThenExit, UncoverThenClose };
    enum class Input { Pointer, Keyboard, ScreenReader, Mixed };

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
    Input input = Input::Pointer;
    // The shares of the player's events given with the keys and with the
    // screen reader; the pointer gives the rest.
    double keys = 0.0;
    double reader = 0.0;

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
    // A cell not fired at yet; with near, most often the closest such cell
    // to it, as a player on the keys aims near the focus cell.
    [[nodiscard]] int Target(int near = NoCell);

    // The hand of the next event, as the style shares them out.
    [[nodiscard]] Hand NextHand();
    // The player's step, given with the hand: a press on a control, the
    // board's attention on a cell, a click on it (EventKeys.cpp).
    PlannedEvent PressControl(Hand hand, QWidget& control, const std::string& what);
    PlannedEvent PointAtPlayerCell(Hand hand, int cell);
    PlannedEvent DropOnPlayerCell(Hand hand, int cell);
    PlannedEvent FireWith(Hand hand, int cell);
    PlannedEvent ChooseWith(Hand hand, QMenu& menu, QAction& item, const std::string& what);
    // The keys that bring the focus to the cell of the board: the window to
    // the front, Tab onto the board, the arrows to the cell. Empty when the
    // focus is on the cell already.
    [[nodiscard]] std::optional<PlannedEvent> KeysTowardCell(QWidget& window, int cell);
    [[nodiscard]] std::optional<PlannedEvent> KeysTowardControl(QWidget& control, const std::string& what);
    [[nodiscard]] PlannedEvent Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    [[nodiscard]] PlannedEvent BringToFront(QWidget& window, const std::string& windowName);
    [[nodiscard]] PlannedEvent ReaderAction(QWidget& control, bool press, const std::string& what) const;
    // The pointer takes over a step that the other hands did not get done.
    [[nodiscard]] Hand Unstuck(Hand hand);

    // Nonsense from the keyboard and the screen reader (EventKeys.cpp).
    PlannedEvent KeyNoise();
    PlannedEvent ReaderNoise();
    PlannedEvent MenuWalk(bool byAlt);
    // The pick the item of "Modifica Posizione" is, if it is one and enabled.
    [[nodiscard]] int MovedShip(const QMenu& menu, const QAction& item) const;
    // Nonsense with the hand the style picks.
    PlannedEvent Noise(PlannedEvent (EventChooser::*pointerNoise)());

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
    int plannedShot_ = NoCell; // the cell the keys are taking the focus to
    // Events in a row of the keys or the screen reader that have not got the
    // step done yet.
    int stuck_ = 0;
};

// "cell 37 (G4)": the index and the row letter with the column number.
std::string CellName(int cell);
