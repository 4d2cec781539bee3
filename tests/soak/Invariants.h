#pragma once

#include "ShownGame.h"
#include "model/CellIndex.h"
#include "model/Module1.h"
#include "model/Ships.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// What the player meant the event just fed to do, which the windows cannot
// tell: the cell it clicks on either board, if any, and the ship whose
// enabled "Modifica Posizione" item it picks. A double click is one click on
// the cells (Qt makes its second press a double-click event, which they
// ignore). Space, Return and Enter click the board cell that has the focus,
// and a screen reader's press the cell pressed. What a click given while a
// menu is open reaches is up to Qt and to where the menu lies: such an event
// leaves its clicks and picks unforeseen.
struct EventFacts {
    CellIndex playerCell = NoCell;
    CellIndex computerCell = NoCell;
    int movedShip = -1;
    bool clicksUnforeseen = false;
};

// The rules no sequence of input may break, checked after every event:
//  - a click reaches the cell it was given on, and nothing else clicks one;
//    a ship is placed only by a click, from the cell clicked, and taken off
//    only by its pick in "Modifica Posizione";
//  - every ship, the player's (placed, and on the board after "Ok") and the
//    computer's, lies on exactly its length of cells in one straight line,
//    and no two ships share a cell;
//  - entry 0 of both boards stays empty and no shot flag is ever cleared;
//  - every accepted shot of the player that does not win is answered by
//    exactly one computer shot at a cell not fired at before, and control
//    comes back with the turn the player's;
//  - the counters of cells left and ships sunk, the status squares, the sunk
//    markers and the colours of both boards agree with the boards; before
//    "Ok", a click or a pick repaints the player's board with the placed
//    ships alone;
//  - the messages are the ones a click may bring, and the shots they count
//    are the shots fired;
//  - the end screen comes once, with the end of the game, and only then.
class Invariants {
public:
    explicit Invariants(ShownGame& game);

    // The rules the event just fed broke, in words; empty when all hold.
    [[nodiscard]] std::vector<std::string> AfterEvent(const EventFacts& facts);

    [[nodiscard]] bool Won() const { return won_; }
    [[nodiscard]] bool Lost() const { return lost_; }
    // Clicks on the computer's cells past the turn test, and the computer's shots.
    [[nodiscard]] int PlayerShots() const { return playerShots_; }
    [[nodiscard]] int ComputerShots() const { return computerShots_; }

private:
    // The fleets and the placement (Invariants.cpp).
    void CheckClicks(const EventFacts& facts);
    void CheckPlacedFleet();
    void CheckBoardsMatchFleets(const Battle* computer);
    void CheckPlacementBoard();
    // Shots, counters, colours, messages and the end (InvariantsBattle.cpp).
    void CheckShots(const Battle* computer);
    void CheckMessages();
    void CheckCounters(const Battle* computer);
    void CheckColours(const Battle* computer);
    void CheckScreens(const Battle* computer);

    void Break(std::string rule);

    ShownGame& game_;
    std::vector<std::string> broken_;

    // The state before the event.
    Grid playerBefore_{};
    Grid computerBefore_{};
    std::array<bool, FleetSize> placedBefore_{};
    std::size_t messagesSeen_ = 0;

    // The cells the event clicked, as the windows got the clicks: a drop on
    // the player's board before "Ok", a shot at the computer's.
    CellIndex droppedAt_ = NoCell;
    CellIndex firedAt_ = NoCell;
    int movedShip_ = -1;

    // What the game so far adds up to.
    int shipsPlacedThisEvent_ = 0;
    int playerShots_ = 0;
    int computerShots_ = 0;
    int endScreens_ = 0;
    bool endScreenShowing_ = false;
    bool won_ = false;
    bool lost_ = false;
    bool endedThisEvent_ = false;
};

// The cells, in words: "{3, 13, 23}".
std::string DescribeCells(const std::array<CellIndex, LongestShip>& cells);
// Why the cells are not one ship of the length in a straight line, slots past
// its length empty; empty when they are.
std::string ShapeFault(const std::array<CellIndex, LongestShip>& cells, int length);
// Whether every ship cell of the board has been fired at.
bool FleetSunk(const Grid& grid);
